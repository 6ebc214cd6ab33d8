#pragma once
// AdReward: the rewarded video that the out-of-moves popup offers, on the
// game scene's ad object "AdMob".
//
// Its seven handlers sit on the network's one rewarded-video object, which
// outlives the scene, so they are removed when the placement goes. They run
// on the network's thread: they log, set IsRewarded / IsClosed (atomics),
// ask for the next video, and hand the clearing of bGameAdStop to the main
// thread (engine().mainThread().post), since the globals are the frame
// loop's alone. The frame step turns a reward that has arrived and a closed
// video into AdRewordOK.
#include <atomic>
#include <string>

#include "engine/core/component.h"

class LocalRewardedVideo;

class AdReward : public engine::Component {
public:
    LocalRewardedVideo* rewardBasedVideo = nullptr;  // the process-wide object (not owned)
    std::atomic<bool> IsRewarded{false};             // the reward event has arrived
    std::atomic<bool> IsClosed{false};               // the video has been closed

    ~AdReward() override;
    // Loads the rewarded-video object with an empty request and the selected unit.
    void RequestRewardBasedVideo();
    // A video loaded: bGameAdStop is set and it plays. None (or ads off): the
    // reward is granted without one (IsRewarded and IsClosed at once).
    void UserOptToWatchAd();

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void release();

    std::string unitId_;  // chosen on creation by AdRealTest
    int handlersId_ = 0;  // 0: none attached
};
