#pragma once
// The word book scene "WordBookScenePortrait", as data.
//
// Objects (on "Canvas", 1080 x 1920, centre origin, y up):
//   "Background", "Title"
//   "BackButton"      a SceneTransition to the level select
//   "HomeButton"      a SceneTransition to the home screen
//   "WordCountText"   the number of words (with its caption "WordCountCaption")
//   "UnreadToggle"    a Toggle: list unread words only (caption "UnreadCaption")
//   "ScrollView"      a vertical ScrollRect, clipped; its child "Content" stacks
//                     the rows with a VerticalLayoutGroup
//   "WordBook"        WordBookController, wired to all of the above
// and "BackgroundMusic" (the run's music player keeps playing through here).
//
// Templates:
//   "WordBookCell"  one row, 960 x 180: the row picture, a Button that opens
//                   the word, CellItem; children "EngWordText", "DateText", "Badge"
//   "TransPopup"    see scenes/trans_popup_template.h (registered there)
#include "state/well_known_names.h"
namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace word_book_scene {

inline constexpr const char* kSceneName = names::kWordBookScene;
inline constexpr const char* kCellTemplate = "WordBookCell";

// Fills an empty scene with the word book's objects.
void buildWordBookScene(engine::Scene& scene);
// The row template; the translation popup when none is registered yet (idempotent).
void registerWordBookTemplates(engine::Engine& engine);

}  // namespace word_book_scene
