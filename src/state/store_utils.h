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
        known<T>().insert_or_assign(std::string(key), Known<T>{store.laterToken(key), {}, kept});
    }

    // The record under key; nothing when absent or malformed.
    template <class T>
    static std::optional<T> GetObject(std::string_view key) {
        auto stored = ReadObject<T>(key);
        return stored.valid() ? std::optional<T>(std::move(stored.value)) : std::nullopt;
    }

    template <class T>
    static StoredObject<T> ReadObject(std::string_view key) {
        auto shared = ReadShared<T>(key);
        StoredObject<T> stored;
        stored.state = shared.state;
        if (shared.record) stored.value = *shared.record;
        stored.raw = std::move(shared.raw);
        return stored;
    }

    // As ReadObject, without a copy of the record: the same record is handed
    // out until the key's value changes. A record this run stored, or one
    // parsed from a text that is still the key's text, is not parsed again, so
    // a large word book read at start costs nothing when a clear updates it.
    template <class T>
    struct SharedObject {
        using State = typename StoredObject<T>::State;
        State state = State::Absent;
        std::shared_ptr<const T> record;  // when Valid
        std::string raw;                  // the stored text, when Malformed

        bool valid() const { return state == State::Valid; }
        bool malformed() const { return state == State::Malformed; }
    };

    template <class T>
    static SharedObject<T> ReadShared(std::string_view key) {
        using State = typename SharedObject<T>::State;
        auto& store = engine::Prefs::store();
        SharedObject<T> stored;
        const auto kind = store.kindOf(key);
        const bool text = kind == engine::KeyValueStore::Kind::String;
        const void* token = text ? store.laterToken(key) : nullptr;
        auto& cache = known<T>();
        if (auto it = cache.find(key); it != cache.end()) {
            const Known<T>& k = it->second;
            if (text && (token ? k.token == token : !k.token && store.holdsText(key, k.text))) {
                stored.state = State::Valid;
                stored.record = k.record;
                return stored;
            }
            cache.erase(it);
        }
        if (!kind) return stored;
        stored.state = State::Malformed;
        if (!text) {
            stored.raw = std::to_string(store.getInt(key));
            reportMalformed(key, stored.raw, "an int where JSON text belongs");
            return stored;
        }
        std::string raw = store.getString(key);
        auto j = nlohmann::ordered_json::parse(raw, nullptr, false);
        if (j.is_discarded()) {
            reportMalformed(key, raw, "not JSON");
            stored.raw = std::move(raw);
            return stored;
        }
        try {
            stored.record = std::make_shared<const T>(j.template get<T>());
        } catch (const nlohmann::json::exception& e) {
            reportMalformed(key, raw, e.what());
            stored.raw = std::move(raw);
            return stored;
        }
        stored.state = State::Valid;
        // a text made by the writer is the record's own: keep the record under its token
        cache.insert_or_assign(std::string(key), token ? Known<T>{token, {}, stored.record}
                                                       : Known<T>{nullptr, std::move(raw), stored.record});
        return stored;
    }

    // One log line per key and distinct stored text, however often it is read.
    static void reportMalformed(std::string_view key, std::string_view raw, std::string_view why);

private:
    // The record last stored or parsed under a key, and what tells that the key still holds it.
    template <class T>
    struct Known {
        const void* token;  // the store's token for a value stored later; null for a plain text
        std::string text;   // the plain text it was parsed from
        std::shared_ptr<const T> record;
    };
    template <class T>
    static std::map<std::string, Known<T>, std::less<>>& known() {
        static std::map<std::string, Known<T>, std::less<>> records;
        return records;
    }
};
