#pragma once
// Scene object: a named node of the scene tree with a transform and components.
//
// Ownership: the scene owns its root objects, an object owns its children and
// components. Keep an ObjectHandle, never a raw pointer, across frames.
// Objects are made by Scene::createObject, GameObject::createChild,
// Engine::createObject or Engine::instantiate, and removed by destroy()
// (queued to the end of the frame).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {

class Engine;
class Scene;

class GameObject : public Tracked {
public:
    ~GameObject();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    // Active in hierarchy: active itself and every parent active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Hierarchy. setParent(nullptr) makes the object a root of its parent's scene.
    // Without keepWorldPosition the local values stay (the usual case for layouts).
    GameObject* parent() const { return parent_; }
    void setParent(GameObject* parent, bool keepWorldPosition = false);
    std::size_t childCount() const { return children_.size(); }
    GameObject& child(std::size_t index) const { return *children_.at(index); }
    GameObject& createChild(std::string name);
    GameObject& root();
    bool isChildOf(const GameObject& ancestor) const;  // any depth

    // Place among the siblings (or the scene roots); out-of-range indices clamp.
    std::size_t siblingIndex() const;
    void setSiblingIndex(std::size_t index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();

    // A direct child by name, or a path of names "Panel/Button"; inactive ones too.
    // Where siblings share a name, the first that has the rest of the path wins.
    GameObject* findChild(std::string_view path) const;

    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    // This object first, then its descendants in hierarchy order.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;

    Scene& scene() const { return *scene_; }
    Engine& engine() const;

    // Queued: the object and its children go at the end of the frame.
    void destroy();
    bool destroyQueued() const { return destroyQueued_; }

private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;

    GameObject(Scene& scene, std::string name);

    Component& attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<GameObject>>& siblings() const;
    std::unique_ptr<GameObject> detach();
    void moveToScene(Scene& scene);
    void refreshActive();
    template <class T, class F>
    bool collectInChildren(bool includeInactive, F& found) const;

    Scene* scene_;
    GameObject* parent_ = nullptr;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyQueued_ = false;
    Transform transform_{*this};
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// ---- templates ----

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "addComponent needs a Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    attach(std::move(owned));
    return component;
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* found = dynamic_cast<T*>(c.get()); found && !c->destroyQueued_) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> result;
    for (const auto& c : components_)
        if (auto* found = dynamic_cast<T*>(c.get()); found && !c->destroyQueued_) result.push_back(found);
    return result;
}

// Walks this object and its descendants until `found` returns true.
template <class T, class F>
bool GameObject::collectInChildren(bool includeInactive, F& found) const {
    if (!includeInactive && !activeInHierarchy_) return false;
    for (const auto& c : components_)
        if (auto* match = dynamic_cast<T*>(c.get()); match && !c->destroyQueued_ && found(match)) return true;
    for (const auto& child : children_)
        if (child->collectInChildren<T>(includeInactive, found)) return true;
    return false;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    T* first = nullptr;
    auto take = [&](T* match) {
        first = match;
        return true;
    };
    collectInChildren<T>(includeInactive, take);
    return first;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    auto add = [&](T* match) {
        result.push_back(match);
        return false;
    };
    collectInChildren<T>(includeInactive, add);
    return result;
}

template <class T>
T* Component::getComponent() const {
    return object_->getComponent<T>();
}

}  // namespace engine
