#pragma once
// Shared pieces of the engine tests: a quiet engine at a fixed step and a
// component that writes every lifecycle call into one shared journal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine_test {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    std::function<void(Recorder&)> onAwake, onStart, onUpdate;

protected:
    void awake() override {
        note("awake");
        if (onAwake) onAwake(*this);
    }
    void onEnable() override { note("enable"); }
    void start() override {
        note("start");
        if (onStart) onStart(*this);
    }
    void update() override {
        note("update");
        if (onUpdate) onUpdate(*this);
    }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* what) { journal_.push_back(label_ + ":" + what); }
    Journal& journal_;
    std::string label_;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        engine::Log::setEcho(false);
        engine::Log::clear();
    }

    engine::GameObject& make(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine.createObject(name, parent);
    }
    Recorder& record(engine::GameObject& object, const std::string& label) {
        return object.addComponent<Recorder>(journal, label);
    }
    // The journal since the last call, then emptied.
    Journal take() { return std::exchange(journal, {}); }

    Journal journal;  // before the engine: its teardown still writes here
    engine::Engine engine{engine::EngineSettings{1.0 / 60.0, 7}};
};

}  // namespace engine_test
