/*
 * Drives the game one frame at a time and keeps the lists behind the component lifecycle. step()
 * advances time and input, runs starts, updates, frame tasks, late updates, draws and end-of-frame
 * tasks, and only then carries out queued destruction and a pending scene load. New components
 * enter components_ and the start list through registerComponent(), and the awake list too while a
 * build is open. destroy() only marks and queues; flushDestroys() frees, outside the loops over
 * components. A component stores its own place in these lists, so code that moves an entry must
 * update that place.
 */
#include "engine/core/engine.h"

// Sections: construction and clock · the frame · objects and templates ·
// lifecycle bookkeeping · destruction · draw callbacks.

#include <algorithm>
#include <cmath>
#include <exception>
#include <random>

#include "engine/core/log.h"
#include "engine/core/real_clock.h"
#include "engine/core/test_clock.h"

namespace engine {
namespace {

std::uint64_t freshSeed() {
    std::random_device device;
    // Two 32-bit draws fill the 64 bits, one for the upper half and one for the lower.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

// ---- construction and clock ----

Engine::Engine(EngineSettings settings)
    : frameSeconds_(settings.frameSeconds),
      random_(settings.seed ? *settings.seed : freshSeed()),
      clock_(std::make_unique<RealClock>()),
      scenes_(std::make_unique<SceneManager>(*this)) {}

Engine::~Engine() {
    // Every onDestroy runs while the engine is still whole.
    scenes_->teardownAll();
    tasks_.stopAll();
}

void Engine::setClock(std::unique_ptr<Clock> clock) {
    // Null is ignored, so the engine is not left without a clock.
    if (clock) clock_ = std::move(clock);
}

TestClock& Engine::useTestClock() {
    auto clock = std::make_unique<TestClock>();
    // Taken before the move empties the pointer; the reference is good until clock_ is replaced
    // again.
    TestClock& installed = *clock;
    clock_ = std::move(clock);
    return installed;
}

// ---- the frame ----

void Engine::step(double unscaledSeconds) {
    if (inFrame_) {
        Log::error("Engine::step was called inside a frame; the call is ignored");
        return;
    }
    // Clears inFrame_ on every way out, an exception included; left set, it would make later steps
    // be refused.
    struct FrameScope {
        bool& flag;
        explicit FrameScope(bool& f) : flag(f) { flag = true; }
        ~FrameScope() { flag = false; }
    } scope(inFrame_);

    time_.beginFrame(unscaledSeconds);
    input_.beginFrame();
    mainThread_.drain();
    runStarts();
    runUpdates(false);
    tasks_.resumeFrameWaits();
    runUpdates(true);
    runDraw();
    tasks_.resumeEndOfFrame();
    flushDestroys();
    if (scenes_->loadPending()) {
        scenes_->applyQueuedLoad();
        flushDestroys();  // what the new scene's awake() queued (a duplicate survivor) goes before it runs
    }
    // Comes last, because the flushes above leave the gaps and no loop over components_ is running
    // here.
    compactComponents();
}

void Engine::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) step();
}

int Engine::stepSeconds(double seconds) {
    if (seconds <= 0 || frameSeconds_ <= 0) return 0;
    // Rounds up to whole frames: 0.25 s at 0.1 s a frame gives 3. The small subtraction keeps a
    // quotient such as 3.0000000000000004 from costing a fourth frame.
    const int frames = static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-9));
    stepFrames(frames);
    return frames;
}

void Engine::runStarts() {
    // Components whose object is inactive keep waiting; those added meanwhile start next frame.
    const std::size_t count = pendingStart_.size();
    // Entries that stay are packed to the front and their startSlot_ rewritten. From [A, null, B],
    // where A starts and adds C while B is inactive, the list becomes [B, C] with places 0 and 1.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = pendingStart_[i];
        if (!c) continue;
        if (c->live_ && !c->object_->destroyQueued_) {
            c->started_ = true;
            c->run(Component::Step::Start);
        } else {
            c->startSlot_ = kept;
            pendingStart_[kept++] = c;
        }
    }
    for (std::size_t i = count; i < pendingStart_.size(); ++i) {
        if (Component* c = pendingStart_[i]) c->startSlot_ = kept;
        pendingStart_[kept++] = pendingStart_[i];
    }
    pendingStart_.resize(kept);
}

