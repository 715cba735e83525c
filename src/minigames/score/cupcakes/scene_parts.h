// The pieces from which the café's scenes are composed.
#pragma once

#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "minigames/score/cupcakes/config.h"
#include "minigames/score/cupcakes/customer_look.h"
#include "minigames/score/cupcakes/timer.h"

namespace pelora::cupcakes {

class CCGameManager;

/// What the level's camera draws, from the back. The customers themselves are at 0.
enum SortingOrder { kWallOrder = -10, kCheerOrder = 3, kBubbleOrder = 5, kCounterOrder = 10 };

/// The place, from the middle of the screen, of a point of the scenery's drawings, whose y runs downwards.
constexpr Vec3 Drawn(float x, float y) { return {x, 960 - y, 0}; }

/// Fills the counter with its machines, slots and lesson.
void AddKitchen(Object& area, const CCConfig& config);
/// The counters and the pop-ups, with the way out.
void AddInterface(Object& canvas, CCGameManager& game);

/// A customer's model, `scale` times its own size and facing away from the viewer, with its Animator.
CustomerLook& AddCharacter(Object& parent, std::shared_ptr<const CCCustomerControllerConfig> config,
                           float scale);
Object& AddCustomer(Object& parent, Camera& camera, std::shared_ptr<const CCCustomerControllerConfig> config);

/// Hidden pictures that fill `dish` and stack on a cupcake, so that an order looks just like what is served.
std::vector<Ref<Image>> AddToppingLayers(Object& dish);

}  // namespace pelora::cupcakes
