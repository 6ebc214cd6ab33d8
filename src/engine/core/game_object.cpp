/*
 * Keeps the scene tree consistent while objects are created, moved, reordered and switched on or
 * off. An object sits in one owning list, its parent's children_ or its scene's roots_, and
 * siblings() picks that list from parent_, so detaching, reparenting and reordering go through it.
 * activeInHierarchy_ is a cached value that refreshActive() pushes down the tree after setActive()
 * or setParent() changes what it depends on.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <iterator>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

Engine& GameObject::engine() const { return scene_->engine(); }

void GameObject::destroy() { engine().destroy(*this); }

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActive();
}

void GameObject::refreshActive() {
    // Reads the parent's cached flag, so a parent must be updated before its children; the
    // recursion below runs in that order.
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;  // nothing below changes either
    activeInHierarchy_ = now;
    // Index loops: a callback may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refreshState();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive();
}

Component& GameObject::attach(std::unique_ptr<Component> owned) {
    Component& component = *owned;
    // The back pointer and ownership are in place before the engine hears of the component, so it
    // can already reach its object and its sibling components.
    component.object_ = this;
    components_.push_back(std::move(owned));
    engine().registerComponent(component);
    component.refreshState();
    return component;
}

GameObject& GameObject::createChild(std::string name) {
    auto child = std::unique_ptr<GameObject>(new GameObject(*scene_, std::move(name)));
    child->parent_ = this;
    // Copied rather than left at the default true, so a child made under an inactive parent starts
    // inactive.
    child->activeInHierarchy_ = activeInHierarchy_;
    children_.push_back(std::move(child));
    return *children_.back();
}

GameObject& GameObject::root() {
    GameObject* top = this;
    while (top->parent_) top = top->parent_;
    return *top;
}

// Starts at the parent, so an object does not count as its own child; setParent() tests that case
// separately.
bool GameObject::isChildOf(const GameObject& ancestor) const {
    for (const GameObject* a = parent_; a; a = a->parent_)
        if (a == &ancestor) return true;
    return false;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::siblings() const {
    return parent_ ? parent_->children_ : scene_->roots_;
}

std::unique_ptr<GameObject> GameObject::detach() {
    auto& list = siblings();
    // Searched from the back: objects are most often taken off where they were last added.
    const auto rit = std::find_if(list.rbegin(), list.rend(), [this](const auto& o) { return o.get() == this; });
    // base() of a reverse iterator points one past the element found, hence the step back. The
    // object must be in the list.
    const auto it = std::prev(rit.base());
    // Moved out before the erase, which would otherwise destroy this object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    return owned;
}

void GameObject::moveToScene(Scene& scene) {
    scene_ = &scene;
    for (auto& child : children_) child->moveToScene(scene);
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    // A loop in the tree would have the objects own each other, cut off from any scene.
    if (parent && (parent == this || parent->isChildOf(*this))) {
        Log::error("\"" + name_ + "\" cannot be put under \"" + parent->name_ + "\", which is inside it");
        return;
    }
    const Vec3 worldPosition = transform_.position();
    const Vec3 worldScale = transform_.lossyScale();
    const float worldRotation = transform_.rotation();
    // Must come before parent_ changes, because siblings() follows parent_: here it yields the old
    // list, at the push_back below the new one.
    std::unique_ptr<GameObject> owned = detach();
    parent_ = parent;
    if (parent && &parent->scene() != scene_) moveToScene(parent->scene());
    siblings().push_back(std::move(owned));
    if (keepWorldPosition) {
        const Vec3 parentScale = parent ? parent->transform().lossyScale() : Vec3::one();
        // A parent scale of 0 gives 0 instead of a division by zero. World scale 3 under a parent
        // scale of 2 gives local 1.5.
        auto ratio = [](float a, float b) { return b == 0 ? 0 : a / b; };
        transform_.setLocalScale({ratio(worldScale.x, parentScale.x), ratio(worldScale.y, parentScale.y),
                                  ratio(worldScale.z, parentScale.z)});
        transform_.setLocalRotation(worldRotation - (parent ? parent->transform().rotation() : 0));
        transform_.setPosition(worldPosition);
    }
    refreshActive();
}

std::size_t GameObject::siblingIndex() const {
    const auto& list = siblings();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void GameObject::setSiblingIndex(std::size_t index) {
    auto& list = siblings();
    const std::size_t from = siblingIndex();
    // The list holds at least this object, so size() - 1 cannot wrap.
    const std::size_t to = std::min(index, list.size() - 1);
    // With A B C D, moving A from 0 to 2 gives B C A D; moving D from 3 to 1 gives A D B C. The
    // others keep their order.
    if (from < to) std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
    if (to < from) std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
}

void GameObject::setAsLastSibling() { setSiblingIndex(siblings().size() - 1); }

GameObject* GameObject::findChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // Covers an empty path as well as a leading, doubled or trailing slash.
    if (name.empty()) return nullptr;
    // Same-named siblings are all tried, so "A/B" finds B under whichever A has one.
    for (const auto& child : children_) {
        if (child->name_ != name) continue;
        if (slash == std::string_view::npos) return child.get();
        if (GameObject* found = child->findChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
