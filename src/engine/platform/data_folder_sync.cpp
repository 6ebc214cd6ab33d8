#include "engine/platform/data_folders.h"

namespace engine {

// A desktop's files last as they are written.
void DataFolders::changed() {}

}  // namespace engine
