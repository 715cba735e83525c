/*
 * Copies a flat renderer's material once, and again only after it is replaced.
 */
#include "engine/render/renderer.h"

namespace pelora {

Material& FlatRenderer::OwnMaterial() {
  if (!material || ownMaterial.lock() != material)
    ownMaterial = material = CopyOf(material ? *material : Material());
  return *material;
}

}  // namespace pelora
