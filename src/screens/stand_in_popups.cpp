#include "screens/stand_in_popups.h"

#include "dictionary/dictionary_queries.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "stage/puzzle_main.h"
#include "state/data_base.h"

namespace {

void reloadStage(engine::Engine& engine) {
    auto& scenes = engine.scenes();
    scenes.loadScene(scenes.activeScene().buildIndex());
}

void setText(engine::GameObject& root, const char* child, const std::string& text) {
    if (auto* object = root.findChild(child))
        if (auto* label = object->getComponent<engine::Text>()) label->setText(text);
}

PuzzleMain* stage(engine::Engine& engine) {
    auto* root = engine.find("GameRoot", true);
    return root ? root->getComponent<PuzzleMain>() : nullptr;
}

}  // namespace

// ---- result popups ----

void StandInResultPopup::Reload() {
    reloadStage(engine());
    Close();
}

void StandInResultPopup::Next() {
    DataBase::playLevel += 1;
    if (DataBase::playLevel > DataBase::MAXSTAGE) DataBase::playLevel = 1;
    reloadStage(engine());
    Close();
}

// ---- out of moves ----

std::string StandInMovesOffer::offerText(bool japanese) {
    return japanese ? "動画を視聴して、残り回数や\r\n時間を回復しますか？"
                    : "Do you watch videos and\r\nrecover time with Moves?";
}

void StandInMovesOffer::awake() { setText(gameObject(), "RecommendText", offerText(DataBase::LangJapanese)); }

void StandInMovesOffer::AdButton() {
    // With no ad network the reward comes at once, as when no video is loaded.
    DataBase::AdRewordOK = true;
    if (auto* yes = gameObject().findChild("YesButton")) yes->setActive(false);
}

void StandInMovesOffer::update() {
    if (!DataBase::AdRewordOK) return;
    DataBase::AdRewordOK = false;
    // The reward lands before the pause ends, so the stage never sees itself out of moves unpaused.
    if (auto* puzzle = stage(engine()); puzzle && puzzle->StatusData) puzzle->StatusData->AdRewordUpdate();
    Close();
}

// ---- pause and how to play ----

void StandInPausePopup::awake() { DataBase::bGamePause = true; }

void StandInPausePopup::ReloadButton() {
    DataBase::bGamePause = false;
    reloadStage(engine());
}

void StandInHowToPlay::awake() { DataBase::bGamePause = true; }

// ---- translation ----

void StandInTranslation::awake() {
    std::string word, meaning;
    try {
        SqliteDatabase db(DictionaryQueries::kFileName);
        DataTable table = DictionaryQueries::byId(db, DataBase::Word_item_id);
        if (!table.Rows.empty()) {
            word = table.Rows.front().getText("word").value_or("");
            meaning = table.Rows.front().getText("mean").value_or("");
        }
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("translation: the dictionary cannot be read: ") + e.what());
    }
    setText(gameObject(), "EngText", word);
    setText(gameObject(), "JapText", meaning);
}
