#pragma once
// One frame of the software compositor, recorded and drawn at finish().
// Drawing back to front wastes the work under opaque pictures (the sky under
// the ground, a cell's mask under its block, the board under a popup), so the
// frame is looked over front to back first: a draw that a later opaque fill
// or untinted opaque picture hides entirely is skipped, and one it hides in
// large part is drawn only around it.
#include <cstddef>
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
    // Draws what was recorded, in order, skipping what is hidden.
    void finish();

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

    SoftwareBlitter blitter_;
    std::vector<Op> ops_;
    std::vector<PixelRect> covers_;  // reused by finish()
    Stats stats_;
};

}  // namespace engine
