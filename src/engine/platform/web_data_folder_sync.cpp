#include "engine/platform/data_folders.h"
#include "engine/platform/web_page.h"

namespace engine {

// The data folder lives in memory until the page copies it to IndexedDB.
void DataFolders::changed() { WebPage::saveDataFolder(); }

}  // namespace engine
