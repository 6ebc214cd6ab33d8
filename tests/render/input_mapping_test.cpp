// SDL events to the engine's pointer and keyboard queue.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/sdl_input.h"

namespace {

// A 540 x 960 window on a 2x display, resized to 640 points wide: 50-point bars.
const engine::PointerMap kMap{{640, 960}, {1280, 1920}, {100, 0, 1080, 1920}};

TEST(PointerMap, ConvertsWindowPointsToLetterboxedDrawablePixels) {
    const engine::Vec2 p = kMap.toScreen({50, 0});
    EXPECT_EQ(p, (engine::Vec2{0, 0}));
    // Points are first scaled by 1280 / 640 = 2, then the left bar is taken off: 320 * 2 - 100 =
    // 540 and 480 * 2 = 960. A default map leaves points unchanged.
    EXPECT_EQ(kMap.toScreen({320, 480}), (engine::Vec2{540, 960}));
    EXPECT_EQ(engine::PointerMap{}.toScreen({12, 34}), (engine::Vec2{12, 34}));
}

SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    // SDL_Event is a union, so it is zeroed first and then only the members of the matching event
    // kind are filled in.
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    // SDL gives touch positions as fractions from 0 to 1, not in window points as for the mouse.
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

class InputMappingTest : public ::testing::Test {
protected:
    engine::Engine e;
    // Remembers between calls which finger is the pointer, so each test starts with its own.
    engine::SdlInput input;
};

TEST_F(InputMappingTest, MouseClickIsOneTapAtTheScreenPosition) {
    // feed returns whether the event was taken. What it takes is queued, and the next step turns
    // it into that frame's input.
    EXPECT_TRUE(input.feed(e.input(), mouse(SDL_MOUSEBUTTONDOWN, 320, 480), kMap));
    EXPECT_FALSE(input.feed(e.input(), mouse(SDL_MOUSEBUTTONDOWN, 320, 480, 0, SDL_BUTTON_RIGHT), kMap));
    e.step();
    EXPECT_TRUE(e.input().pressedThisFrame());
    EXPECT_EQ(e.input().position(), (engine::Vec2{540, 960}));
    input.feed(e.input(), mouse(SDL_MOUSEBUTTONUP, 320, 480), kMap);
    e.step();
    EXPECT_TRUE(e.input().releasedThisFrame());
    EXPECT_FALSE(e.input().held());
}

TEST_F(InputMappingTest, FirstFingerIsThePointerAndTouchMiceAreSkipped) {
    EXPECT_TRUE(input.feed(e.input(), finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), kMap));
    EXPECT_FALSE(input.feed(e.input(), finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), kMap));  // a second finger
    // SDL can also report a touch as a mouse event with this id. Taking both would count one touch
    // twice.
    EXPECT_FALSE(input.feed(e.input(), mouse(SDL_MOUSEBUTTONDOWN, 320, 240, SDL_TOUCH_MOUSEID), kMap));
    e.step();
    EXPECT_TRUE(e.input().pressedThisFrame());
    EXPECT_EQ(e.input().position(), (engine::Vec2{540, 480}));
    // Lifting a finger that is not the pointer must not release it; only finger 7 can do that.
    EXPECT_FALSE(input.feed(e.input(), finger(SDL_FINGERUP, 8, 0.9f, 0.9f), kMap));
    EXPECT_TRUE(input.feed(e.input(), finger(SDL_FINGERUP, 7, 0.5f, 0.25f), kMap));
    // Once the first finger is up, the next touch is the pointer.
    EXPECT_TRUE(input.feed(e.input(), finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f), kMap));
}

// SDL's renderer reports touches in fractions of its viewport, the letterboxed
// picture: a quarter across is a quarter of the picture, bars left out.
TEST_F(InputMappingTest, FingerPositionsAreFractionsOfThePicture) {
    // Expected: 0.25 * 1080 = 270 and 0.75 * 1920 = 1440, with no bar width added or removed.
    input.feed(e.input(), finger(SDL_FINGERDOWN, 3, 0.25f, 0.75f), kMap);
    e.step();
    EXPECT_EQ(e.input().position(), (engine::Vec2{270, 1440}));
}

TEST_F(InputMappingTest, LettersAndEditingKeysGoToTheKeyboardQueue) {
    // SDL's letter keycodes are lower case, while the queue is expected to hold capitals.
    for (SDL_Keycode k : {SDLK_c, SDLK_a, SDLK_t, SDLK_BACKSPACE, SDLK_RETURN, SDLK_ESCAPE}) input.feed(e.input(), key(k), kMap);
    EXPECT_FALSE(input.feed(e.input(), key(SDLK_a, true), kMap));  // key repeat
    EXPECT_FALSE(input.feed(e.input(), key(SDLK_1), kMap));
    e.step();
    using engine::Key;
    using engine::KeyEvent;
    // One step delivers all six keys in the order they were fed, and the two refused ones leave no
    // entry.
    EXPECT_EQ(e.input().keysThisFrame(),
              (std::vector<KeyEvent>{{Key::Letter, 'C'}, {Key::Letter, 'A'}, {Key::Letter, 'T'}, {Key::Backspace, 0},
                                     {Key::Enter, 0}, {Key::Escape, 0}}));
}

}  // namespace
