#pragma once
// AdBanner: the house banner at the bottom of the screen, on a scene object
// of each scene that shows one. On creation it initialises the network with
// the application id and requests its banner; the banner shows itself once
// loaded. With ads off it does nothing.
//
// The banner view goes with the placement (a new scene makes a new one), so
// banners never pile up across scene loads.
#include <memory>

#include "engine/core/component.h"

class LocalBannerView;

class AdBanner : public engine::Component {
public:
    std::shared_ptr<LocalBannerView> bannerView;  // made by the last request

    ~AdBanner() override;
    // A banner view for the selected unit, standard size, at the bottom, with
    // the five logging handlers, loaded with an empty request.
    void RequestBanner();

protected:
    void awake() override;
    void onDestroy() override;

private:
    void release();
};
