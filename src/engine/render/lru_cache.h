#pragma once
// A bounded map that forgets the least recently used entry when full, with
// hit and miss counts (the text cache's tests and the benchmark read them).
// Entries may carry a size in bytes; the owner trims by the total.
// Values are destroyed on eviction, so a value type that frees a texture in
// its destructor frees it here.
#include <cstddef>
#include <list>
#include <map>
#include <utility>

namespace engine {

template <class Key, class Value>
class LruCache {
public:
    explicit LruCache(std::size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

    // The cached value (now the most recent), or null.
    Value* find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) {
            ++misses_;
            return nullptr;
        }
        ++hits_;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->second;
    }

    Value& insert(const Key& key, Value value, std::size_t bytes = 0) {
        if (auto it = index_.find(key); it != index_.end()) {
            bytes_ += bytes - it->second->bytes;
            it->second->second = std::move(value);
            it->second->bytes = bytes;
            order_.splice(order_.begin(), order_, it->second);
            return it->second->second;
        }
        while (order_.size() >= capacity_) evictOldest();
        order_.push_front(Entry{key, std::move(value), bytes});
        index_.emplace(key, order_.begin());
        bytes_ += bytes;
        return order_.front().second;
    }

    // The least recently used value, or null when empty.
    const Value* oldest() const { return order_.empty() ? nullptr : &order_.back().second; }
    void evictOldest() {
        if (order_.empty()) return;
        bytes_ -= order_.back().bytes;
        index_.erase(order_.back().first);
        order_.pop_back();
    }

    std::size_t size() const { return order_.size(); }
    std::size_t bytes() const { return bytes_; }
    std::size_t hits() const { return hits_; }
    std::size_t misses() const { return misses_; }
    void clear() {
        index_.clear();
        order_.clear();
        bytes_ = 0;
    }

private:
    struct Entry {
        Key first;
        Value second;
        std::size_t bytes;
    };
    std::size_t capacity_;
    std::size_t bytes_ = 0;
    std::list<Entry> order_;  // most recent first
    std::map<Key, typename std::list<Entry>::iterator> index_;
    std::size_t hits_ = 0;
    std::size_t misses_ = 0;
};

}  // namespace engine
