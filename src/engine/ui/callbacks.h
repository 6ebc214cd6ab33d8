#pragma once
// A list of handlers that a control fires (a button's onClick, a toggle's
// onValueChanged). Handlers run in the order added; one added or removed
// while the list fires takes effect from the next firing.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Callbacks {
public:
    using Handler = std::function<void(Args...)>;

    // Returns an id for remove().
    int add(Handler handler) {
        if (!handler) return 0;
        entries_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    void remove(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    void removeAll() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    void invoke(Args... args) const {
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) e.handler(args...);
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> entries_;
    int lastId_ = 0;
};

}  // namespace engine
