#pragma once
// Registered scenes, the active scene and the objects that survive loads.
//
// Scenes are registered by name; the build index is the order of registration
// (from 0). loadScene() is queued: the current scene is torn down (onDestroy,
// children first) and the new one built at the end of the frame. Before the
// first load the active scene is an empty one named "" with index -1.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"

namespace engine {

class Engine;

// Fills an empty scene with its objects; it runs inside one build, so every
// awake() of the scene comes after the whole scene is in place.
using SceneBuilder = std::function<void(Scene& scene)>;

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    int registerScene(std::string name, SceneBuilder builder);
    std::size_t sceneCount() const { return registered_.size(); }
    // -1 when no scene has that name.
    int buildIndexOf(std::string_view name) const;

    // Queued to the end of the frame; the last request of a frame wins.
    // An unknown scene logs an error, keeps the current scene and returns false.
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    bool loadPending() const { return queued_.has_value(); }

    Scene& activeScene() const { return *active_; }
    // Objects kept across loads live here.
    Scene& survivors() const { return *survivors_; }
    // Keeps the object's whole tree (from its root) across scene loads.
    void dontDestroyOnLoad(GameObject& object);

    // Active scene first, then the survivors; hierarchy order within each.
    GameObject* find(std::string_view nameOrPath, bool includeInactive = false) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;

    template <class F>
    void forEachObject(F&& visit, bool activeOnly = false) const {
        active_->forEachObject(visit, activeOnly);
        survivors_->forEachObject(visit, activeOnly);
    }

private:
    friend class Engine;

    struct Entry {
        std::string name;
        SceneBuilder builder;
    };

    void applyQueuedLoad();
    void teardownAll();

    Engine& engine_;
    std::vector<Entry> registered_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> survivors_;
    std::optional<int> queued_;
};

}  // namespace engine
