#pragma once
// A template: a named factory that builds a fresh object tree per copy.
// Copies are made with Engine::instantiate, which names the copy's root
// "<root name>(Clone)" and runs awake() once the whole tree is in place.
#include <functional>
#include <string>

namespace engine {

class GameObject;
class Scene;

// Builds one tree as a new root object of the scene and returns its root.
using TemplateFactory = std::function<GameObject&(Scene& scene)>;

class Template {
public:
    Template() = default;
    Template(std::string name, TemplateFactory factory) : name_(std::move(name)), factory_(std::move(factory)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(factory_); }

    // Use Engine::instantiate; this only runs the factory.
    GameObject& build(Scene& scene) const { return factory_(scene); }

private:
    std::string name_;
    TemplateFactory factory_;
};

}  // namespace engine
