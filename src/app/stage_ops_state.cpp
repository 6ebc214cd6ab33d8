/*
 * Takes a snapshot of the running game as one JSON object without stepping a frame or changing
 * anything. stageStateJson() gathers the stage's own values when there is a stage, then adds the
 * flags kept in DataBase and what is found by walking the engine's objects: popups and labels. The
 * board is written as rows of short text tokens, so a script can compare it at a glance.
 */
#include "app/stage_ops_state.h"

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "popups/popup.h"
#include "stage/puzzle_main.h"
#include "state/data_base.h"

namespace {

// Writes one cell as text. A letter block gives its letter, an animal "@" and its type number, and
// a trailing "*" marks a selected block: a selected animal of type 2 reads "@2*". A cell without a
// block is "." where the mask is set and "-" where it is not.
std::string cellToken(const PuzzleMain& stage, int x, int y) {
    const BlockData* block = stage.PuzzleData(x, y).get();
    if (!block) return stage.PuzzleData.mask(x, y) ? "." : "-";
    std::string token;
    if (block->blockType == BlockType::Animal) {
        token = "@";
        token += std::to_string(static_cast<int>(block->animalType));
    } else {
        token = block->Alphabet;
    }
    if (block->Selected) token += "*";
    return token;
}

Json statusJson(const StageStatus& s) {
    // The animal types are enums and go out as their numbers; a script must compare them as
    // integers.
    return Json{{"AnimalSum", s.AnimalSum},
                {"Animal1OK", s.Animal1OK},
                {"Animal1", s.Animal1},
                {"Animal2OK", s.Animal2OK},
                {"Animal2", s.Animal2},
                {"Animal3OK", s.Animal3OK},
                {"Animal3", s.Animal3},
                {"Hand", s.Hand},
                {"Score", s.Score},
                {"star", s.star},
                {"bstar", s.bstar},
                {"StarLetter", s.StarLetter},
                {"b_letter", s.b_letter},
                {"StarScore", s.StarScore},
                {"b_score", s.b_score},
                {"timeflg", s.timeflg},
                {"time", s.time},
                {"currentTime", s.currentTime},
                {"AnimalTypeOK1", static_cast<int>(s.AnimalTypeOK1)},
                {"AnimalTypeOK2", static_cast<int>(s.AnimalTypeOK2)},
                {"AnimalTypeOK3", static_cast<int>(s.AnimalTypeOK3)}};
}

Json flagsJson() {
    return Json{{"bScoreOutputFlg", DataBase::bScoreOutputFlg}, {"bScoreOutputNow", DataBase::bScoreOutputNow},
                {"score_count", DataBase::score_count},         {"bRescueOutputFlg", DataBase::bRescueOutputFlg},
                {"bRescueOutputNow", DataBase::bRescueOutputNow}, {"rescue_count", DataBase::rescue_count},
                {"bMovesOutputFlg", DataBase::bMovesOutputFlg}, {"bMovesOutputNow", DataBase::bMovesOutputNow},
                {"bGameClearFlg", DataBase::bGameClearFlg},     {"bGameClearEnd", DataBase::bGameClearEnd},
                {"bGameAdStop", DataBase::bGameAdStop},         {"AdRewordOK", DataBase::AdRewordOK}};
}

Json openPopups(engine::Engine& engine) {
    Json names = Json::array();
    engine.forEachObject([&](engine::GameObject& o) {
        // A popup already queued for destruction still turns up in the walk, so it is left out
        // here to count as closed.
        if (o.getComponent<Brisel::Popup>() && !o.destroyQueued()) names.push_back(o.name());
    });
    return names;
}

// Every label a player can see now, in drawing order: active and not empty.
Json visibleTexts(engine::Engine& engine) {
    Json texts = Json::array();
    engine.forEachObject([&](engine::GameObject& o) {
        if (o.destroyQueued()) return;
        auto* text = o.getComponent<engine::Text>();
        // A label that is switched off or empty shows nothing, so it is skipped.
        if (!text || !text->enabled() || text->text().empty()) return;
        Json entry{{"object", o.name()}, {"text", text->text()}};
        // Several labels can share an object name; the parent's name helps to tell them apart.
        if (const engine::GameObject* parent = o.parent()) entry["parent"] = parent->name();
        texts.push_back(std::move(entry));
    });
    return texts;
}

// Finds inactive objects too. An empty result can mean an empty label, an object without a label,
// or no such object.
std::string labelOf(engine::Engine& engine, const char* name) {
    engine::GameObject* o = engine.find(name, true);
    auto* text = o ? o->getComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
}

}  // namespace

Json boardRowsJson(const PuzzleMain& stage) {
    Json rows = Json::array();
    // The top row comes first, as on screen, while y counts from the bottom. On a board of 9 rows,
    // y = 8 is entry 0 and y = 0 is entry 8.
    for (int y = stage.rowLength - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < stage.columnLength; ++x) {
            if (x) row += ' ';
            row += cellToken(stage, x, y);
        }
        rows.push_back(row);
    }
    return rows;
}

Json stageStateJson(engine::Engine& engine) {
    Json state{{"scene", engine.scenes().activeScene().name()}, {"level", DataBase::playLevel}};
    const PuzzleMain* stage = PuzzleMain::find(engine);
    // Without a stage these keys are missing altogether, so a script should test for them before
    // reading.
    if (stage) {
        state["GameFlg"] = gameLoopFlgName(stage->GameFlg);
        state["btnFlg"] = buttonFlgName(stage->btnFlg);
        state["EigoText"] = stage->EigoText;
        state["status"] = stage->StatusData ? statusJson(*stage->StatusData) : Json(nullptr);
        if (!stage->startError().empty()) state["startError"] = stage->startError();
        state["columns"] = stage->columnLength;
        state["rows"] = stage->rowLength;
        // Until the board is ready this is an empty array, though the columns and rows are
        // reported already.
        state["board"] = stage->boardReady() ? boardRowsJson(*stage) : Json::array();
        Json selection = Json::array();
        // The list can hold empty entries; they are skipped, so the selection may be shorter than
        // the list. The order is kept.
        for (const auto& b : stage->PuzzleDataList)
            if (b) selection.push_back(Json::array({b->X, b->Y}));
        state["selection"] = selection;
        state["ActiveBlockHeight"] = stage->ActiveBlockHeight;
        state["UnderArrowHeight"] = stage->UnderArrowHeight;
        state["DeathBlockHeight"] = stage->DeathBlockHeight;
        state["bTransWindowFlg"] = stage->bTransWindowFlg;
        state["Moves0AdFlg"] = stage->Moves0AdFlg;
    }
    // From here on nothing depends on the stage, so these keys are present in every scene.
    state["bGamePause"] = DataBase::bGamePause;
    state["flags"] = flagsJson();
    state["popups"] = openPopups(engine);
    state["CanWordText"] = labelOf(engine, "CanWordText");
    state["texts"] = visibleTexts(engine);
    return state;
}
