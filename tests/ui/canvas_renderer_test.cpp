// What the canvases draw, and where on the screen.
#include "engine/render/recording_render_device.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using engine::DrawCommand;
using engine::Rect;
using engine::Vec2;
using engine::GameObject;
using engine::RectTransform;
using ui_test::UiTest;

class CanvasRendererTest : public UiTest {
protected:
    CanvasRendererTest() { engine::SystemScreen::setSize({540, 960}); }  // half the reference: 0.5 px a unit
    std::vector<DrawCommand> draw() {
        // Clearing the device first means the list returned holds the commands of this one draw.
        device.reset();
        engine::CanvasRenderer::draw(device, engine);
        return device.commands();
    }
    engine::RecordingRenderDevice device{{540, 960}};
};

TEST_F(CanvasRendererTest, GraphicsDrawInHierarchyOrderAtTheScreensScale) {
    auto& panel = image("Panel", {100, 200}, {400, 300});
    panel.setColor({1, 0, 0, 1});
    auto& label = rect("Label", {0, 0}, {400, 100}, &panel.gameObject()).gameObject().addComponent<engine::Text>("Level 3");
    label.setFontSize(60);
    auto& group = panel.gameObject().addComponent<engine::CanvasGroup>();
    group.setAlpha(0.5f);

    const auto commands = draw();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].kind, DrawCommand::Kind::Sprite);
    // At 0.5 px a unit the panel's centre is 100 * 0.5 right of and 200 * 0.5 above the screen's
    // centre, at (320, 380). Screen y runs downward, so going up is subtracted. Half of the 200 x
    // 150 size then gives the corner (220, 305).
    EXPECT_EQ(commands[0].rect, (Rect{270 + 50 - 100, 480 - 100 - 75, 200, 150}));
    EXPECT_EQ(commands[0].color, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(commands[1].kind, DrawCommand::Kind::Text);
    EXPECT_EQ(commands[1].text, "Level 3");
    EXPECT_FLOAT_EQ(commands[1].pixelSize, 30);
    // The label shares the panel's centre: 380 less half of its 50 px height is 355.
    EXPECT_EQ(commands[1].rect, (Rect{220, 305 + 50, 200, 50}));

    // A popup growing open: at half scale its picture and its text are half size.
    panel.transform().setLocalScale({0.5f, 0.5f, 1});
    const auto grown = draw();
    // Scaling works about the centre, which stays at (320, 380) while the size halves.
    EXPECT_EQ(grown[0].rect, (Rect{320 - 50, 380 - 37.5f, 100, 75}));
    EXPECT_FLOAT_EQ(grown[1].pixelSize, 15);
    panel.transform().setLocalScale({0, 0, 1});
    // At scale zero the label disappears along with the panel, so the list is empty rather than
    // full of rectangles without area.
    EXPECT_TRUE(draw().empty());
}

TEST_F(CanvasRendererTest, MasksClipTheirChildrenAndInvisibleGraphicsAreSkipped) {
    auto& view = image("Viewport", {0, 0}, {400, 200});
    view.gameObject().addComponent<engine::RectMask>();
    image("Row", {0, 0}, {400, 100}, &view.gameObject());
    auto& ghost = image("Ghost", {0, 0}, {10, 10});
    ghost.setAlpha(0);  // a raycast-only target
    const auto commands = draw();
    // Three images exist but only two are drawn, as the ghost's alpha is 0.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_FALSE(commands[0].clip.has_value());       // the viewport itself is not clipped
    ASSERT_TRUE(commands[1].clip.has_value());
    // The clip is the viewport's rectangle, 200 x 100 px about (270, 480), and not the row's own,
    // which is only 50 px high.
    EXPECT_EQ(*commands[1].clip, (Rect{170, 430, 200, 100}));
}
