#include "engine/render/software_frame.h"

#include <cmath>

namespace engine {

namespace {

// Later opaque rectangles kept while looking a frame over; enough for a board of blocks.
constexpr std::size_t kMaxCovers = 128;
// A partly hidden draw is trimmed only when that saves at least this share of it.
constexpr long long kTrimShare = 4;  // a quarter

}  // namespace

SoftwareFrame::SoftwareFrame(PixelTarget target) : blitter_(target) {}

void SoftwareFrame::record(Op op) {
    if (op.reach.empty()) return;
    if (ops_.size() >= kMaxPending) finish();
    ops_.push_back(std::move(op));
}

void SoftwareFrame::clear(Color color) {
    ops_.clear();
    Op op{Kind::Set, bounds(), bounds(), bounds(), color, nullptr, {}, 0, 0, {}, {}, {}, false};
    record(std::move(op));
}

void SoftwareFrame::fill(const PixelRect& rect, const PixelRect& clip, Color color) {
    const PixelRect c = intersect(clip, bounds());
    const PixelRect reach = intersect(rect, c);
    const bool opaque = toByte(color.a) == 255;
    record({Kind::Fill, c, reach, opaque ? reach : PixelRect{}, color, nullptr, {}, 0, 0, {}, {}, {}, false});
}

void SoftwareFrame::blit(std::shared_ptr<const SpanImage> image, const PixelRect& src, int x, int y,
                         const PixelRect& clip, Color tint) {
    if (!image) return;
    const PixelRect c = intersect(clip, bounds());
    const PixelRect region = intersect(src, {0, 0, image->width(), image->height()});
    const PixelRect reach = intersect(region.moved(x - region.x0, y - region.y0), c);
    PixelRect hides;
    if (toByte(tint.a) == 255)
        hides = intersect(intersect(image->opaqueInside(), region).moved(x - region.x0, y - region.y0), c);
    record({Kind::Blit, c, reach, hides, tint, std::move(image), src, x, y, {}, {}, {}, false});
}

void SoftwareFrame::draw(std::shared_ptr<const SpanImage> image, const SourceRect& src, const Placement& place,
                         const PixelRect& clip, Color tint) {
    if (!image) return;
    const PixelRect c = intersect(clip, bounds());
    record({Kind::Draw, c, intersect(SoftwareBlitter::reach(place), c), {}, tint, std::move(image), {}, 0, 0, src,
            place, {}, false});
}

void SoftwareFrame::run(const Op& op, const PixelRect& clip) {
    blitter_.setClip(clip);
    switch (op.kind) {
        case Kind::Set: blitter_.set(op.reach, op.color); break;
        case Kind::Fill: blitter_.fill(op.reach, op.color); break;
        case Kind::Blit: blitter_.blit(*op.image, op.src, op.x, op.y, op.color); break;
        case Kind::Draw: blitter_.draw(*op.image, op.area, op.place, op.color); break;
    }
}

void SoftwareFrame::finish() {
    if (ops_.empty()) return;
    stats_ = {};
    // Front to back: what the draws after each one cover.
    covers_.clear();
    for (std::size_t i = ops_.size(); i-- > 0;) {
        Op& op = ops_[i];
        const PixelRect* best = nullptr;
        long long bestArea = 0;
        for (const PixelRect& cover : covers_) {
            if (cover.contains(op.reach)) {
                op.skip = true;
                break;
            }
            const long long a = intersect(cover, op.reach).area();
            if (a > bestArea) bestArea = a, best = &cover;
        }
        if (!op.skip && best && bestArea * kTrimShare >= op.reach.area()) op.spare = intersect(*best, op.reach);
        if (!op.hides.empty() && covers_.size() < kMaxCovers) covers_.push_back(op.hides);
    }
    // Back to front: the draws, each around its spare part.
    for (const Op& op : ops_) {
        if (op.skip) {
            ++stats_.hidden;
            continue;
        }
        ++stats_.drawn;
        if (op.spare.empty()) {
            run(op, op.clip);
            continue;
        }
        ++stats_.trimmed;
        if (op.kind == Kind::Blit) {
            // Row by row around the spare part: no narrow bands with their own setup.
            blitter_.setClip(op.clip);
            blitter_.blit(*op.image, op.src, op.x, op.y, op.color, op.spare);
            continue;
        }
        const PixelRect& r = op.reach;
        const PixelRect& s = op.spare;
        for (const PixelRect& band : {PixelRect{r.x0, r.y0, r.x1, s.y0}, PixelRect{r.x0, s.y1, r.x1, r.y1},
                                      PixelRect{r.x0, s.y0, s.x0, s.y1}, PixelRect{s.x1, s.y0, r.x1, s.y1}})
            if (!band.empty()) run(op, band);
    }
    ops_.clear();
    blitter_.setClip(bounds());
}

}  // namespace engine
