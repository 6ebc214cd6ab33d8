/*
 * Keeps a stack of clips already intersected with those below, so the top alone is the clip in
 * force.
 */
#include "engine/render/render_device.h"

namespace engine {

void RenderDevice::pushClip(const Rect& rect) {
    clips_.push_back(clips_.empty() ? rect : intersect(clips_.back(), rect));
    applyClip(clips_.back());
}

void RenderDevice::popClip() {
    // An unmatched pop changes nothing and does not reach applyClip.
    if (clips_.empty()) return;
    clips_.pop_back();
    applyClip(clip());
}

std::optional<Rect> RenderDevice::clip() const {
    if (clips_.empty()) return std::nullopt;
    return clips_.back();
}

}  // namespace engine
