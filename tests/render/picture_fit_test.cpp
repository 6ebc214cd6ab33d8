// Pictures drawn into boxes of another shape than their own, and world sprites
// scaled differently across and up: each must cover exactly the box it is given.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/system_screen.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/recording_render_device.h"
#include "engine/render/sdl_offscreen.h"
#include "engine/render/sprites.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "render_fixture.h"
#include "support/test_folder.h"

namespace {

using engine::Color;
using engine::Rect;

const Color kBlue{0, 0, 1, 1};
const Color kRed{1, 0, 0, 1};

// A 60 x 70 picture (the popup panel's 6:7) that is red to its very edges.
engine::Sprite redPanel() {
    const auto folder = test_support::ownFolder("picture_fit");
    const auto file = folder / "red_panel.svg";
    std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" height=\"70\" viewBox=\"0 0 60 70\">"
                           "<rect x=\"0\" y=\"0\" width=\"60\" height=\"70\" fill=\"#ff0000\"/></svg>\n";
    auto p = std::make_shared<engine::Picture>();
    p->id = engine::Picture::nextId();
    p->kind = engine::Picture::Kind::Svg;
    p->path = "Test/red_panel";
    p->file = file;
    p->width = 60;
    p->height = 70;
    return engine::Sprite(std::move(p));
}

// Red inside `box` (two pixels in from each edge), blue just outside it.
void expectFills(engine::SdlOffscreen& picture, const Rect& box) {
    const int x0 = static_cast<int>(box.x), y0 = static_cast<int>(box.y);
    const int x1 = static_cast<int>(box.right()), y1 = static_cast<int>(box.bottom());
    const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    for (auto [x, y] : {std::pair{x0 + 2, cy}, {x1 - 3, cy}, {cx, y0 + 2}, {cx, y1 - 3}, {x1 - 3, y1 - 3}})
        EXPECT_TRUE(colorNear(picture.pixel(x, y), kRed)) << "inside at " << x << ", " << y;
    for (auto [x, y] : {std::pair{x0 - 3, cy}, {x1 + 2, cy}, {cx, y0 - 3}, {cx, y1 + 2}})
        EXPECT_TRUE(colorNear(picture.pixel(x, y), kBlue)) << "outside at " << x << ", " << y;
}

TEST(PictureFitTest, AStretchedPictureFillsItsWholeBoxWhicheverRasterItUses) {
    engine::Log::setEcho(false);
    engine::SdlOffscreen picture{540, 960};
    ASSERT_TRUE(picture.ok());
    const engine::Sprite panel = redPanel();
    const Rect wide{40, 100, 450, 350};  // 900 x 700 on the reference screen: wider than 6:7
    const Rect tall{100, 500, 120, 400};
    // First sight, another size first (a scaled step raster), the same size held (an exact raster).
    struct Frame {
        Rect box;
        const char* what;
    };
    for (const Frame& f : std::vector<Frame>{{wide, "first sight"}, {tall, "tall"}, {wide, "wide again"},
                                              {wide, "wide held"}, {tall, "tall again"}, {tall, "tall held"}}) {
        SCOPED_TRACE(f.what);
        picture.device().clear(kBlue);
        engine::SpriteDraw d;
        d.sprite = &panel;
        d.dest = f.box;
        picture.device().drawSprite(d);
        expectFills(picture, f.box);
    }
}

class WorldSpriteScaleTest : public RenderFixture {};

TEST_F(WorldSpriteScaleTest, UnequalScalesSizeEachSideAndCentreOnThePivot) {
    // 0.75 px a world unit on 540 x 960, world origin at (270, 480).
    struct Case {
        float sx, sy;
    };
    const engine::Sprite panel = redPanel();
    auto& sprite = e.createObject("Panel").addComponent<engine::SpriteRenderer>(panel);
    camera->setBackgroundColor(kBlue);
    engine::SdlOffscreen picture{540, 960};
    ASSERT_TRUE(picture.ok());
    for (const Case c : {Case{1.5f, 0.5f}, Case{0.5f, 2.0f}, Case{-2.0f, 1.0f}, Case{3.0f, 3.0f}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.sx << " x " << c.sy);
        sprite.transform().setLocalScale({c.sx, c.sy, 1});
        const float w = 60 * std::fabs(c.sx) * 0.75f, h = 70 * std::fabs(c.sy) * 0.75f;
        const Rect expected{270 - w / 2, 480 - h / 2, w, h};

        engine::RecordingRenderDevice recorder{{540, 960}};
        engine::FrameRenderer(e, recorder).drawFrame();
        const auto& commands = recorder.commands();
        ASSERT_FALSE(commands.empty());
        const engine::DrawCommand& drawn = commands.back();  // after the clear and the camera's background
        ASSERT_EQ(drawn.kind, engine::DrawCommand::Kind::Sprite);
        EXPECT_FLOAT_EQ(drawn.rect.x, expected.x);
        EXPECT_FLOAT_EQ(drawn.rect.y, expected.y);
        EXPECT_FLOAT_EQ(drawn.rect.w, expected.w);
        EXPECT_FLOAT_EQ(drawn.rect.h, expected.h);

        engine::FrameRenderer(e, picture.device()).drawFrame();
        expectFills(picture, expected);
    }
}

class ImageFitTest : public ::testing::Test {
protected:
    ImageFitTest() {
        engine::Log::setEcho(false);
        engine::SystemScreen::setSize({540, 960});  // half the reference: 0.5 px a canvas unit
        engine::Sprites::clear();
        canvasObject = &e.createObject("Canvas");
        canvasObject->addComponent<engine::Canvas>();
        engine::GameObject& o = e.createObject("Panel", canvasObject);
        auto& r = engine::RectTransform::of(o);
        r.setSizeDelta({900, 700});
        r.setAnchoredPosition({0, 0});
        image = &o.addComponent<engine::Image>(engine::Sprites::get("UI/popup_panel"));
    }
    ~ImageFitTest() override { engine::SystemScreen::reset(); }
    engine::Engine e{{.frameSeconds = 1.0 / 60, .seed = 1}};
    engine::GameObject* canvasObject = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(ImageFitTest, PreserveAspectChoosesBetweenStretchingAndCentringTheFittedPicture) {
    ASSERT_FALSE(image->sprite().missing());
    struct Case {
        bool preserve;
        Rect expected;  // 900 x 700 units at 0.5 px, centred on (270, 480); the panel is 6:7
    };
    for (const Case c : {Case{false, {45, 305, 450, 350}}, Case{true, {270 - 150, 305, 300, 350}}}) {
        SCOPED_TRACE(c.preserve ? "preserving the aspect" : "stretched");
        image->setPreserveAspect(c.preserve);
        engine::RecordingRenderDevice recorder{{540, 960}};
        engine::CanvasRenderer::draw(recorder, e);
        ASSERT_EQ(recorder.commands().size(), 1u);
        EXPECT_EQ(recorder.commands()[0].rect, c.expected);

        // And on screen, after the picture was drawn at another size: no narrow copy at the top-left.
        engine::SdlOffscreen picture{540, 960};
        ASSERT_TRUE(picture.ok());
        image->rectTransform().setSizeDelta({300, 350});
        picture.device().clear(kBlue);
        engine::CanvasRenderer::draw(picture.device(), e);
        image->rectTransform().setSizeDelta({900, 700});
        for (int frame = 0; frame < 2; ++frame) {
            picture.device().clear(kBlue);
            engine::CanvasRenderer::draw(picture.device(), e);
            const Rect& r = c.expected;
            // The panel's body (not its rounded corners or rim) reaches both sides of its box.
            const int cy = static_cast<int>(r.y + r.h / 2);
            EXPECT_FALSE(colorNear(picture.pixel(static_cast<int>(r.x) + 12, cy), kBlue)) << "left, frame " << frame;
            EXPECT_FALSE(colorNear(picture.pixel(static_cast<int>(r.right()) - 12, cy), kBlue)) << "right, frame " << frame;
            EXPECT_TRUE(colorNear(picture.pixel(static_cast<int>(r.x) - 3, cy), kBlue)) << "left of it, frame " << frame;
            EXPECT_TRUE(colorNear(picture.pixel(static_cast<int>(r.right()) + 2, cy), kBlue)) << "right of it, frame " << frame;
        }
    }
}

}  // namespace
