#include "ads/network/ad_event_worker.h"

#include <exception>
#include <string>

#include "engine/core/log.h"

// A job that throws is logged and dropped; the worker goes on with the next.
void AdEventWorker::runLogged(Job& job) {
    try {
        job();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("ad network event failed: ") + e.what());
    } catch (...) {
        engine::Log::error("ad network event failed");
    }
}
