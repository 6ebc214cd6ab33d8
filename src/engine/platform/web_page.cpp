/*
 * Passes frame and save events on to the page's JavaScript, and makes the packed databases once
 * their SQL files show up under the resource roots.
 */
#include "engine/platform/web_page.h"

#include "engine/core/log.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/packed_databases.h"
#include "engine/platform/resources.h"

// From web_library.js.
extern "C" {
void pellume_page_frame(int frames);
void pellume_page_save();
void pellume_page_unpacked(int files);
}

namespace engine {

void WebPage::frameShown() {
    static int frames = 0;
    ++frames;
    pellume_page_frame(frames);
    static bool unpacked = false;
    if (frames >= 2 && !unpacked && !PackedDatabases::find(Resources::roots()).empty()) {
        // Set before the work, so unpacking is tried once per run even if it fails; until dumps
        // are found, each frame looks again.
        unpacked = true;
        const auto made = PackedDatabases::unpack(Resources::roots(), DataFolders::writable());
        if (!made.empty()) saveDataFolder();
        pellume_page_unpacked(static_cast<int>(made.size()));
    }
}

void WebPage::saveDataFolder() { pellume_page_save(); }

}  // namespace engine
