#pragma once
// AdRequest: what a load asks the ad network for. The game always sends an
// empty one (no targeting, keywords or test devices); the local network
// reads none of it.
#include <string>
#include <vector>

struct AdRequest {
    std::vector<std::string> keywords;
    std::vector<std::string> testDevices;

    bool empty() const { return keywords.empty() && testDevices.empty(); }
};
