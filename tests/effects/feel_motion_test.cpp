// The taps' answers: a chosen block pops, a taken-back one drops, a refused
// press shakes, a locked level wobbles and shows why for a while. Each must
// move while it runs and give back exactly the place, scale and turn it took.
#include <algorithm>
#include <functional>
#include <ostream>

#include "effects/animal_flight.h"
#include "effects/block_burst.h"
#include "effects/block_feel.h"
#include "effects/nudge.h"
#include "effects_fixture.h"
#include "engine/ui/rect_transform.h"

namespace {

using effects_test::EffectsTest;

// A start may step the engine itself, so length is the time in seconds the last motion it began
// still needs, not the time since the first one.
struct MotionCase {
    const char* name;
    std::function<void(engine::GameObject&)> start;
    float length;
};

// gtest finds this by argument-dependent lookup when it prints a parameter; without it a failing
// case would show as a dump of raw bytes.
void PrintTo(const MotionCase& c, std::ostream* os) { *os << c.name; }

class FeelMotion : public EffectsTest, public ::testing::WithParamInterface<MotionCase> {};

// Both components sit on the one object in every case, so a motion of either must also leave the
// other at rest.
TEST_P(FeelMotion, MovesWhileRunningAndRestsExactlyWhereItStarted) {
    engine::GameObject& o = e.createObject("Block");
    o.addComponent<BlockFeel>();
    o.addComponent<Nudge>();
    // Place and scale differ from the defaults of zero and one, so a motion that ends by writing
    // defaults instead of the values it found fails here.
    o.transform().setLocalPosition({30, -40, 0});
    o.transform().setLocalScale({1.5f, 1.5f, 1});
    o.transform().setLocalRotation(0);

    // Starts only after the transform is set, since the values found at that moment are the ones
    // that must come back.
    GetParam().start(o);
    bool moved = false;
    // The cast drops a part frame and the + 2 makes up for it with a frame to settle: a length of
    // 0.25 s would run 15 + 2 = 17 frames.
    const int frames = static_cast<int>(GetParam().length * 60) + 2;
    for (int i = 0; i < frames; ++i) {
        e.step();
        const auto& t = o.transform();
        // Kept across frames, because the motion is over again by the time the loop ends. A motion
        // has to show in the x scale, the x position or the turn; one along y alone would not
        // count.
        moved = moved || t.localScale().x != 1.5f || t.localPosition().x != 30 || t.localRotation() != 0;
    }
    EXPECT_TRUE(moved);
    // Compared without tolerance: a small remainder would add up over repeated taps.
    EXPECT_EQ(o.transform().localScale(), (engine::Vec3{1.5f, 1.5f, 1}));
    EXPECT_EQ(o.transform().localPosition(), (engine::Vec3{30, -40, 0}));
    EXPECT_EQ(o.transform().localRotation(), 0);
    EXPECT_FALSE(o.getComponent<BlockFeel>()->moving());
    EXPECT_FALSE(o.getComponent<Nudge>()->moving());
}

// The last argument names each case after its name field, giving Motions/FeelMotion.<test>/Pop and
// so on. gtest needs these names to be unique and made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Motions, FeelMotion,
    ::testing::Values(
        MotionCase{"Pop", [](engine::GameObject& o) { o.getComponent<BlockFeel>()->pop(); }, BlockFeel::kPopLength},
        MotionCase{"DropBack", [](engine::GameObject& o) { o.getComponent<BlockFeel>()->dropBack(); },
                   BlockFeel::kDropLength},
        // a second tap while the first pop runs starts again from the resting scale
        MotionCase{"PopTwice",
                   [](engine::GameObject& o) {
                       // Two frames into the pop, dropBack takes over. If it took the scale of
                       // that moment as its rest, the block would not end at 1.5. The case runs
                       // for the drop's length, as the drop is the motion that finishes last.
                       auto* feel = o.getComponent<BlockFeel>();
                       feel->pop();
                       o.scene().engine().step();
                       o.scene().engine().step();
                       feel->dropBack();
                   },
                   BlockFeel::kDropLength},
        MotionCase{"Shake", [](engine::GameObject& o) { o.getComponent<Nudge>()->shake(); }, Nudge::kShakeLength},
        MotionCase{"WobbleTwice",
                   [](engine::GameObject& o) {
                       // The second wobble begins one frame into the first and must still come to
                       // rest at a turn of 0, not at the angle it interrupted.
                       auto* nudge = o.getComponent<Nudge>();
                       nudge->wobble();
                       o.scene().engine().step();
                       nudge->wobble();
                   },
                   Nudge::kWobbleLength}),
    [](const auto& instance) { return std::string(instance.param.name); });

