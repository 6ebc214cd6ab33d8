/*
 * Owns a scene's root objects and looks objects up by name, path or tag. Single lookups go through
 * firstIn() and firstBelow(), which walk depth first, a parent before its children, and stop at
 * the first object the given test accepts.
 */
#include "engine/core/scene.h"

namespace engine {
namespace {

// First object in hierarchy order that `match` accepts; inactive subtrees are skipped unless asked for.
template <class Match>
GameObject* firstBelow(GameObject& at, bool includeInactive, Match& match) {
    // Nothing below an inactive object can be active, so the whole subtree is skipped.
    if (!includeInactive && !at.activeInHierarchy()) return nullptr;
    if (match(at)) return &at;
    for (std::size_t i = 0; i < at.childCount(); ++i)
        if (GameObject* found = firstBelow(at.child(i), includeInactive, match)) return found;
    return nullptr;
}

template <class Match>
GameObject* firstIn(const std::vector<std::unique_ptr<GameObject>>& roots, bool includeInactive, Match& match) {
    for (const auto& root : roots)
        if (GameObject* found = firstBelow(*root, includeInactive, match)) return found;
    return nullptr;
}

}  // namespace

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

GameObject& Scene::createObject(std::string name) {
    roots_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    return *roots_.back();
}

GameObject* Scene::find(std::string_view path, bool includeInactive) const {
    // A leading slash ties the first name to a root: "/A/B" looks for B directly under a root A,
    // while "A/B" accepts an A at any depth.
    const bool fromRoot = !path.empty() && path.front() == '/';
    if (fromRoot) path.remove_prefix(1);
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    if (first.empty()) return nullptr;
    if (slash == std::string_view::npos) {
        auto named = [&](const GameObject& o) { return o.name() == first && (!fromRoot || !o.parent()); };
        return firstIn(roots_, includeInactive, named);
    }
    // Every object named like the first part is a candidate; the first whose child path exists wins.
    const std::string_view rest = path.substr(slash + 1);
    GameObject* result = nullptr;
    // The walk returns the object matching the first name, not the end of the path, so the test
    // stores the end in result itself.
    auto leadsThere = [&](const GameObject& o) {
        if (o.name() != first || (fromRoot && o.parent())) return false;
        GameObject* end = o.findChild(rest);
        // findChild() also returns inactive objects, so the end needs its own check; a rejected
        // one lets the walk try the next candidate.
        if (!end || (!includeInactive && !end->activeInHierarchy())) return false;
        result = end;
        return true;
    };
    firstIn(roots_, includeInactive, leadsThere);
    return result;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    auto tagged = [&](const GameObject& o) { return o.compareTag(tag); };
    return firstIn(roots_, false, tagged);
}

// Appends to out without clearing it, so one list can gather several scenes.
void Scene::findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    forEachObject(
        [&](GameObject& o) {
            if (o.compareTag(tag)) out.push_back(&o);
        },
        true);
}

}  // namespace engine
