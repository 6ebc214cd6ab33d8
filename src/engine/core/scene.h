#pragma once
// A scene: an ordered list of root objects and everything under them.
// Scenes are made and replaced by the SceneManager; a scene builder fills one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }  // -1: not a registered scene
    Engine& engine() const { return *engine_; }

    // A new root object, last among the roots.
    GameObject& createObject(std::string name);

    std::size_t rootCount() const { return roots_.size(); }
    GameObject& root(std::size_t index) const { return *roots_.at(index); }

    // Hierarchy order (depth first, parents before children, siblings in order).
    // A path "A/B" is an object A anywhere with a child path B; "/A/B" starts at a root.
    GameObject* find(std::string_view nameOrPath, bool includeInactive = false) const;
    GameObject* findWithTag(std::string_view tag) const;
    void findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const;

    // Visits every object (or only the active ones, skipping inactive subtrees) in
    // hierarchy order. The visitor must not add or remove objects.
    template <class F>
    void forEachObject(F&& visit, bool activeOnly = false) const {
        for (const auto& root : roots_) walk(*root, visit, activeOnly);
    }

private:
    friend class GameObject;
    friend class Engine;
    friend class SceneManager;

    template <class F>
    static void walk(GameObject& object, F& visit, bool activeOnly) {
        if (activeOnly && !object.activeInHierarchy()) return;
        visit(object);
        for (std::size_t i = 0; i < object.childCount(); ++i) walk(object.child(i), visit, activeOnly);
    }

    Engine* engine_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
