// The background-music player: one player across scene loads, the track by
// scene with its fades, the fades themselves over game time, and the stop
// while a full-screen ad holds the game.
#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/random.h"
#include "music_fixture.h"

namespace music_test {
namespace {

using Fade = BackgroundMusic::Fade;

// One frame's reading, taken after the step. Collecting readings first lets a test find the frame
// where the track changes and then judge the volumes on either side of it.
struct Sample {
    float volume;
    std::string track;
    bool playing;
};

// The tests here set the stored switches before the first scene load, since the player reads them
// when it is created, and then move the world by scene loads and whole frames.
class MusicPlayerTest : public MusicTest {
protected:
    // Frame by frame for `s` seconds: what the player's source does.
    std::vector<Sample> sample(double s) {
        std::vector<Sample> out;
        // Adding 0.5 rounds to the nearest frame count, so 3.0 s gives 180 steps even if the
        // division lands just below 180.
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) {
            world->e.step();
            out.push_back({world->source().volume(), world->track(), world->source().isPlaying()});
        }
        return out;
    }
    // Compares neighbours within the half-open range from..to, so the sample at `to` is left out.
    // Equal neighbours pass, which allows a volume that rests at 0, and a range of fewer than two
    // samples passes as well.
    static bool nonIncreasing(const std::vector<Sample>& s, std::size_t from, std::size_t to) {
        for (std::size_t i = from + 1; i < to; ++i)
            if (s[i].volume > s[i - 1].volume) return false;
        return true;
    }
    // The first pair compared is from and from + 1. Starting at the frame of a track change
    // therefore judges the new track's fade-in alone.
    static bool nonDecreasing(const std::vector<Sample>& s, std::size_t from, std::size_t to) {
        for (std::size_t i = from + 1; i < to; ++i)
            if (s[i].volume < s[i - 1].volume) return false;
        return true;
    }
    // Returns s.size() when the track never changes, so callers assert that the result is below
    // the size before they index with it.
    static std::size_t firstWithTrackOtherThan(const std::vector<Sample>& s, const std::string& track) {
        return static_cast<std::size_t>(
            std::find_if(s.begin(), s.end(), [&](const Sample& x) { return x.track != track; }) - s.begin());
    }
    // Home, then the level select, then the game scene, where the game track has faded in.
    void intoGame() {
        world->go(kHome);
        world->go(kLevel);
        world->go(kGame);
        // Long enough for the one-second fade-out of the home track and the one-second fade-in of
        // the game track, with about half a second to spare.
        world->seconds(2.5);
    }
    static bool isGameTrack(const std::string& track) {
        return std::find(BackgroundMusic::kGameTracks.begin(), BackgroundMusic::kGameTracks.end(), track) !=
               BackgroundMusic::kGameTracks.end();
    }
};

int countPlayers(engine::Engine& e) {
    int n = 0;
    // Counts objects by name and not by component, so a duplicate that dropped its player
    // component but stayed in the scene would still be counted.
    e.forEachObject([&](engine::GameObject& o) { n += o.name() == "BackgroundMusic"; }, false);
    return n;
}

TEST_F(MusicPlayerTest, OnlyTheFirstPlayerLivesAndSurvivesEveryLoad) {
    switchesOn();
    world->go(kHome);
    BackgroundMusic* first = BackgroundMusic::Instance.get();
    ASSERT_NE(first, nullptr);
    // Each of these scenes creates its own "BackgroundMusic" on load, so every step offers a rival
    // to the first player. The game scene comes up twice, the second time straight after a scene
    // the player does not know.
    for (const char* scene : {kLevel, kGame, kOther, kGame, kHome}) {
        world->go(scene);
        EXPECT_EQ(BackgroundMusic::Instance.get(), first) << scene;
        EXPECT_EQ(countPlayers(world->e), 1) << scene;  // the scene's own copy removed itself
        EXPECT_EQ(&first->gameObject().scene(), &world->e.scenes().survivors()) << scene;
        EXPECT_TRUE(engine::Log::contains(std::string("scene:") + scene)) << scene;
    }
    EXPECT_TRUE(world->source().isPlaying());
}

TEST_F(MusicPlayerTest, CreationSetsVolumesFromTheStoredSwitches) {
    struct Case {
        int music, sound;  // -1: not stored
        float volume, listener;
    };
    // With nothing stored both volumes are 1. The other two cases turn off one switch each, to
    // show that music acts on the source alone and sound on the listener alone.
    for (const Case c : {Case{-1, -1, 1, 1}, Case{0, 1, 0, 1}, Case{1, 0, 1, 0}}) {
        store().deleteAll();
        if (c.music >= 0) store().setInt("music_on", c.music);
        if (c.sound >= 0) store().setInt("sound_on", c.sound);
        // The volumes are set at creation, so each case needs a new world built after its keys are
        // stored.
        fresh().go(kHome);
        EXPECT_EQ(world->source().volume(), c.volume) << c.music << "," << c.sound;
        EXPECT_EQ(engine::AudioListener::volume(), c.listener) << c.music << "," << c.sound;
        EXPECT_TRUE(world->source().ignoreListenerVolume());
        EXPECT_EQ(world->music().last_scene_name, kHome);
    }
    EXPECT_TRUE(engine::Log::contains("scene:HomeScenePortrait"));
}

TEST_F(MusicPlayerTest, EnteringTheGameFadesOutThenFadesARandomGameTrackInToHalf) {
    switchesOn();
    world->go(kHome);
    world->go(kLevel);
    // Longer than a one-second fade, so a fade wrongly started by the level select would have
    // shown in the volume by now.
    world->seconds(1.5);
    EXPECT_EQ(world->track(), kHomeTrack);  // the home music goes on in the level select
    EXPECT_EQ(world->source().volume(), 1.0f);
    engine::Log::clear();
    world->go(kGame);
    EXPECT_TRUE(engine::Log::contains("test"));
    const auto s = sample(3.0);
    const std::size_t change = firstWithTrackOtherThan(s, kHomeTrack);
    ASSERT_LT(change, s.size());
    // The index times the frame length is the time of the change: frame 60 is 1.0 s. The tolerance
    // of 0.1 s is six frames and covers the steps that go() ran before sampling began.
    EXPECT_NEAR(change * kFrame, 1.0, 0.1);  // a one-second fade-out first
    // The old track has to reach exact silence before the clip is swapped, or the change would be
    // heard as a cut.
    EXPECT_EQ(s[change - 1].volume, 0);
    EXPECT_TRUE(nonIncreasing(s, 0, change));
    EXPECT_TRUE(isGameTrack(s[change].track));
    EXPECT_TRUE(nonDecreasing(s, change, s.size()));
    EXPECT_EQ(s.back().volume, 0.5f);
    EXPECT_TRUE(s.back().playing);
    EXPECT_FALSE(world->source().loop());
}

TEST_F(MusicPlayerTest, TheGameTrackIsDrawnFromTheSeededRandom) {
    switchesOn();
    std::set<std::string> drawn;
    // The seeds are fixed, so the draws are the same on every run. Twelve of them are enough for
    // each of the three tracks to turn up, which the set confirms at the end.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        fresh(seed);
        intoGame();
        // A second generator with the same seed repeats the engine's first draw. The comparison
        // holds only while the player's choice is the first number taken from the engine's random
        // source.
        engine::Random same(seed);  // nothing else draws in these scenes
        EXPECT_EQ(world->track(), BackgroundMusic::kGameTracks[same.index(3)]) << seed;
        drawn.insert(world->track());
    }
    EXPECT_EQ(drawn.size(), 3u);
}

