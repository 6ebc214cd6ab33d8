#pragma once
// What the local ad network needs of an ad that covers the screen: how to
// report its end and a tap on it. The interstitial and the rewarded video
// implement it; their events go out on the network's thread.
#include "ads/ad_format.h"

class ShownAd {
public:
    virtual ~ShownAd() = default;
    // The card went away: closed by the player, or a video played to its end (rewarded).
    virtual void showEnded(bool rewarded) = 0;
    // The player tapped the ad itself (the house ad "opens the store").
    virtual void showClicked() = 0;
};

// One moment of the ad on screen, as the card draws it.
struct ShowingAd {
    AdFormat format = AdFormat::Interstitial;
    double elapsed = 0;  // real seconds since it opened
    double length = 0;   // interstitial: the countdown before it can be closed; video: its length

    double remaining() const { return elapsed < length ? length - elapsed : 0; }
    double progress() const { return length > 0 && elapsed < length ? elapsed / length : 1; }
    // The interstitial waits out its countdown; a video may be closed at any
    // time (before its end it grants nothing).
    bool closable() const { return format != AdFormat::Interstitial || elapsed >= length; }
};
