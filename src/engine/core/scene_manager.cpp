/*
 * Switches between registered scenes and keeps a second, permanent scene for objects that outlive
 * a switch. Both loadScene() overloads only check the request and store an index;
 * applyQueuedLoad() later tears down the active scene, puts a new one in its place and runs the
 * builder. Lookups try the active scene first, then the survivors.
 */
#include "engine/core/scene_manager.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>(engine, "", -1)),
      survivors_(std::make_unique<Scene>(engine, "DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() = default;

// A known name only gets its builder swapped, so indices handed out earlier keep their meaning:
// after "A" and "B", registering "A" again returns 0 and a new "C" returns 2.
int SceneManager::registerScene(std::string name, SceneBuilder builder) {
    if (const int known = buildIndexOf(name); known >= 0) {
        registered_[static_cast<std::size_t>(known)].builder = std::move(builder);
        return known;
    }
    registered_.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(registered_.size()) - 1;
}

int SceneManager::buildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < registered_.size(); ++i)
        if (registered_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool SceneManager::loadScene(std::string_view name) {
    const int index = buildIndexOf(name);
    if (index < 0) {
        Log::error("scene \"" + std::string(name) + "\" is not registered; staying in \"" + active_->name() + "\"");
        return false;
    }
    queued_ = index;
    return true;
}

bool SceneManager::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(registered_.size())) {
        Log::error("no scene has build index " + std::to_string(buildIndex) + "; staying in \"" + active_->name() +
                   "\"");
        return false;
    }
    queued_ = buildIndex;
    return true;
}

void SceneManager::dontDestroyOnLoad(GameObject& object) {
    GameObject& root = object.root();
    // A tree that already survives keeps its place among the survivor roots.
    if (&root.scene() == survivors_.get()) return;
    // Holds the ownership given up by detach() until the survivors' root list takes it.
    std::unique_ptr<GameObject> owned = root.detach();
    root.moveToScene(*survivors_);
    survivors_->roots_.push_back(std::move(owned));
}

GameObject* SceneManager::find(std::string_view nameOrPath, bool includeInactive) const {
    if (GameObject* found = active_->find(nameOrPath, includeInactive)) return found;
    return survivors_->find(nameOrPath, includeInactive);
}

GameObject* SceneManager::findWithTag(std::string_view tag) const {
    if (GameObject* found = active_->findWithTag(tag)) return found;
    return survivors_->findWithTag(tag);
}

std::vector<GameObject*> SceneManager::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    active_->findAllWithTag(tag, found);
    survivors_->findAllWithTag(tag, found);
    return found;
}

void SceneManager::applyQueuedLoad() {
    if (!queued_) return;
    const auto index = static_cast<std::size_t>(*queued_);
    // Cleared before teardown and build, so a loadScene() called from either stays queued for the
    // next call instead of being wiped here.
    queued_.reset();
    engine_.teardown(*active_);
    // Replaced only after teardown, so code run by it still sees the old scene as active; the
    // builder already sees the new one.
    active_ = std::make_unique<Scene>(engine_, registered_[index].name, static_cast<int>(index));
    Engine::Build build(engine_);
    try {
        // A scene registered with an empty builder simply starts without objects. If the builder
        // throws, the scene stays active with whatever was added before.
        if (registered_[index].builder) registered_[index].builder(*active_);
    } catch (const std::exception& error) {
        Log::error("building scene \"" + active_->name() + "\" failed: " + error.what());
    }
}

void SceneManager::teardownAll() {
    engine_.teardown(*active_);
    engine_.teardown(*survivors_);
}

}  // namespace engine
