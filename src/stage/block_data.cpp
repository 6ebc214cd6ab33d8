/*
 * Runs a single board block. awake looks up the block's parts, setup gives it a type, letter and
 * cell, and later calls change its selection marks and its picture through show. An animal block
 * also needs setAnimalInt after setup, because update works out both blink pictures from
 * animalType.
 */
#include "stage/block_data.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "stage/liner.h"

void BlockData::awake() {
    picture_ = getComponent<engine::SpriteRenderer>();
    letter_ = gameObject().getComponentInChildren<engine::WorldText>(true);
    // Read once, before any text shrinks the letter: setLetterText scales from this size each
    // time, so shrinking never adds up.
    if (auto* t = letter_.get()) letterSize_ = t->characterSize();
    liner_ = getComponent<Liner>();
}

engine::GameObject* BlockData::letterObject() const {
    auto* text = letter_.get();
    return text ? &text->gameObject() : nullptr;
}

void BlockData::show(int index) {
    auto* renderer = picture_.get();
    if (!renderer) return;
    if (index < 0 || index >= static_cast<int>(Sprites.size())) {
        // Static, so it is shared by all blocks: only the first bad index of any block is logged.
        static bool reported = false;
        if (!reported) {
            reported = true;
            engine::Log::error("block picture " + std::to_string(index) + " is not in the block's " +
                               std::to_string(Sprites.size()) + " pictures");
        }
        return;
    }
    renderer->setSprite(Sprites[static_cast<size_t>(index)]);
}

void BlockData::setLetterText(const std::string& text) {
    auto* t = letter_.get();
    if (!t) return;
    t->setText(text);
    // A text of several letters ("QU") shrinks to stay inside the block.
    size_t characters = 0;
    // Counts UTF-8 characters by skipping continuation bytes (binary 10xxxxxx), so an accented
    // letter of two bytes counts as one.
    for (char c : text) characters += (c & 0xC0) != 0x80;
    // Two characters get 1.5 / 2 = 0.75 of the full size, three get 0.5. An empty text keeps the
    // full size.
    t->setCharacterSize(characters > 1 ? letterSize_ * 1.5f / static_cast<float>(characters) : letterSize_);
}

void BlockData::setup(BlockType type, const std::string& alphabet, bool selected, int32_t x, int32_t y) {
    blockType = type;
    Alphabet = alphabet;
    Selected = selected;
    X = x;
    Y = y;
    EigoFlg = false;
    if (type == BlockType::Animal) {
        // A first picture only; setAnimalInt replaces it with the real kind's.
        show(4);
        setLetterText("");
    } else if (type == BlockType::ALPHABET) {
        show(0);
        setLetterText(alphabet);
    }
}

void BlockData::setAnimalInt(int32_t id) {
    show(id);
    animalType = static_cast<AnimalType>(id);
}

void BlockData::TapBlock() {
    if (Selected) return;
    Selected = true;
    if (blockType == BlockType::ALPHABET) show(1);
}

// Does not look at blockType and shows pictures 0 to 2, so it suits letter blocks only. The pair
// selected = false, eigoflg = true changes nothing.
void BlockData::ChangeBlock(bool selected, bool eigoflg) {
    if (selected && eigoflg) {
        Selected = true;
        EigoFlg = true;
        show(2);
    } else if (selected) {
        Selected = true;
        EigoFlg = false;
        show(1);
    } else if (!eigoflg) {
        Selected = false;
        EigoFlg = false;
        show(0);
    }
}

void BlockData::update() {
    if (blockType != BlockType::Animal) return;
    auto& e = engine();
    const int kind = static_cast<int>(animalType);
    // The number is drawn before eyechange is tested, so an animal uses one draw each frame even
    // during a blink; swapping the two tests would change the random sequence.
    if (e.random().between(0, kBlinkChance - 1) == 0 && !eyechange) {
        show(kind + 1);
        eyechange = true;
        datetimeStr = e.clock().now() + kBlinkLength;
    }
    if (eyechange && e.clock().now() > datetimeStr) {
        show(kind);
        eyechange = false;
    }
}
