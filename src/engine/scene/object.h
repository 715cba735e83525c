// A node of the scene tree: a name, a place, a rectangle, components and children.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace pelora {

/// A set of layers, a bit each.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask MaskOf(int layer) { return 1u << layer; }

/// Fractions of a rectangle, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// How an interface element sits in its parent's rectangle. Objects in the world leave it empty.
struct Layout {
  Vec2 anchorMin = Anchor::kCenter, anchorMax = Anchor::kCenter;
  Vec2 pivot = Anchor::kCenter;
  /// Added to the span between the anchors; with the anchors together, simply the size.
  Vec2 size{0};
};

class Object final : public Tracked {
 public:
  std::string name, tag;
  /// From 0 to 31; a new child takes its parent's.
  int layer = 0;

  /// An element's position is measured from its anchor: this is also its anchored position.
  Vec3 localPosition{0};
  Quat localRotation = kNoRotation;
  Vec3 localScale{1};
  Layout layout;
  /// Scales only the picture, children included, so that a squash never fights with `localScale`.
  Vec2 drawScale{1};
  /// Likewise multiplies the colours of an element and its children.
  Color drawTint;

  ~Object() override;

  // The tree.

  Object& AddChild(std::string childName);
  /// None for an object at the top of its scene.
  Object* Parent() const;
  void SetParent(Object& newParent, bool keepWorldPlace = false);
  int ChildCount() const { return int(children.size()); }
  /// Throws when there is no such child.
  Object& Child(int index) const { return *children.at(index); }
  /// Not to be held across a change to the children.
  std::span<Object* const> Children() const { return children; }
  int SiblingIndex() const;
  /// Later siblings are drawn over earlier ones on a canvas. The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  /// The nearest descendant of that name, active or not; "A/B" is a B somewhere below an A.
  Object* Find(std::string_view path) const;
  /// Like Find, but throws.
  Object& Require(std::string_view path) const;
  bool IsInside(const Object& ancestor) const;
  /// This object, then its descendants in order.
  void Visit(const std::function<void(Object&)>& visit);
  void SetLayerOfTree(int newLayer);

  // Life.

  bool IsActiveSelf() const { return activeSelf; }
  /// It and all above it.
  bool IsActive() const { return active; }
  void SetActive(bool on);
  /// Takes effect at the end of the frame.
  void Destroy();
  bool IsDoomed() const { return doomed; }
  /// Moves it out of its scene, so that it outlives every scene change.
  void MakePersistent();

  // Components.

  /// The component wakes once the scene or template being built is complete, or else within the frame.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    const Adding adding(*this);
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  /// Like Get, but throws.
  template <class T>
  T& Require() const {
    if (T* found = Get<T>()) return *found;
    ThrowMissingComponent(typeid(T));
  }
  /// These three look at this object first, and at inactive ones too.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetInChildren<T>();
    return found;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() {
    std::vector<T*> all;
    Visit([&](Object& object) {
      for (const auto& component : object.components) {
        if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    });
    return all;
  }
  std::span<const std::unique_ptr<Component>> Components() const { return components; }

  // Place in the world. On an overlay canvas, world units are screen pixels.

  Vec3 Position() const { return WorldMatrix()[3]; }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 WorldScale() const;
  Mat4 LocalMatrix() const;
  Mat4 WorldMatrix() const;
  Vec3 ToWorld(Vec3 local) const { return TransformPoint(WorldMatrix(), local); }
  Vec3 ToLocal(Vec3 world) const;

  // The rectangle, in the object's own units.

  Vec2 Size() const;
  /// Around the pivot.
  Rect LocalRect() const;

  // For composing scenes; each answers the object itself.

  Object& At(Vec3 position);
  Object& At(float x, float y) { return At({x, y, localPosition.z}); }
  Object& Scaled(float scale);
  /// About the screen's axis.
  Object& Turned(float degrees);
  Object& Tagged(std::string newTag);
  Object& Sized(Vec2 size);
  /// Puts the pivot `offset` away from a point of the parent's rectangle.
  Object& Anchored(Vec2 anchor, Vec2 offset = Vec2(0));
  Object& Pivoted(Vec2 pivot);
  /// Fills the parent, less a margin at the lower left and one at the upper right.
  Object& Stretched(Vec2 lowerLeft = Vec2(0), Vec2 upperRight = Vec2(0));
  Object& Hidden();

 private:
  friend class Component;
  friend class LifeCycle;

  /// Tells the component under construction whose it is.
  struct Adding {
    explicit Adding(Object& object);
    ~Adding();
    Object* outer;
    static inline Object* current = nullptr;
  };

  Object() = default;
  Component& Adopt(std::unique_ptr<Component> component);
  Vec3 AnchorOffset() const;
  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

  Object* parent = nullptr;
  std::vector<Object*> children;  // Owned.
  std::vector<std::unique_ptr<Component>> components;
  bool activeSelf = true, active = true, doomed = false;
};

/// A recipe for an object that is copied at run time. It adds the copy to `parent` and answers it.
using Template = std::function<Object&(Object& parent)>;

/// Makes a copy, and wakes it once it is whole.
Object& Instantiate(const Template& recipe, Object& parent);

}  // namespace pelora
