// The stage's templates: block, mask tile and the two floating texts.
#include <cstdio>

#include "effects/block_feel.h"
#include "effects/eigo_word_controller.h"
#include "effects/score_liner.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprites.h"
#include "engine/render/world_text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/game_scene.h"
#include "scenes/how_to_play_popup.h"
#include "scenes/scene_kit.h"
#include "scenes/stage_popups.h"
#include "scenes/trans_popup_template.h"
#include "stage/block_data.h"
#include "stage/liner.h"
#include "stage/mask_tile.h"
#include "state/texts.h"

namespace game_scene {

namespace {

// "Animals/animal_08": two digits of the kind.
std::string animalPath(int kind) {
    // The buffer holds the longest result with room to spare: kind 4 is padded to
    // "Animals/animal_04", 17 characters plus the terminator. snprintf would cut an overlong name
    // short instead of writing past the end.
    char path[32];
    std::snprintf(path, sizeof path, "Animals/animal_%02d", kind);
    return path;
}

engine::GameObject& buildBlock(engine::Scene& scene) {
    engine::GameObject& root = scene.createObject(kBlockTemplate);
    root.setTag("Block");
    std::vector<engine::Sprite> pictures = blockSprites();
    // Slot 0 has to be read before the next line moves the vector into BlockData. With the two
    // lines swapped, this would index a vector that has already given its contents away.
    root.addComponent<engine::SpriteRenderer>(pictures[0]);
    root.addComponent<BlockData>().Sprites = std::move(pictures);
    root.addComponent<engine::AudioSource>(engine::AudioClips::get(kTapSound));
    root.addComponent<engine::BoxCollider2D>(engine::Vec2{kColliderSize, kColliderSize});
    root.addComponent<Liner>();
    root.addComponent<BlockFeel>();

    engine::GameObject& letter = root.createChild("Letter");
    letter.transform().setLocalPosition({0, 2, 0});  // the block's face sits 2 units above its centre
    letter.transform().setLocalScale({0.1f, 0.1f, 1});
    auto& text = letter.addComponent<engine::WorldText>();
    text.setFontSize(kLetterFontSize);
    text.setCharacterSize(kLetterCharacterSize);
    text.setColor(scene_kit::kCocoa);
    letter.addComponent<EigoWordController>();
    return root;
}

engine::GameObject& buildMask(engine::Scene& scene) {
    engine::GameObject& root = scene.createObject(kMaskTemplate);
    scene_kit::sprite(root, "Block/mask");
    root.addComponent<MaskTile>();
    root.addComponent<Liner>();
    return root;
}

// Builds the common shape of a floating text: one object with a sized rect, a Text and a
// ScoreLiner. The name passed in becomes the object's name, and the caller gives the template's
// own name for it.
engine::GameObject& floatingText(engine::Scene& scene, const char* name, std::string text, engine::Vec2 size,
                                 int fontSize, engine::Color color) {
    engine::GameObject& root = scene.createObject(name);
    engine::RectTransform::of(root).setSizeDelta(size);
    auto& label = root.addComponent<engine::Text>(std::move(text));
    label.setFontSize(fontSize);
    label.setColor(color);
    // Without wrapping, a text wider than the box stays on one line instead of breaking into a
    // second.
    label.setWrap(false);
    root.addComponent<ScoreLiner>();
    return root;
}

// The clear banner: the ribbon picture, lettered "CLEAR!", bursting in over
// the board. The label keeps the banner's words for the automation seam; the
// picture draws them, so the label itself stays transparent.
engine::GameObject& clearBanner(engine::Scene& scene) {
    engine::GameObject& root = scene.createObject(kGameClearTemplate);
    engine::RectTransform::of(root).setSizeDelta({900, 300});
    // Picture and label each have their raycast target switched off, because either one left on
    // would catch presses meant for what lies under the banner.
    root.addComponent<engine::Image>(engine::Sprites::get("UI/clear_banner")).setRaycastTarget(false);
    auto& label = root.addComponent<engine::Text>(texts::get(TextId::Clear));
    label.setFontSize(120);
    label.setWrap(false);
    // The fourth byte is alpha, and 0 hides the pink label. Anything that raises it would draw the
    // words a second time over the lettered picture.
    label.setColor(engine::Color::bytes(0xFF, 0x5C, 0x8A, 0));
    label.setRaycastTarget(false);
    root.addComponent<ScoreLiner>();
    return root;
}

}  // namespace

std::vector<engine::Sprite> blockSprites() {
    std::vector<engine::Sprite> pictures;
    // 4 fixed slots plus 19 animal kinds (4 to 40 in steps of 2) with 2 pictures each make 42.
    pictures.reserve(42);
    const engine::Sprite normal = engine::Sprites::get("Block/block_normal");
    pictures.push_back(normal);
    pictures.push_back(engine::Sprites::get("Block/block_selected"));
    pictures.push_back(engine::Sprites::get("Block/block_word"));
    pictures.push_back(normal);  // slot 3: no state shows it
    // The kind number doubles as the slot index. The vector holds 4 entries when the loop starts,
    // so kind 4 lands in slots 4 and 5, and kind 40 in slots 40 and 41. One more or one fewer
    // entry pushed above would shift every animal to the wrong slot.
    for (int kind = 4; kind <= 40; kind += 2) {
        std::string path = animalPath(kind);
        pictures.push_back(engine::Sprites::get(path));
        path.append("_blink");
        pictures.push_back(engine::Sprites::get(path));
    }
    return pictures;
}

void registerGameTemplates(engine::Engine& engine) {
    auto& templates = engine.templates();
    templates.add(kBlockTemplate, buildBlock);
    templates.add(kMaskTemplate, buildMask);
    // floatingText needs more than a scene, so this lambda fills in the rest: an empty starting
    // text, a box of 1000 x 110 and font size 72.
    templates.add(kScoreTemplate, [](engine::Scene& s) -> engine::GameObject& {
        return floatingText(s, kScoreTemplate, "", {1000, 110}, 72, engine::Color::bytes(0xE8, 0x55, 0x3E));
    });
    templates.add(kGameClearTemplate, clearBanner);
    registerStagePopupTemplates(engine);
    // the stage's own copies of the how-to-play and translation popups
    if (!engine.templates().contains(kHowToPlayPopup)) registerHowToPlayTemplate(engine);
    // The check keeps a popup template that is already registered under this name, whereas the
    // four stage templates at the top are added on each call without one.
    if (!engine.templates().contains(kTransPopup)) trans_popup::registerTransPopupTemplate(engine);
}

}  // namespace game_scene
