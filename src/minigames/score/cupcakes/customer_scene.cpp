/*
 * This code builds the customer's object tree and wires its components together. The customer
 * object holds the turning character, the bubble's canvas and the cheering particles side by side,
 * so that a turn of the character leaves the other two alone. AddCharacter can also be used by
 * itself, with any parent and scale.
 */
#include "engine/assets/model.h"
#include "minigames/score/cupcakes/customer.h"
#include "minigames/score/cupcakes/scene_parts.h"
#include "widgets/widgets.h"

namespace pelora::cupcakes {
namespace {

constexpr std::string_view kModel = "cafe/customer";

/// Name1, Name2 and so on, hidden.
std::vector<Ref<Object>> Variants(Object& model, std::string_view name) {
  std::vector<Ref<Object>> parts;
  // The numbers must run on from 1 without a gap: with Head1, Head2 and Head4 the search ends at
  // 3, and Head4 is neither listed nor hidden.
  while (Object* part = model.Find(fmt::format("{}{}", name, parts.size() + 1)))
    parts.emplace_back(part->Hidden());
  return parts;
}

CCTimer& AddPatienceBar(Object& bubble) {
  Object& tube = AddDecoration(bubble, "Patience", "cafe/hud/tube").object.At(-124, 12);
  // The timer sits on the hidden tube, so the whole bar, with fill and heart, is out of sight at
  // first.
  auto& timer = tube.Hidden().Add<CCTimer>();
  timer.image = AddDecoration(tube, "Fill", "cafe/hud/tube_fill");
  timer.image->fill = Image::Fill::Vertical;
  timer.colors = {Color::Hex(0x6fe08e), Color::Hex(0xffd043), Color::Hex(0xff6680)};
  timer.image->color = timer.colors.front();
  timer.bar = AddGroup(tube, "Level");
  Image& heart = AddDecoration(*timer.bar, "Heart", "fx/heart", Vec2(54));
  heart.color = Palette::kCoral;
  heart.object.Anchored(Anchor::kTop);
  return timer;
}

BubbleOrder& AddOrderSlot(Object& orders) {
  auto& slot = orders.AddChild("Order").Sized(Vec2(108)).Add<BubbleOrder>();
  Object& dish = slot.object.AddChild("Dish").Sized(Vec2(108)).At(0, 4);
  auto& base = AddGroup(dish, "Base").Add<Image>();
  base.preserveAspect = true;
  base.blocksPointer = false;
  slot.layers = AddToppingLayers(dish);
  // BubbleOrder::Create pairs image i with layer i of the order, so the base has to come before
  // the toppings.
  slot.layers.insert(slot.layers.begin(), base);
  slot.check = AddDecoration(slot.object, "Tick", "cafe/hud/tick", Vec2(76)).object;
  return slot;
}

CustomerBubble& AddBubble(Object& customer, Camera& camera) {
  auto& canvas = customer.AddChild("BubbleCanvas").Add<Canvas>(camera, 50, kBubbleOrder);
  // Its units follow the screen's height, like the customer's, so the bubble always clears the head. Its
  // picture follows the width, so three always fit side by side.
  canvas.matchWidthOrHeight = 1;
  // Narrow screens shrink the picture and wide ones leave it at 1. Were the reference 1080 by
  // 1920, an aspect of 0.45 would give 0.8.
  const float fit =
      std::min(camera.Aspect() * canvas.referenceResolution.y / canvas.referenceResolution.x, 1.0f);

  auto& bubble = canvas.object.AddChild("Bubble").Add<CustomerBubble>();
  // The fit is set on the balloon and not on the bubble, whose own scale Show and Hide overwrite.
  // The pivot near the lower edge makes the balloon shrink towards its foot, so it stays in place
  // above the head.
  Object& picture =
      AddDecoration(bubble.object, "Balloon", "cafe/hud/bubble").object.Pivoted({0.5f, 0.05f}).Scaled(fit);
  bubble.canvas = canvas;
  bubble.timer = AddPatienceBar(picture);
  Object& orders = picture.AddChild("Orders").At(-14, -2).Scaled(1.42f);
  // CreateOrders needs a slot for each order, and DrawOrders stops at the same kMaxOrders.
  for (int i = 0; i < kMaxOrders; ++i) bubble.bubbleOrders.emplace_back(AddOrderSlot(orders));
  bubble.fail = AddDecoration(picture, "Fail", "cafe/hud/rain_cloud").object.At(0, 20).Hidden();
  return bubble;
}

}  // namespace

CustomerLook& AddCharacter(Object& parent, std::shared_ptr<const CCCustomerControllerConfig> config,
                           float scale) {
  Object& character = parent.AddChild("Character");
  Object& model = AddModel(character, kModel).Scaled(scale);
  // This half turn and the character's yaw of 180 at the counter add up to 360, so a waiting
  // customer shows the model's own front.
  model.localRotation = Euler(0, 180, 0);

  auto& animator = character.Add<Animator>();
  // Each name is at once the state, the clip in the model and the trigger that Customer and
  // CustomerLook's owner send, so renaming one means changing all of them.
  for (const char* state : {"idle", "idle02", "walk", "happy", "sad"}) {
    animator.AddState(LoadModel(kModel)->FindClip(state))
        .AddTransition({.to = state, .trigger = state, .fade = 0.15f});
  }

  auto& look = character.Add<CustomerLook>();
  look.config = std::move(config);
  look.heads = Variants(model, "Head");
  look.ears = Variants(model, "Ears");
  look.hats = Variants(model, "Hat");
  look.eyes = model.Require("Eyes").Require<MeshRenderer>();
  for (MeshRenderer* part : model.GetAllInChildren<MeshRenderer>()) {
    // Parts are sorted by the name of their first material, which must be read before SetSkin
    // replaces it. Parts with other names keep their material.
    const std::string& material = part->materials.front()->name;
    if (material == "Fur") look.flur.emplace_back(part);
    if (material == "Cloth") look.cloth.emplace_back(part);
  }
  return look;
}

Object& AddCustomer(Object& parent, Camera& camera,
                    std::shared_ptr<const CCCustomerControllerConfig> config) {
  auto& customer = parent.AddChild("Customer").Add<Customer>();
  customer.look = AddCharacter(customer.object, std::move(config), 0.092f);
  customer.character = customer.look->object;
  // Already facing the way it walks, the same yaw of 90 that Move turns it to.
  customer.character->localRotation = Euler(0, 90, 0);
  customer.animator = customer.character->Require<Animator>();
  customer.customerBubble = AddBubble(customer.object, camera);
  customer.particles = AddEffect(customer.object, "Cheer", Effect::Hearts, 1.0f / 160);
  customer.particles->sortingOrder = kCheerOrder;
  // Greater depths lie further behind the counter, so a z of -2 puts the hearts in front of the
  // customer.
  customer.particles->object.At({0, 2.2f, -2});
  return customer.object;
}

}  // namespace pelora::cupcakes
