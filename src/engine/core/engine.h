#pragma once
// The engine: owns the scenes, time, clock, random numbers, input, frame
// tasks and templates, and drives the frame loop.
//
// One frame, in this order:
//   1. input (injected events, then work posted from other threads)
//   2. start() of components that have not started yet
//   3. update(), in creation order
//   4. tasks waiting for the next frame, a delay or a condition
//   5. lateUpdate(), in creation order
//   6. draw callbacks (none when headless)
//   7. tasks waiting for the end of the frame
//   8. queued destroys (children first)
//   9. queued scene load (then destroys it queued)
// Components added during a frame start in the next one; no list is changed
// while it is walked.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/task_scheduler.h"
#include "engine/core/template_registry.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace engine {

class TestClock;

struct EngineSettings {
    double frameSeconds = 1.0 / 60.0;         // the fixed step of step()
    std::optional<std::uint64_t> seed;        // random seed; a fresh one when absent
};

class Engine {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return time_; }
    SceneManager& scenes() { return *scenes_; }
    TemplateRegistry& templates() { return templates_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    TaskScheduler& tasks() { return tasks_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    Clock& clock() { return *clock_; }
    void setClock(std::unique_ptr<Clock> clock);
    // Installs a TestClock (at its default start) and returns it.
    TestClock& useTestClock();

    // ---- driving ----
    double frameSeconds() const { return frameSeconds_; }
    void setFrameSeconds(double seconds) { frameSeconds_ = seconds; }
    void step() { step(frameSeconds_); }
    void step(double unscaledSeconds);  // one frame of the given real length
    void stepFrames(int frames);
    // Whole fixed frames covering this many real seconds; returns the frame count.
    int stepSeconds(double seconds);
    bool inFrame() const { return inFrame_; }

    // ---- objects ----
    // A new object in the active scene (or under `parent`, in its scene).
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // A fresh copy of a template under `parent` (a root of the active scene when null),
    // keeping the template's local values or placed at `localPosition`.
    // nullptr (and an error in the log) for an empty or unknown template.
    GameObject* instantiate(const Template& from, GameObject* parent = nullptr);
    GameObject* instantiate(const Template& from, GameObject* parent, Vec3 localPosition);
    GameObject* instantiate(std::string_view templateName, GameObject* parent = nullptr);
    GameObject* instantiate(std::string_view templateName, GameObject* parent, Vec3 localPosition);
    // Queued to the end of the frame.
    void destroy(GameObject& object);
    void destroy(Component& component);

    GameObject* find(std::string_view nameOrPath, bool includeInactive = false) const {
        return scenes_->find(nameOrPath, includeInactive);
    }
    GameObject* findWithTag(std::string_view tag) const { return scenes_->findWithTag(tag); }
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const { return scenes_->findAllWithTag(tag); }

    // ---- render seam ----
    // Called once per frame at the draw stage, in the order added.
    int addDrawCallback(std::function<void()> draw);
    void removeDrawCallback(int id);
    // Active scene then survivors, in hierarchy order; see Scene::forEachObject.
    template <class F>
    void forEachObject(F&& visit, bool activeOnly = true) const {
        scenes_->forEachObject(visit, activeOnly);
    }

    // Every awake() of objects made inside a build waits for its end (nested builds
    // count as one). instantiate() and scene loads use it; builders rarely need to.
    class Build {
    public:
        explicit Build(Engine& engine) : engine_(engine) { ++engine_.buildDepth_; }
        ~Build() { engine_.endBuild(); }
        Build(const Build&) = delete;
        Build& operator=(const Build&) = delete;

    private:
        Engine& engine_;
    };

private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;

    void registerComponent(Component& component);
    void endBuild();
    void runStarts();
    void runUpdates(bool late);
    void runDraw();
    void flushDestroys();
    void destroyTree(GameObject& object);
    void destroyInOrder(std::vector<std::unique_ptr<GameObject>>& list);
    void removeComponent(Component& component);
    void teardown(Scene& scene);
    void compactComponents();

    double frameSeconds_;
    bool inFrame_ = false;
    Time time_;
    Random random_;
    std::unique_ptr<Clock> clock_;
    Input input_;
    MainThreadQueue mainThread_;
    TemplateRegistry templates_;
    TaskScheduler tasks_{time_};
    std::unique_ptr<SceneManager> scenes_;

    std::vector<Component*> components_;     // creation order; null where removed
    bool componentsHaveGaps_ = false;
    std::vector<Component*> pendingStart_;
    int buildDepth_ = 0;
    std::vector<Component*> pendingAwake_;
    std::vector<ObjectHandle> destroyQueue_;
    std::vector<Handle<Component>> componentDestroyQueue_;
    struct DrawCallback {
        int id;
        std::function<void()> draw;
    };
    std::vector<DrawCallback> drawCallbacks_;
    int nextDrawId_ = 1;
};

}  // namespace engine