TEST_F(MusicPlayerTest, RetryKeepsTheGameTrackAndItsVolume) {
    switchesOn();
    intoGame();
    const std::string track = world->track();
    // intoGame() has already logged "test" on entering the game scene, so the log is emptied
    // before its absence can mean anything.
    engine::Log::clear();
    world->go(kGame);
    // A fade changes the volume from its first frames, so a steady 0.5 over two seconds shows that
    // none was started, not just that one ended at the same level.
    for (const Sample& x : sample(2.0)) {
        EXPECT_EQ(x.track, track);
        EXPECT_EQ(x.volume, 0.5f);
    }
    EXPECT_FALSE(engine::Log::contains("test"));
}

TEST_F(MusicPlayerTest, LeavingTheGameForTheLevelSelectFadesToTheLoopedLevelTrack) {
    switchesOn();
    intoGame();
    const std::string gameTrack = world->track();
    world->go(kLevel);
    const auto s = sample(3.0);
    const std::size_t change = firstWithTrackOtherThan(s, gameTrack);
    ASSERT_LT(change, s.size());
    EXPECT_EQ(s[change - 1].volume, 0);
    EXPECT_TRUE(nonIncreasing(s, 0, change));
    EXPECT_EQ(s[change].track, BackgroundMusic::kLevelTrack);
    EXPECT_TRUE(nonDecreasing(s, change, s.size()));
    // The level track comes in to full volume, unlike the game tracks, which stop at 0.5.
    EXPECT_EQ(s.back().volume, 1.0f);
    EXPECT_TRUE(world->source().loop());
    EXPECT_TRUE(s.back().playing);
}

