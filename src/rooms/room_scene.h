// The composition that the rooms share. See docs/rooms.md.
#pragma once

#include "engine/animation/animator.h"
#include "rooms/room_canvas_controller.h"
#include "rooms/room_controller.h"
#include "rooms/room_decorator.h"

namespace pelora {

/// A room's model, and the main camera at its marker "CameraRoom". The tutorials start from this.
struct RoomSet {
  RoomSet(Object& scene, Room room);

  /// A box for taps, in the world's units; under the node `view` when it belongs to one view only.
  void AddTapZone(std::string tag, Vec3 center, Vec3 size, std::string_view view = {}) const;
  MeshRenderer& Renderer(std::string_view node) const { return model.Require(node).Require<MeshRenderer>(); }
  /// An element of `parent` that stays over a marker of the model, as the main camera sees it.
  Object& AddTarget(Object& parent, std::string_view marker) const;

  Object& model;
  Camera& camera;
  CameraAspectRatio& aspectRatio;
};

/// The interface of one mode. `top` and `bottom` are as large as the safe area, and slide off their edge of
/// the screen when it closes; `middle` fades.
struct ModeCanvas {
  /// Its states are `animation` + "_Open", in which it starts, and + "_Close".
  ModeCanvas(Object& canvas, std::string name, std::string_view animation);

  Object& object;
  Object& middle;
  Object& top;
  Object& bottom;
};

/// The row of buttons above the room buttons, from the bottom of the safe area and from its sides.
inline constexpr float kActionRowY = 400, kActionRowInset = 125;

struct RoomScene {
  RoomScene(Object& scene, Room room);

  /// Builds the shared interface and wires it. The three must be on `canvas`, `general.object` and
  /// `decoration.object`; `pelora` is put on the marker "Pelora". Answers the top row of general mode, whose
  /// right corner is left free in the entrance.
  Object& Compose(RoomCanvasController& canvasController, RoomController& controller,
                  RoomDecorator& decorator, Object& pelora) const;

  /// The part of `Compose` that adds no interface.
  void WireModes(RoomCanvasController& canvasController, Object& pelora) const;

  /// For a first-run hand.
  Object& AddHandTarget(std::string_view marker) const { return set.AddTarget(general.middle, marker); }

  Room room;
  RoomSet set;
  Object& canvas;
  ModeCanvas general, decoration;
};

/// A hidden veil of night behind its parent's other children. It lets clicks through.
Object& AddLightsOff(Object& parent);

}  // namespace pelora
