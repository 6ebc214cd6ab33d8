/*
 * Holds the one process-wide store in a function-local static, reached through current(). store()
 * opens it on demand, close() flushes before dropping it, and reset() drops it unflushed.
 */
#include "engine/store/prefs.h"

#include <memory>

#include "engine/platform/data_folders.h"

namespace engine {
namespace {

std::unique_ptr<KeyValueStore>& current() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

}  // namespace

std::filesystem::path Prefs::defaultFile() { return DataFolders::writable() / kFileName; }

KeyValueStore& Prefs::store() {
    auto& store = current();
    if (!store) store = std::make_unique<KeyValueStore>(defaultFile());
    return *store;
}

KeyValueStore& Prefs::open(const std::filesystem::path& file) {
    // Flushing first lets a reopen of the same file read the old store's pending writes.
    close();
    current() = std::make_unique<KeyValueStore>(file);
    return *current();
}

void Prefs::close() {
    auto& store = current();
    if (store) store->flush();
    store.reset();
}

void Prefs::reset() { current().reset(); }

}  // namespace engine