// The hint is a separate object that starts inactive, so finding it active after one step proves
// that the wobble switched it on.
TEST_F(EffectsTest, AWobbleShowsItsHintForAWhileOnly) {
    engine::GameObject& lock = e.createObject("LockObj");
    engine::GameObject& hint = e.createObject("LockHint");
    hint.setActive(false);
    auto& nudge = lock.addComponent<Nudge>();
    nudge.hint = &hint;
    nudge.wobble();
    e.step();
    EXPECT_TRUE(hint.activeSelf());
    // Counts frames from after the first step, with two to spare for the truncated part frame and
    // the switching off.
    for (int i = 0; i < static_cast<int>(Nudge::kHintLength * 60) + 2; ++i) e.step();
    EXPECT_FALSE(hint.activeSelf());
}

// Two bursts overlap by all but one frame, so the second must add its chips to the first's rather
// than replace them.
TEST_F(EffectsTest, BreakingBlocksBurstIntoChipsThatAreAllGoneAfterTheirLife) {
    engine::GameObject& canvas = e.createObject("ScoreCanvas");
    auto& burst = canvas.addComponent<BlockBurst>();
    burst.burst({0, 1000});
    e.step();
    burst.burst({85, 1000});  // the next block of the word, while the first chips still fly
    EXPECT_EQ(burst.chipsAlive(), 2 * BlockBurst::kChips);
    // Chips are children of the object that carries the burst, so the child count shows whether
    // their objects really go away.
    EXPECT_EQ(canvas.childCount(), static_cast<std::size_t>(2 * BlockBurst::kChips));
    // Runs from the second burst, which is the younger, so both sets have outlived kLife when it
    // ends.
    for (int i = 0; i < static_cast<int>(BlockBurst::kLife * 60) + 3; ++i) e.step();
    EXPECT_EQ(burst.chipsAlive(), 0);
    // One more frame is allowed between a chip no longer being counted and its object leaving the
    // canvas.
    e.step();
    EXPECT_EQ(canvas.childCount(), 0u) << "no chip is left behind";
}

// Follows the flight in two stretches, first kHop seconds and then kFly seconds, and checks the
// counter's BlockFeel in each.
TEST_F(EffectsTest, ARescuedAnimalHopsFliesIntoItsCounterAndPopsIt) {
    engine::GameObject& canvas = e.createObject("ScoreCanvas");
    engine::GameObject& counter = e.createObject("AnimalItem1");
    counter.addComponent<BlockFeel>();
    auto& flight = canvas.addComponent<AnimalFlight>();
    flight.fly(engine::Sprite::solid(engine::Color::white()), {0, 700}, {-200, 1700}, 120, &counter);
    float highest = 0;
    // Truncated with no spare frames, so the loop stays within the hop and the counter must still
    // be at rest after it.
    for (int i = 0; i < static_cast<int>(AnimalFlight::kHop * 60); ++i) {
        e.step();
        // The flying picture is the canvas's only child; the guard covers frames in which it is
        // not there.
        if (canvas.childCount() > 0)
            highest = std::max(highest, engine::RectTransform::of(canvas.child(0)).anchoredPosition().y);
    }
    EXPECT_GT(highest, 700) << "it hops first";
    EXPECT_FALSE(counter.getComponent<BlockFeel>()->moving());
    bool popped = false;
    // The three extra frames cover the landing and the removal of the picture. The pop is
    // remembered as soon as it is seen, so it need not last until the loop ends.
    for (int i = 0; i < static_cast<int>(AnimalFlight::kFly * 60) + 3; ++i) {
        e.step();
        popped = popped || counter.getComponent<BlockFeel>()->moving();
    }
    EXPECT_TRUE(popped) << "the counter pops as it lands";
    EXPECT_EQ(flight.inTheAir(), 0);
    EXPECT_EQ(canvas.childCount(), 0u);
}

}  // namespace
