/*
 * Checks which world renderers are drawn, in what order, and at which pixels. Tests build a small
 * scene with the fixture's box helper, then either read the sorted list from
 * FrameRenderer::worldDrawOrder or draw a frame into a RecordingRenderDevice and inspect its
 * commands. Layer drawers are registered through static calls, apart from any one FrameRenderer,
 * so a test that adds them has to remove them by id.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/frame_renderer.h"
#include "engine/render/recording_render_device.h"
#include "engine/render/world_text.h"
#include "render_fixture.h"

namespace {

using engine::Color;
using engine::DrawCommand;

class DrawOrderTest : public RenderFixture {
protected:
    // Names of the sprites and texts drawn, in order (sprites by their object's name).
    std::vector<std::string> drawn() {
        std::vector<std::string> names;
        for (const engine::Renderer* r : engine::FrameRenderer::worldDrawOrder(e)) names.push_back(r->gameObject().name());
        return names;
    }
};

TEST_F(DrawOrderTest, StageSceneryLayersByDepth) {
    // As the stage places them: background far back, board at 0, glass line and ground in front.
    engine::GameObject& board = e.createObject("Board");
    // Created in a different order from the expected one, so only sorting by depth can pass:
    // larger z is farther away and drawn first, here 100, 0, -1, -2.
    box("Block", Color::white(), 0, 0, 0, 10, 10, &board);
    box("ImgGround", Color::white(), 0, -520, -2);
    box("BackPicture", Color::white(), 0, 160, 100);
    box("GlassLine", Color::white(), 0, -240, -1);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"BackPicture", "Block", "GlassLine", "ImgGround"}));
}

TEST_F(DrawOrderTest, SortingOrderFirstThenDepthThenHierarchy) {
    // Farthest back by depth, yet drawn last, because sorting order is compared before depth.
    auto& front = box("Front", Color::white(), 0, 0, 100);
    front.setSortingOrder(5);
    engine::GameObject& block = box("Block", Color::white(), 0, 0, 0).gameObject();
    // Block, Letter and Mask tie on sorting order and depth. The hierarchy decides, and a child
    // comes right after its parent and before the parent's next sibling.
    engine::GameObject& letter = block.createChild("Letter");
    letter.addComponent<engine::WorldText>("A");
    box("Mask", Color::white(), 0, 0, 0);
    box("Behind", Color::white(), 0, 0, 0).setSortingOrder(-1);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"Behind", "Block", "Letter", "Mask", "Front"}));
}

TEST_F(DrawOrderTest, InactiveDisabledAndTransparentDrawNothing) {
    box("Hidden", Color::white(), 0, 0, 0).gameObject().setActive(false);
    box("Off", Color::white(), 0, 0, 0).setEnabled(false);
    box("Clear", Color::white(), 0, 0, 0).setColor(Color{1, 1, 1, 0});
    box("Shown", Color::white(), 0, 0, 0);
    engine::RecordingRenderDevice device;
    engine::FrameRenderer frame(e, device);
    frame.drawFrame();
    // Counts sprites only, since a frame also records its clear and the camera's background.
    const auto sprites = std::count_if(device.commands().begin(), device.commands().end(),
                                       [](const DrawCommand& c) { return c.kind == DrawCommand::Kind::Sprite; });
    EXPECT_EQ(sprites, 1);
}

TEST_F(DrawOrderTest, FramePlacesSpritesThroughTheCameraAndLayersAroundTheWorld) {
    // At this size one world unit is one pixel, which keeps the expected rectangles simple.
    engine::SystemScreen::setSize({720, 1280});
    auto& s = box("Block", Color{1, 0, 0, 1}, 85, -200, 0, 84, 84);
    s.transform().setLocalScale({2, 1, 1});
    camera->setBackgroundColor(Color{0, 0, 1, 1});
    std::vector<std::string> order;
    // Negative layers run before the world and positive ones after it. The two drawers on layer 10
    // must run in the order they were added.
    const int before = engine::FrameRenderer::addLayerDrawer(-1, [&](engine::RenderDevice&, engine::Engine&) { order.push_back("back"); });
    const int canvas = engine::FrameRenderer::addLayerDrawer(10, [&](engine::RenderDevice& d, engine::Engine&) {
        order.push_back("canvas");
        d.fillRect({0, 0, 10, 10}, Color::white());
    });
    const int overlay = engine::FrameRenderer::addLayerDrawer(10, [&](engine::RenderDevice&, engine::Engine&) { order.push_back("overlay"); });

    engine::RecordingRenderDevice device({720, 1280});
    {
        // Drawing is tied to this object's lifetime: the first step draws because it exists, and
        // the step after the scope must add no commands.
        engine::FrameRenderer frame(e, device);
        e.step();  // drawn at the engine's draw stage
    }
    e.step();  // the frame renderer is gone: nothing more is drawn
    // The drawers capture this test's local list by reference, so they must be gone before it
    // returns.
    for (int id : {before, canvas, overlay}) engine::FrameRenderer::removeLayerDrawer(id);

    EXPECT_EQ(order, (std::vector<std::string>{"back", "canvas", "overlay"}));
    const auto& cmds = device.commands();
    ASSERT_EQ(cmds.size(), 4u);  // clear, camera background, sprite, canvas fill
    EXPECT_EQ(cmds[0].kind, DrawCommand::Kind::Clear);
    EXPECT_EQ(cmds[1].kind, DrawCommand::Kind::Fill);
    EXPECT_EQ(cmds[1].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(cmds[2].kind, DrawCommand::Kind::Sprite);
    // 84 x 84 units scaled 2 x 1, centred at (85, -200): 360 + 85 - 84, 640 + 200 - 42.
    EXPECT_EQ(cmds[2].rect, (engine::Rect{361, 798, 168, 84}));
    // The command carries the renderer's tint, which is still white. The red given to box belongs
    // to the sprite itself.
    EXPECT_EQ(cmds[2].color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(cmds[2].clip, (engine::Rect{0, 0, 720, 1280}));
    EXPECT_FALSE(cmds[3].clip.has_value());  // canvases draw unclipped
}

TEST_F(DrawOrderTest, WorldTextSizeFollowsFontSizeCharacterSizeAndScale) {
    engine::SystemScreen::setSize({720, 1280});
    engine::GameObject& letter = e.createObject("Letter");
    letter.transform().setLocalScale({0.1f, 0.1f, 1});
    letter.transform().setLocalPosition({0, 2, 0});
    auto& t = letter.addComponent<engine::WorldText>("Q");
    t.setFontSize(56);
    // The drawn size is the product of all three at one pixel per unit: 56 * 10 * 0.1 = 56.
    t.setCharacterSize(10);
    engine::RecordingRenderDevice device({720, 1280});
    engine::FrameRenderer(e, device).drawFrame();
    const auto& text = device.commands().back();
    ASSERT_EQ(text.kind, DrawCommand::Kind::Text);
    EXPECT_FLOAT_EQ(text.pixelSize, 56);
    // World y 2 is above the centre, so 640 - 2 = 638.
    EXPECT_EQ(text.rect, (engine::Rect{360, 638, 0, 0}));  // anchored at its position
}

}  // namespace
