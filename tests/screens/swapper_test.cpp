// The colour and sprite swappers start "swapped": the first swap shows the
// disabled look, and each swap after it alternates.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "popups/color_swapper.h"
#include "popups/sprite_swapper.h"

namespace {

using Brisel::ColorSwapper;
using Brisel::SpriteSwapper;

TEST(Swappers, FirstSwapShowsTheDisabledLookThenAlternates) {
    engine::Engine e;
    const engine::Color on{0, 1, 0, 1}, off{0.5f, 0.5f, 0.5f, 1};
    const engine::Sprite onSprite = engine::Sprite::solid(on), offSprite = engine::Sprite::solid(off);

    auto& tinted = e.createObject("Tinted");
    auto& image = tinted.addComponent<engine::Image>();
    // The swapper is given no image: it recolours the Image on its own object, as the sprite
    // swapper below changes the sprite of its neighbour.
    auto& colors = tinted.addComponent<ColorSwapper>();
    colors.enabledColor = on;
    colors.disabledColor = off;

    auto& pictured = e.createObject("Pictured");
    auto& picture = pictured.addComponent<engine::Image>(onSprite);
    auto& sprites = pictured.addComponent<SpriteSwapper>();
    sprites.enabledSprite = onSprite;
    sprites.disabledSprite = offSprite;

    // m_swapped is true exactly while the enabled look is due. It starts true, so the first swap
    // makes it false and applies the disabled look, the second restores the enabled one, and the
    // third shows that the cycle goes on.
    for (const bool disabled : {true, false, true}) {
        colors.SwapColor();
        sprites.SwapSprite();
        EXPECT_EQ(colors.m_swapped, !disabled);
        EXPECT_EQ(image.color(), disabled ? off : on);
        EXPECT_EQ(sprites.m_swapped, !disabled);
        EXPECT_EQ(picture.sprite(), disabled ? offSprite : onSprite);
    }
}

}  // namespace