void Engine::runUpdates(bool late) {
    const auto step = late ? Component::Step::LateUpdate : Component::Step::Update;
    // Fixed up front, so components added by a step are not visited in this pass; access by index
    // also survives the vector growing.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->live_ && !c->destroyQueued_ && !c->object_->destroyQueued_) c->run(step);
    }
}

// ---- objects and templates ----

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    return parent ? parent->createChild(std::move(name)) : scenes_->activeScene().createObject(std::move(name));
}

GameObject* Engine::instantiate(const Template& from, GameObject* parent) {
    if (!from) {
        Log::error("instantiate: the template \"" + from.name() + "\" is empty");
        return nullptr;
    }
    // Built in the parent's own scene, since the root is hung under that parent afterwards.
    Scene& scene = parent ? parent->scene() : scenes_->activeScene();
    Build build(*this);
    GameObject* root = nullptr;
    try {
        root = &from.build(scene);
    } catch (const std::exception& error) {
        Log::error("template \"" + from.name() + "\" failed: " + error.what());
        return nullptr;
    }
    root->setName(root->name() + "(Clone)");
    if (parent) root->setParent(parent);
    return root;
}

GameObject* Engine::instantiate(const Template& from, GameObject* parent, Vec3 localPosition) {
    GameObject* root = instantiate(from, parent);
    if (root) root->transform().setLocalPosition(localPosition);
    return root;
}

GameObject* Engine::instantiate(std::string_view templateName, GameObject* parent) {
    const Template* from = templates_.find(templateName);
    if (!from) {
        Log::error("no template is named \"" + std::string(templateName) + "\"");
        return nullptr;
    }
    return instantiate(*from, parent);
}

GameObject* Engine::instantiate(std::string_view templateName, GameObject* parent, Vec3 localPosition) {
    GameObject* root = instantiate(templateName, parent);
    if (root) root->transform().setLocalPosition(localPosition);
    return root;
}

// ---- lifecycle bookkeeping ----

void Engine::registerComponent(Component& component) {
    // The stored places let removeComponent() find the entries without a search.
    component.slot_ = components_.size();
    components_.push_back(&component);
    component.startSlot_ = pendingStart_.size();
    pendingStart_.push_back(&component);
    if (buildDepth_ > 0) {
        component.inBatch_ = true;
        component.batchSlot_ = pendingAwake_.size();
        pendingAwake_.push_back(&component);
    }
}

void Engine::endBuild() {
    // Nested builds leave their components to the outermost one, so awake() waits until the whole
    // tree is in place.
    if (--buildDepth_ > 0) return;
    std::vector<Component*> built;
    // Emptied before any awake() runs, because an awake() may open a build of its own that fills
    // the list again.
    built.swap(pendingAwake_);
    std::erase(built, nullptr);
    // Cleared for the whole batch first: refreshState() returns early while inBatch_ is set, so a
    // change that one awake() makes to a later component would be passed over.
    for (Component* c : built) c->inBatch_ = false;
    for (Component* c : built) c->refreshState();
}

void Engine::compactComponents() {
    if (!componentsHaveGaps_) return;
    std::erase(components_, nullptr);
    // removeComponent() writes through slot_, so a stale place would blank another component's
    // entry.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
    componentsHaveGaps_ = false;
}

// ---- destruction ----

void Engine::destroy(GameObject& object) {
    // A child of a queued object is already marked, so it is not queued a second time.
    if (object.destroyQueued_) return;
    // Marked at once, so the tree takes no more frame steps and its tasks no more steps.
    auto mark = [this](GameObject& o) {
        o.destroyQueued_ = true;
        for (const auto& c : o.components_) tasks_.stopOwnedBy(c.get());
    };
    Scene::walk(object, mark, false);
    destroyQueue_.emplace_back(object);
}

void Engine::destroy(Component& component) {
    if (component.destroyQueued_) return;
    component.destroyQueued_ = true;
    tasks_.stopOwnedBy(&component);
    componentDestroyQueue_.emplace_back(component);
}

