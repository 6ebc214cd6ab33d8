/*
 * Throws a fan of coloured cards into the air and animates them until they have faded. burst()
 * clears any earlier throw, creates the cards as children of its own object and starts fly(),
 * which moves each card once a frame and destroys them all at the end. The list of pieces and the
 * task handle are shared state, so the old throw has to be cleared before a new one fills them.
 */
#include "effects/confetti.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

// The art's party colours: pink, gold, mint, sky, coral, lilac.
const std::array<engine::Color, 6> kColours = {
    engine::Color::bytes(0xFF, 0x6F, 0x91), engine::Color::bytes(0xFF, 0xD2, 0x3F),
    engine::Color::bytes(0x7C, 0xD6, 0xA8), engine::Color::bytes(0x6C, 0xB8, 0xF0),
    engine::Color::bytes(0xFF, 0x8A, 0x5C), engine::Color::bytes(0xB9, 0x8C, 0xF0)};

// A small fixed sequence (a linear congruential generator), 0..1.
struct Throws {
    std::uint32_t state = 20240611u;
    float next() {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, so the result can be 0 but stays below 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

}  // namespace

void Confetti::clear() {
    // Stopped first, or the old fly() would run on beside the next burst's, moving the new pieces
    // twice a frame and destroying them early.
    stopTask(task_);
    for (auto& p : pieces_)
        if (auto* o = p.object.get()) o->destroy();
    pieces_.clear();
}

void Confetti::burst(engine::Vec2 from) {
    clear();

    // The generator starts afresh for each burst. A piece takes six throws, so adding one changes
    // everything drawn after it.
    Throws throws;
    for (int i = 0; i < kPieces; ++i) {
        engine::GameObject& o = gameObject().createChild("Confetti");
        auto& rect = engine::RectTransform::of(o);
        rect.setAnchorMin({0.5f, 0});
        rect.setAnchorMax({0.5f, 0});
        rect.setSizeDelta({18 + 14 * throws.next(), 12 + 10 * throws.next()});
        auto& card = o.addComponent<engine::Image>();
        card.setColor(kColours[static_cast<size_t>(i) % kColours.size()]);
        card.setRaycastTarget(false);
        Piece p;
        p.object = &o;
        p.position = {from.x + (throws.next() - 0.5f) * 200, from.y};
        // Up and out in a fan: 1300 to 2300 units a second upwards, up to 900 sideways.
        p.velocity = {(throws.next() - 0.5f) * 1800, 1300 + 1000 * throws.next()};
        p.spin = (throws.next() - 0.5f) * 900;
        rect.setAnchoredPosition(p.position);
        pieces_.push_back(p);
    }
    task_ = startTask(fly());
}

int Confetti::piecesAlive() const {
    return static_cast<int>(
        std::count_if(pieces_.begin(), pieces_.end(), [](const Piece& p) { return p.object.get(); }));
}

engine::Task Confetti::fly() {
    constexpr float kGravity = 2600;
    float t = 0;
    while (t < kLength) {
        co_await engine::endOfFrame();
        const float dt = engine().time().deltaTime();
        t += dt;
        // Opaque for the first 2 s, then linear: at 2.3 s it is 0.3 / 0.6 = 0.5. The max covers a
        // last frame that oversteps kLength.
        const float alpha = t < kLength - 0.6f ? 1 : std::max(0.0f, (kLength - t) / 0.6f);
        for (auto& p : pieces_) {
            auto* o = p.object.get();
            if (!o) continue;
            p.velocity.y -= kGravity * dt;
            // The cap makes a very long frame stop the sideways motion rather than reverse it.
            p.velocity.x *= 1 - std::min(1.0f, 1.2f * dt);  // air slows the sideways throw
            p.position = p.position + p.velocity * dt;
            engine::RectTransform::of(*o).setAnchoredPosition(p.position);
            o->transform().setLocalRotation(o->transform().localRotation() + p.spin * dt);
            if (auto* card = o->getComponent<engine::Image>()) card->setAlpha(alpha);
        }
    }
    // Not done through clear(), which would stop the very task that is running here.
    for (auto& p : pieces_)
        if (auto* o = p.object.get()) o->destroy();
    pieces_.clear();
}
