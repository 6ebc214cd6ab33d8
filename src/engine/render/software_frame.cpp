/*
 * Queues the draws of a frame and paints them later, so that pixels covered by later opaque
 * rectangles, or unchanged since the last frame, need not be painted. Each drawing call works out
 * its visible reach and passes it to record; finish compares the queue with the previous frame to
 * get the damage, walks it backwards to find hidden parts, then plays it forwards through the
 * blitter. Frames can be compared only when they begin with clear and fit in one queue; otherwise
 * the whole target counts as damaged.
 */
#include "engine/render/software_frame.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Later opaque rectangles kept while looking a frame over; enough for a board of blocks.
constexpr std::size_t kMaxCovers = 128;
// A partly hidden draw is trimmed only when that saves at least this share of it.
constexpr long long kTrimShare = 4;  // a quarter
// Damaged rectangles kept apart before they are merged into one.
constexpr std::size_t kMaxDamage = 6;

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Adds a rectangle to the damage, merging it with any it touches; beyond a few, all become one.
void addDamage(std::vector<PixelRect>& damage, PixelRect r) {
    if (r.empty()) return;
    for (std::size_t i = 0; i < damage.size();) {
        // Growing by a pixel merges rectangles that only share an edge: 10..20 and 20..30 do not
        // intersect, but 10..20 and 19..31 do.
        const PixelRect grown{damage[i].x0 - 1, damage[i].y0 - 1, damage[i].x1 + 1, damage[i].y1 + 1};
        if (!intersect(grown, r).empty()) {
            r = unite(r, damage[i]);
            damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(i));
            // The united rectangle may now touch ones already passed, so the search starts over;
            // it ends because each restart has removed an entry. The list stays free of overlaps,
            // which keeps finish from blending a translucent draw twice on the same pixel.
            i = 0;
            continue;
        }
        ++i;
    }
    damage.push_back(r);
    if (damage.size() > kMaxDamage) {
        PixelRect all;
        for (const PixelRect& d : damage) all = unite(all, d);
        damage = {all};
    }
}

bool sameSource(const SourceRect& a, const SourceRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Must compare each field that affects drawing: a change missed here would leave old pixels in the
// picture.
bool samePlace(const Placement& a, const Placement& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h && a.degrees == b.degrees && a.pivotX == b.pivotX &&
           a.pivotY == b.pivotY && a.flipX == b.flipX && a.flipY == b.flipY && a.smooth == b.smooth;
}

}  // namespace

SoftwareFrame::SoftwareFrame(PixelTarget target) : blitter_(target) {}

void SoftwareFrame::record(Op op) {
    if (op.reach.empty()) return;
    if (ops_.size() >= kMaxPending) {
        overflowed_ = true;  // drawn in parts: the parts cannot be compared with a whole frame
        finish();
    }
    ops_.push_back(std::move(op));
}

void SoftwareFrame::clear(Color color) {
    // The Set recorded below overwrites the whole target, so draws still queued are dropped
    // unpainted.
    ops_.clear();
    overflowed_ = false;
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
    // The blitter puts the corner of the clipped region, not of src, at (x, y), and reach must
    // agree: src columns -3..5 at x = 10 cover 10..15.
    const PixelRect reach = intersect(region.moved(x - region.x0, y - region.y0), c);
    PixelRect hides;
    // A tint below full alpha makes even opaque pixels translucent, so the draws beneath must
    // stay.
    if (toByte(tint.a) == 255)
        hides = intersect(intersect(image->opaqueInside(), region).moved(x - region.x0, y - region.y0), c);
    record({Kind::Blit, c, reach, hides, tint, std::move(image), src, x, y, {}, {}, {}, false});
}

