#include "app/app_setup.h"

#include <filesystem>
#include <system_error>

#include "app/review_stage_maker.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/data_folders.h"
#include "engine/platform/resources.h"
#include "engine/platform/system_language.h"
#include "engine/store/prefs.h"
#include "screens/word_book/speech.h"
#include "state/game_settings.h"
#include "state/review_session.h"
#include "state/save_data_base.h"

void applyCommandLine(const CommandLine& options) {
    if (options.dataDir) engine::DataFolders::setWritable(*options.dataDir);
    // Diagnostics go to a small rotating file in the data folder; the terminal
    // shows warnings and errors unless --verbose asks for every line.
    engine::Log::setEchoLevel(options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    std::error_code ignored;
    std::filesystem::create_directories(engine::DataFolders::writable(), ignored);
    engine::Log::setFile((engine::DataFolders::writable() / kLogFileName).string());
    if (options.resources) engine::Resources::setOverlay(*options.resources);
    if (options.lang) engine::SystemLanguage::setOverride(*options.lang);
    if (options.noAds) GameSettings::setAdsEnabled(false);
    engine::Prefs::store();  // opens now, so an unreadable file is reported at start
}

void connectEngine(engine::Engine& engine) {
    SaveDataBase::setNow([&engine] { return engine.clock().now(); });
    ReviewSession::setMaker([](uint64_t seed) { return ReviewStageMaker::make(seed); });
    Speech::setPost([&engine](std::function<void()> work) { engine.mainThread().post(std::move(work)); });
}

void shutdownGame() {
    Speech::shutdown();
    SaveDataBase::setNow({});
    engine::Prefs::close();
}
