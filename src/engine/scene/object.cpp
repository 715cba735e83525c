/*
 * Keeps the tree itself: owning children and components, moving objects between parents,
 * searching, and switching them on and off. Parent and child links are changed together here,
 * while any effect on components is handed to `LifeCycle`. The tree has fixed upper levels, root,
 * then scenes, then objects, and `Parent` hides the first two from callers.
 */
#include "engine/scene/object.h"

#include <climits>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/life_cycle.h"

namespace pelora {

// Descendants go before this object's own components, the last of each first. A component leaves
// the list before its destructor runs, so a lookup made from there cannot find it.
Object::~Object() {
  while (!children.empty()) {
    delete children.back();
    children.pop_back();
  }
  while (!components.empty()) {
    const auto last = std::move(components.back());
    components.pop_back();
  }
}

Object& Object::AddChild(std::string childName) {
  Object& child = *children.emplace_back(new Object);
  child.name = std::move(childName);
  child.layer = layer;
  child.parent = this;
  // The child is active in itself, so its effective state is simply the parent's. It has no
  // components yet, so no refresh is needed.
  child.active = active;
  return child;
}

Object* Object::Parent() const {
  // True for the root, for a scene, and for an object directly in a scene. In root > scene > A >
  // B, B answers A, but A answers null.
  const bool parentIsScene = !parent || !parent->parent || !parent->parent->parent;
  return parentIsScene ? nullptr : parent;
}

void Object::SetParent(Object& newParent, bool keepWorldPlace) {
  if (newParent.IsInside(*this)) throw std::logic_error(name + " cannot be put inside itself");
  // The world place must be read before the links change, since it is computed through the parent.
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();
  if (parent != &newParent) {
    std::erase(parent->children, this);
    parent = &newParent;
    parent->children.push_back(this);
  }
  if (keepWorldPlace) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 parentScale = parent->WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
      // With a world scale of 6 under a parent scaled by 2, the local scale becomes 3. On an axis
      // where the parent's scale is 0 no value would do, so the local one stays.
      if (parentScale[axis] != 0) localScale[axis] = scale[axis] / parentScale[axis];
    }
  }
  // The new parent may differ in being active, which can wake, enable or disable the whole
  // subtree.
  LifeCycle::Refresh(*this);
}

int Object::SiblingIndex() const {
  return int(std::ranges::find(parent->children, this) - parent->children.begin());
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = parent->children;
  std::erase(siblings, this);
  // The index counts the siblings left after removal. Of four siblings, index 9 is clamped to 3,
  // which is the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

void Object::SetAsLastSibling() { SetSiblingIndex(INT_MAX); }

Object* Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object* child : children) {
    if (child->name != path.substr(0, slash)) continue;
    // The rest of the path may match at any depth below this child. If it does not, the search
    // goes on to the next child of the same name.
    if (Object* found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) return found;
  }
  // Only when no direct child fits is the full path tried deeper, one child's subtree after
  // another.
  for (Object* child : children) {
    if (Object* found = child->Find(path)) return found;
  }
  return nullptr;
}

Object& Object::Require(std::string_view path) const {
  if (Object* found = Find(path)) return *found;
  throw std::runtime_error(fmt::format("{} holds no object named {}", name, path));
}

void Object::ThrowMissingComponent(const std::type_info& type) const {
  throw std::runtime_error(fmt::format("{} has no {}", name, TypeName(type)));
}

bool Object::IsInside(const Object& ancestor) const {
  return this == &ancestor || (parent && parent->IsInside(ancestor));
}

void Object::Visit(const std::function<void(Object&)>& visit) {
  visit(*this);
  // By index, so that children appended during the visit are visited too.
  for (size_t i = 0; i < children.size(); ++i) children[i]->Visit(visit);
}

void Object::SetLayerOfTree(int newLayer) {
  Visit([&](Object& object) { object.layer = newLayer; });
}

void Object::SetActive(bool on) {
  activeSelf = on;
  LifeCycle::Refresh(*this);
}

void Object::Destroy() { LifeCycle::Doom(*this); }

void Object::MakePersistent() {
  // An object at the top of its scene has a local place that is already its place in the world, so
  // only deeper ones need converting.
  if (!IsInside(LifeCycle::PersistentScene())) SetParent(LifeCycle::PersistentScene(), Parent() != nullptr);
}

// The previous object is kept because a component's constructor may itself add a component
// elsewhere; `current` then returns to the outer object, also after an exception.
Object::Adding::Adding(Object& object) : outer(std::exchange(current, &object)) {}
Object::Adding::~Adding() { current = outer; }

Component& Object::Adopt(std::unique_ptr<Component> component) {
  // This only queues the component, so none of its callbacks run before the object owns it.
  LifeCycle::Added(*component);
  return *components.emplace_back(std::move(component));
}

Object& Instantiate(const Template& recipe, Object& parent) {
  // Opened before the recipe runs, so the copy's components sleep until `Finish`. Inside a scene's
  // build they sleep on until that build finishes.
  LifeCycle::Build build;
  Object& copy = recipe(parent);
  build.Finish();
  return copy;
}

}  // namespace pelora
