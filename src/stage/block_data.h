#pragma once
// BlockData: the behaviour on every board block (a letter or an animal). It
// keeps the block's kind, letter, cell and selection marks, shows the picture
// that matches them, and makes animal blocks blink now and then.
//
// Pictures (Sprites, from the block template): 0 letter block, 1 selected,
// 2 selected in a valid word, 4..41 animals by kind with the blinking picture
// at kind + 1.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/sprite.h"
#include "stage/animal_type.h"
#include "stage/block_type.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}  // namespace engine
class Liner;

class BlockData : public engine::Component {
public:
    std::vector<engine::Sprite> Sprites;
    AnimalType animalType{};
    BlockType blockType = BlockType::INVALID;
    std::string Alphabet;  // the letter shown; "neko1".."neko3" on animal blocks
    bool Selected = false;
    bool EigoFlg = false;  // selected, and the selection spells a valid word
    int32_t X = 0;
    int32_t Y = 0;
    float alpha = 1.0f;   // opacity while a rescued animal fades out
    bool death = false;   // the animal has reached the rescue row
    bool eyechange = false;
    std::chrono::system_clock::time_point datetimeStr{};  // wall-clock end of the blink

    static constexpr int kBlinkChance = 150;  // one frame in 150 starts a blink
    static constexpr std::chrono::milliseconds kBlinkLength{400};

    void setup(BlockType type, const std::string& alphabet, bool selected, int32_t x, int32_t y);
    void setAnimalInt(int32_t id);
    void TapBlock();
    void ChangeBlock(bool selected, bool eigoflg);

    // Parts of the block object, found on creation (null when the template lacks them).
    engine::SpriteRenderer* picture() const { return picture_.get(); }
    engine::WorldText* letter() const { return letter_.get(); }
    Liner* liner() const { return liner_.get(); }
    engine::GameObject* letterObject() const;

    // Shows Sprites[index]; an index outside the list is a content fault, logged once.
    void show(int index);
    // The rescue fade has begun (its first frame announced the rescue).
    bool rescueAnnounced = false;

protected:
    void awake() override;
    void update() override;

private:
    void setLetterText(const std::string& text);

    engine::Handle<engine::SpriteRenderer> picture_;
    engine::Handle<engine::WorldText> letter_;
    float letterSize_ = 1;  // the template's character size, for one letter
    engine::Handle<Liner> liner_;
};
