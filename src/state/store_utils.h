#pragma once
// Records stored as compact JSON text under a key of the preference store,
// members in declaration order. A stored text that is not the JSON of the
// record (malformed, wrong shape, an int where text belongs) is reported once
// per key and text, and read as absent.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/store/prefs.h"

// What a JSON key holds.
template <class T>
struct StoredObject {
    enum class State { Absent, Valid, Malformed };
    State state = State::Absent;
    T value{};        // the record, when Valid
    std::string raw;  // the stored text, when Malformed

    bool valid() const { return state == State::Valid; }
    bool malformed() const { return state == State::Malformed; }
};

class StoreUtils {
public:
    template <class T>
    static std::string ToJson(const T& obj) {
        nlohmann::ordered_json j = obj;
        // replace: a stray invalid UTF-8 byte must not throw away a whole save
        return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

    template <class T>
    static void SetObject(std::string_view key, const T& obj) {
        engine::Prefs::store().setString(key, ToJson(obj));
    }

    // As SetObject, but the text is made when it is first read or written (by
    // the store's writer, off the frame); the record is kept as it is now.
    template <class T>
    static void SetObjectLater(std::string_view key, T obj) {
        auto kept = std::make_shared<const T>(std::move(obj));
        auto& store = engine::Prefs::store();
        store.setStringLater(key, [kept] { return ToJson(*kept); });
        written<T>().insert_or_assign(std::string(key), Written<T>{store.laterToken(key), kept});
    }

    // The record under key; nothing when absent or malformed.
    template <class T>
    static std::optional<T> GetObject(std::string_view key) {
        auto stored = ReadObject<T>(key);
        return stored.valid() ? std::optional<T>(std::move(stored.value)) : std::nullopt;
    }

    template <class T>
    static StoredObject<T> ReadObject(std::string_view key) {
        auto& store = engine::Prefs::store();
        StoredObject<T> stored;
        // A record this run stored with SetObjectLater, still the key's value: no text to read.
        auto& kept = written<T>();
        if (auto it = kept.find(key); it != kept.end()) {
            if (it->second.token && it->second.token == store.laterToken(key)) {
                stored.state = StoredObject<T>::State::Valid;
                stored.value = *it->second.record;
                return stored;
            }
            kept.erase(it);
        }
        auto kind = store.kindOf(key);
        if (!kind) return stored;
        stored.state = StoredObject<T>::State::Malformed;
        if (*kind != engine::KeyValueStore::Kind::String) {
            stored.raw = std::to_string(store.getInt(key));
            reportMalformed(key, stored.raw, "an int where JSON text belongs");
            return stored;
        }
        stored.raw = store.getString(key);
        auto j = nlohmann::ordered_json::parse(stored.raw, nullptr, false);
        if (j.is_discarded()) {
            reportMalformed(key, stored.raw, "not JSON");
            return stored;
        }
        try {
            stored.value = j.template get<T>();
        } catch (const nlohmann::json::exception& e) {
            reportMalformed(key, stored.raw, e.what());
            return stored;
        }
        stored.state = StoredObject<T>::State::Valid;
        stored.raw.clear();
        return stored;
    }

    // One log line per key and distinct stored text, however often it is read.
    static void reportMalformed(std::string_view key, std::string_view raw, std::string_view why);

private:
    template <class T>
    struct Written {
        const void* token;  // the store's token for the value; another value under the key has another
        std::shared_ptr<const T> record;
    };
    template <class T>
    static std::map<std::string, Written<T>, std::less<>>& written() {
        static std::map<std::string, Written<T>, std::less<>> records;
        return records;
    }
};