TEST_F(MusicPlayerTest, TheHomeSceneKeepsTheGameTrackAndStartsItAgainWhenItEnds) {
    switchesOn();
    intoGame();
    const std::string track = world->track();
    world->go(kHome);
    EXPECT_EQ(world->music().last_scene_name, kHome);
    // If the source looped, the sampling below would pass without the player ever restarting the
    // track.
    ASSERT_FALSE(world->source().loop());
    for (const Sample& x : sample(4.0)) {  // longer than the 3 s track
        EXPECT_EQ(x.track, track);
        EXPECT_EQ(x.volume, 0.5f);
        EXPECT_TRUE(x.playing);  // it ends and starts again within the frame
    }
}

TEST_F(MusicPlayerTest, AnOtherSceneLeavesTheLastSceneSoTheLevelSelectStillFadesOut) {
    switchesOn();
    intoGame();
    const std::string track = world->track();
    world->go(kOther);
    EXPECT_EQ(world->music().last_scene_name, kGame);
    // Outlasts a one-second fade, so the unknown scene is shown to leave the volume alone.
    for (const Sample& x : sample(1.5)) EXPECT_EQ(x.volume, 0.5f);
    world->go(kLevel);
    world->seconds(2.5);
    EXPECT_EQ(world->track(), BackgroundMusic::kLevelTrack);
    EXPECT_EQ(world->source().volume(), 1.0f);
}

TEST_F(MusicPlayerTest, FadesRunOverOneSecondOfGameTimeAndEndExactly) {
    switchesOn();
    world->go(kHome);
    struct Case {
        const char* name;
        std::function<void(BackgroundMusic&)> start;
        float from, end;
    };
    // The cases share one player and run in order, each finding the volume the last one left.
    // FadeInVolume therefore has to drop from 1 to 0 by itself, and FadeOutVolume has to start
    // from bgm_vol, 0.8, although the source stands at 0.3.
    const Case cases[] = {
        {"FadeOut", [](BackgroundMusic& m) { m.FadeOut(); }, 1, 0},
        {"FadeIn", [](BackgroundMusic& m) { m.FadeIn(); }, 0, 1},
        {"FadeInVolume", [](BackgroundMusic& m) { m.FadeInVolume(0.3f); }, 0, 0.3f},
        {"FadeOutVolume", [](BackgroundMusic& m) { m.bgm_vol = 0.8f; m.FadeOutVolume(); }, 0.8f, 0},
    };
    for (const Case& c : cases) {
        c.start(world->music());
        // One frame of a full one-second fade moves the volume by 1/60, about 0.017, so 0.02
        // admits the first step and no more.
        EXPECT_NEAR(world->source().volume(), c.from, 0.02) << c.name;  // first step at once
        world->seconds(0.5);
        EXPECT_NEAR(world->source().volume(), (c.from + c.end) / 2, 0.03) << c.name;
        // An ad holding the time scale at 0 holds the fade too.
        world->e.time().setTimeScale(0);
        // The comma runs one step at time scale 0 before the volume is read, so the held value is
        // taken with the pause already in force.
        const float held = (world->e.step(), world->source().volume());
        world->seconds(1.0);
        EXPECT_EQ(world->source().volume(), held) << c.name;
        world->e.time().setTimeScale(1);
        // With the 0.5 s from before the pause this makes 1.2 s of game time, past the end of the
        // fade. The exact comparison then demands the end value itself and not one close to it.
        world->seconds(0.7);
        EXPECT_EQ(world->source().volume(), c.end) << c.name;
    }
}

