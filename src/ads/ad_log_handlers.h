#pragma once
// The diagnostic lines of the placements' handlers, written exactly as the
// game has always written them (tests and tools read them).
#include <functional>
#include <string>

#include "ads/ad_handlers.h"

// Banner and interstitial handlers: each logs its line; `afterClosed` runs
// after the closed line (the interstitial sets its IsClosed there).
AdViewHandlers loggingAdViewHandlers(std::function<void()> afterClosed = {});

// "1" for 1, "2.5" for 2.5: the shortest text that reads back as the amount.
std::string rewardAmountText(double amount);