void Engine::flushDestroys() {
    // onDestroy may queue more; they go in the same flush.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Indexed, with the size read again each turn, because onDisable or onDestroy may append
        // to this queue.
        for (std::size_t i = 0; i < componentDestroyQueue_.size(); ++i) {
            Component* c = componentDestroyQueue_[i].get();
            if (!c) continue;
            // Fetched before the erase below, which frees the component and leaves c dangling.
            GameObject& owner = c->gameObject();
            removeComponent(*c);
            std::erase_if(owner.components_, [c](const auto& owned) { return owned.get() == c; });
        }
        componentDestroyQueue_.clear();
        for (std::size_t i = 0; i < destroyQueue_.size(); ++i)
            if (GameObject* o = destroyQueue_[i].get()) destroyTree(*o);
        destroyQueue_.clear();
    }
}

void Engine::removeComponent(Component& c) {
    if (c.live_) {
        // Cleared before the call, so disabling the component inside onDisable() does not run that
        // step twice.
        c.live_ = false;
        c.run(Component::Step::OnDisable);
    }
    // A component that never awoke, such as one on an object that was never active, gets no
    // onDestroy.
    if (c.awoken_) {
        c.awoken_ = false;
        c.run(Component::Step::OnDestroy);
    }
    // Scene teardown arrives here without destroy() having stopped the tasks, and the steps above
    // may have started new ones.
    tasks_.stopOwnedBy(&c);
    // Blanked rather than erased, so other places stay true: removing slot 1 of 4 leaves slots 2
    // and 3 where they were.
    components_[c.slot_] = nullptr;
    componentsHaveGaps_ = true;
    // Each waiting list knows the component's place in it, so a removal costs the same however long it is.
    if (!c.started_ && c.startSlot_ < pendingStart_.size() && pendingStart_[c.startSlot_] == &c)
        pendingStart_[c.startSlot_] = nullptr;
    if (c.inBatch_ && c.batchSlot_ < pendingAwake_.size() && pendingAwake_[c.batchSlot_] == &c)
        pendingAwake_[c.batchSlot_] = nullptr;
}

void Engine::destroyTree(GameObject& object) {
    // Repeated here for teardown, which does not pass through destroy().
    object.destroyQueued_ = true;
    // Children first; a child removes itself from the list when done.
    destroyInOrder(object.children_);
    for (std::size_t i = 0; i < object.components_.size(); ++i) removeComponent(*object.components_[i]);
    // Whatever onDestroy hung under the object goes with it.
    destroyInOrder(object.children_);
    // Takes ownership from the parent or scene; the object is freed when this goes out of scope,
    // so callers must not touch it afterwards.
    std::unique_ptr<GameObject> owned = object.detach();
}

void Engine::destroyInOrder(std::vector<std::unique_ptr<GameObject>>& list) {
    // First to last, taken off the back of the reversed list: a detach from the back moves nothing,
    // so a parent of many children goes in time linear in their number.
    while (!list.empty()) {
        // [A, B, C] becomes [C, B, A], and A is then taken from the back first.
        std::reverse(list.begin(), list.end());
        // Counted before the round, as onDestroy may add to the list; whatever is left over is
        // reversed and taken in another round.
        const std::size_t round = list.size();
        for (std::size_t i = 0; i < round && !list.empty(); ++i) destroyTree(*list.back());
    }
}

// Destroys the roots at once instead of queueing them, so onDisable and onDestroy run inside this
// call.
void Engine::teardown(Scene& scene) { destroyInOrder(scene.roots_); }

// ---- draw callbacks ----

int Engine::addDrawCallback(std::function<void()> draw) {
    // Ids only count up, so an old id does not remove a later callback.
    drawCallbacks_.push_back({nextDrawId_, std::move(draw)});
    return nextDrawId_++;
}

void Engine::removeDrawCallback(int id) {
    // Emptied rather than erased: the list may be in the middle of a draw.
    for (auto& callback : drawCallbacks_)
        if (callback.id == id) callback.draw = nullptr;
}

void Engine::runDraw() {
    // A callback added while drawing waits for the next frame.
    const std::size_t count = drawCallbacks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!drawCallbacks_[i].draw) continue;
        // Caught per callback, so one that throws a std::exception does not keep the others from
        // drawing.
        try {
            drawCallbacks_[i].draw();
        } catch (const std::exception& error) {
            Log::error(std::string("draw failed: ") + error.what());
        }
    }
    // The pass is over, so entries emptied by removeDrawCallback() can now be erased without
    // shifting the loop.
    std::erase_if(drawCallbacks_, [](const DrawCallback& c) { return !c.draw; });
}

}  // namespace engine