TEST_F(MusicPlayerTest, FadesCountGameTimeNotRealTime) {
    switchesOn();
    world->go(kHome);
    world->e.time().setTimeScale(0.5f);
    world->e.step();
    world->music().FadeOut();
    world->seconds(1.0);  // half a second of game time
    EXPECT_NEAR(world->source().volume(), 0.5, 0.03);
    // At half speed this adds 0.6 s to the 0.5 s already run, so 1.1 s of game time have passed
    // and the fade is over.
    world->seconds(1.2);
    EXPECT_EQ(world->source().volume(), 0.0f);
}

TEST_F(MusicPlayerTest, WithMusicOffNoFadeStartsAndTheVolumeStaysZero) {
    store().setInt("music_on", 0);
    store().setInt("sound_on", 1);
    world->go(kHome);
    world->music().FadeIn();
    world->music().FadeInVolume(0.5f);
    EXPECT_EQ(world->source().volume(), 0);
    // The route includes both changes that normally fade, into the game and from there to the
    // level select, and each is watched for longer than a fade-out and fade-in together.
    for (const char* scene : {kLevel, kGame, kLevel, kHome}) {
        world->go(scene);
        for (const Sample& x : sample(2.5)) EXPECT_EQ(x.volume, 0) << scene;
    }
}

TEST_F(MusicPlayerTest, AnAdStopsTheMusicUntilItIsGone) {
    switchesOn();
    world->go(kHome);
    ASSERT_TRUE(world->source().isPlaying());
    DataBase::bGameAdStop = true;
    // Even the first sample must be silent, so the flag has to take effect within a single step.
    for (const Sample& x : sample(1.0)) EXPECT_FALSE(x.playing);
    DataBase::bGameAdStop = false;
    world->e.step();
    EXPECT_TRUE(world->source().isPlaying());
    EXPECT_EQ(world->track(), kHomeTrack);
}

TEST_F(MusicPlayerTest, AnAdInTheGameSceneHoldsTheTrackSilentAndDrawsNoOther) {
    switchesOn();
    intoGame();
    const std::string track = world->track();
    engine::Log::clear();
    // what the stage does while an ad is on screen
    DataBase::bGameAdStop = true;
    world->e.time().setTimeScale(0);
    // To the player, a source stopped by the ad could look like a track that has ended. The track
    // must stay the same throughout, or the ad would cause a new draw.
    for (const Sample& x : sample(2.0)) {
        EXPECT_FALSE(x.playing);
        EXPECT_EQ(x.track, track);
    }
    EXPECT_FALSE(engine::Log::contains("audio"));
    DataBase::bGameAdStop = false;
    world->e.time().setTimeScale(1);
    // The music is back from the first frame at its old 0.5, without a new fade-in.
    for (const Sample& x : sample(1.0)) {
        EXPECT_TRUE(x.playing);
        EXPECT_EQ(x.track, track);
        EXPECT_EQ(x.volume, 0.5f);
    }
}

}  // namespace
}  // namespace music_test
