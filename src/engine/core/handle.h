#pragma once
// Weak references to scene objects and components.
//
// Every tracked thing holds a life token; a Handle keeps only a weak reference
// to it, so a handle reads as empty once its target has been destroyed and
// never hands out a dangling pointer. Targets stay alive (and handles full)
// until the queued destruction at the end of the frame.
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

// Base of everything a Handle can point at.
class Tracked {
public:
    std::weak_ptr<const void> lifeToken() const { return life_; }

protected:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() = default;

private:
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (target) token_ = target->lifeToken();
    }
    Handle(T& target) : Handle(&target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    // The target, or nullptr once it has been destroyed.
    T* get() const { return token_.expired() ? nullptr : target_; }
    explicit operator bool() const { return get() != nullptr; }
    bool empty() const { return get() == nullptr; }

    // Using an empty handle is a programming error: it throws rather than crash later.
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }

    void reset() {
        target_ = nullptr;
        token_.reset();
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

private:
    T* checked() const {
        T* target = get();
        if (!target) throw std::logic_error("handle used after its target was destroyed (test it first)");
        return target;
    }

    T* target_ = nullptr;
    std::weak_ptr<const void> token_;
};

class GameObject;
using ObjectHandle = Handle<GameObject>;

}  // namespace engine