void SoftwareFrame::draw(std::shared_ptr<const SpanImage> image, const SourceRect& src, const Placement& place,
                         const PixelRect& clip, Color tint) {
    if (!image) return;
    const PixelRect c = intersect(clip, bounds());
    // The empty rectangle is hides: a placed picture can be skipped or trimmed itself, but never
    // hides others.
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

bool SoftwareFrame::same(const Op& a, const Op& b) {
    // Images are compared by address. The previous list shares ownership of its images, so a new
    // picture cannot turn up at an old one's address.
    return a.kind == b.kind && a.clip == b.clip && a.reach == b.reach && a.color == b.color && a.image == b.image &&
           a.src == b.src && a.x == b.x && a.y == b.y && sameSource(a.area, b.area) && samePlace(a.place, b.place);
}

// True means damage_ holds all that changed, possibly nothing; false means the whole target must
// be repainted.
bool SoftwareFrame::findDamage() {
    damage_.clear();
    const bool whole = !ops_.empty() && ops_.front().kind == Kind::Set && ops_.front().reach == bounds();
    if (!whole || overflowed_) {
        previousValid_ = false;
        return false;
    }
    if (!previousValid_) return false;
    // The runs both frames share at their start and end; what lies between changed.
    std::size_t head = 0;
    const std::size_t n = ops_.size(), m = previous_.size();
    while (head < n && head < m && same(ops_[head], previous_[head])) ++head;
    // Bounded by what head left over, so no draw is counted in both runs.
    std::size_t tail = 0;
    while (tail < n - head && tail < m - head && same(ops_[n - 1 - tail], previous_[m - 1 - tail])) ++tail;
    // With A B C D before and A B X D now, head is 2 and tail is 1: X's reach is damaged, and so
    // is C's, where the background must come back.
    for (std::size_t i = head; i < n - tail; ++i) addDamage(damage_, ops_[i].reach);
    for (std::size_t i = head; i < m - tail; ++i) addDamage(damage_, previous_[i].reach);
    return true;
}

void SoftwareFrame::finish() {
    if (ops_.empty()) return;
    stats_ = {};
    const bool partial = findDamage();
    if (!partial) damage_ = {bounds()};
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
        // Used before the push_back below, which may move the covers best points into. Of a
        // 400-pixel reach, an overlap of 100 is trimmed and one of 99 is not.
        if (!op.skip && best && bestArea * kTrimShare >= op.reach.area()) op.spare = intersect(*best, op.reach);
        if (!op.hides.empty() && covers_.size() < kMaxCovers) covers_.push_back(op.hides);
    }
    // Back to front: the draws, each around its spare part, within the damage.
    for (const Op& op : ops_) {
        if (op.skip) {
            ++stats_.hidden;
            continue;
        }
        bool drawn = false;
        // The call stands left of the ||, so later damaged rectangles are still painted once drawn
        // is true.
        for (const PixelRect& limit : damage_)
            if (!intersect(op.reach, limit).empty()) drawn = drawWithin(op, limit) || drawn;
        if (!drawn) continue;
        ++stats_.drawn;
        if (!op.spare.empty()) ++stats_.trimmed;
    }
    blitter_.setClip(bounds());
    const bool whole = ops_.front().kind == Kind::Set && ops_.front().reach == bounds() && !overflowed_;
    if (whole) {
        for (Op& op : ops_) op.skip = false, op.spare = {};
        previous_.swap(ops_);
        previousValid_ = true;
    }
    ops_.clear();
}

bool SoftwareFrame::drawWithin(const Op& op, const PixelRect& limit) {
    const PixelRect clip = intersect(op.clip, limit);
    if (clip.empty()) return false;
    if (op.spare.empty()) {
        run(op, clip);
        return true;
    }
    if (op.kind == Kind::Blit) {
        // Row by row around the spare part: no narrow bands with their own setup.
        blitter_.setClip(clip);
        blitter_.blit(*op.image, op.src, op.x, op.y, op.color, op.spare);
        return true;
    }
    const PixelRect& r = op.reach;
    const PixelRect& sp = op.spare;
    // Above and below at full width, then left and right beside the spare part. The bands do not
    // overlap, so translucent pixels blend once; those with no area are dropped.
    for (const PixelRect& band : {PixelRect{r.x0, r.y0, r.x1, sp.y0}, PixelRect{r.x0, sp.y1, r.x1, r.y1},
                                  PixelRect{r.x0, sp.y0, sp.x0, sp.y1}, PixelRect{sp.x1, sp.y0, r.x1, sp.y1}}) {
        const PixelRect part = intersect(band, limit);
        if (!part.empty()) run(op, part);
    }
    return true;
}

}  // namespace engine
