#pragma once
// One frame of the software compositor, recorded and drawn at finish().
// Drawing back to front wastes the work under opaque pictures (the sky under
// the ground, a cell's mask under its block, the board under a popup), so the
// frame is looked over front to back first: a draw that a later opaque fill
// or untinted opaque picture hides entirely is skipped, and one it hides in
// large part is drawn only around it.
//
// A frame that starts by setting the whole target is compared with the last
// one: only the pixels that its changed draws reach are drawn again (the
// damage), and a frame equal to the last draws nothing. The target must keep
// its pixels between frames; invalidate() when it does not (a new surface).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/software_blitter.h"

namespace engine {

class SoftwareFrame {
public:
    struct Stats {
        std::size_t drawn = 0;    // draws made, whole or trimmed
        std::size_t hidden = 0;   // draws skipped: hidden entirely
        std::size_t trimmed = 0;  // draws made only around what hides part of them
    };
    // Recorded draws beyond this are drawn at once (a caller that never finishes).
    static constexpr std::size_t kMaxPending = 4096;

    explicit SoftwareFrame(PixelTarget target = {});

    PixelRect bounds() const { return blitter_.bounds(); }
    // The whole target set to the colour as it is; whatever was recorded before is overwritten.
    void clear(Color color);
    // The draws of SoftwareBlitter, each kept inside `clip` (target pixels).
    void fill(const PixelRect& rect, const PixelRect& clip, Color color);
    void blit(std::shared_ptr<const SpanImage> image, const PixelRect& src, int x, int y, const PixelRect& clip,
              Color tint);
    void draw(std::shared_ptr<const SpanImage> image, const SourceRect& src, const Placement& place,
              const PixelRect& clip, Color tint);
    // Draws what was recorded, in order, skipping what is hidden and what is
    // as the last frame left it.
    void finish();
    // The next frame is drawn whole.
    void invalidate() { previousValid_ = false; }
    // The target pixels the last finish() changed (empty: none); at most a few rectangles.
    const std::vector<PixelRect>& damage() const { return damage_; }

    std::size_t pending() const { return ops_.size(); }
    // Counts of the last finish().
    const Stats& stats() const { return stats_; }

private:
    enum class Kind { Set, Fill, Blit, Draw };
    struct Op {
        Kind kind;
        PixelRect clip;
        PixelRect reach;  // the pixels it may change, inside clip
        PixelRect hides;  // the pixels it covers with opaque colour, inside reach
        Color color;
        std::shared_ptr<const SpanImage> image;
        PixelRect src;
        int x = 0, y = 0;
        SourceRect area;
        Placement place;
        PixelRect spare;  // a part of reach hidden by later draws, not drawn
        bool skip = false;
    };
    void record(Op op);
    void run(const Op& op, const PixelRect& clip);
    static bool same(const Op& a, const Op& b);
    // Draws the op as a whole frame would, only inside `limit`; false when nothing of it lies there.
    bool drawWithin(const Op& op, const PixelRect& limit);
    // The rectangles of the target where this frame differs from the last; false when it cannot be told.
    bool findDamage();

    SoftwareBlitter blitter_;
    std::vector<Op> ops_;
    std::vector<PixelRect> covers_;  // reused by finish()
    Stats stats_;
    std::vector<Op> previous_;       // the last whole frame, as recorded
    bool previousValid_ = false;
    bool overflowed_ = false;        // this frame was drawn in parts
    std::vector<PixelRect> damage_;
};

}  // namespace engine
