/*
 * Maps a named preset to anchor corners or a pivot point and writes the result to a rectangle.
 * Each setter asks a lookup that returns an optional and writes only when it holds a value, so a
 * preset without an entry leaves the anchors or pivot alone. Coordinates are fractions with y
 * growing upwards: 1 is the top edge and 0 the bottom.
 */
#include "ui/rect_preset_utils.h"

#include <optional>
#include <utility>

namespace {

using engine::Vec2;

// The pair holds the minimum corner, then the maximum corner. Equal corners pin the rectangle to
// one point, as TopLeft does with (0, 1) twice. Corners that differ on an axis stretch it along
// that axis: HorStretchTop gives (0, 1) and (1, 1), the whole top edge.
std::optional<std::pair<Vec2, Vec2>> anchorsOf(AnchorPresets preset) {
    switch (preset) {
    case AnchorPresets::TopLeft: return {{{0, 1}, {0, 1}}};
    case AnchorPresets::TopCenter: return {{{0.5f, 1}, {0.5f, 1}}};
    case AnchorPresets::TopRight: return {{{1, 1}, {1, 1}}};
    case AnchorPresets::MiddleLeft: return {{{0, 0.5f}, {0, 0.5f}}};
    case AnchorPresets::MiddleCenter: return {{{0.5f, 0.5f}, {0.5f, 0.5f}}};
    case AnchorPresets::MiddleRight: return {{{1, 0.5f}, {1, 0.5f}}};
    case AnchorPresets::BottomLeft: return {{{0, 0}, {0, 0}}};
    case AnchorPresets::BottonCenter: return {{{0.5f, 0}, {0.5f, 0}}};
    case AnchorPresets::BottomRight: return {{{1, 0}, {1, 0}}};
    case AnchorPresets::BottomStretch: return std::nullopt;
    case AnchorPresets::VertStretchLeft: return {{{0, 0}, {0, 1}}};
    case AnchorPresets::VertStretchRight: return {{{1, 0}, {1, 1}}};
    case AnchorPresets::VertStretchCenter: return {{{0.5f, 0}, {0.5f, 1}}};
    case AnchorPresets::HorStretchTop: return {{{0, 1}, {1, 1}}};
    case AnchorPresets::HorStretchMiddle: return {{{0, 0.5f}, {1, 0.5f}}};
    case AnchorPresets::HorStretchBottom: return {{{0, 0}, {1, 0}}};
    case AnchorPresets::StretchAll: return {{{0, 0}, {1, 1}}};
    }
    // Reached only by a value that is no enumerator, such as a cast integer.
    return std::nullopt;
}

std::optional<Vec2> pivotOf(PivotPresets preset) {
    switch (preset) {
    case PivotPresets::TopLeft: return Vec2{0, 1};
    case PivotPresets::TopCenter: return Vec2{0.5f, 1};
    case PivotPresets::TopRight: return Vec2{1, 1};
    case PivotPresets::MiddleLeft: return Vec2{0, 0.5f};
    case PivotPresets::MiddleCenter: return Vec2{0.5f, 0.5f};
    case PivotPresets::MiddleRight: return Vec2{1, 0.5f};
    case PivotPresets::BottomLeft: return Vec2{0, 0};
    case PivotPresets::BottomCenter: return Vec2{0.5f, 0};
    case PivotPresets::BottomRight: return Vec2{1, 0};
    }
    return std::nullopt;
}

}  // namespace

void RectPresetUtils::SetAnchor(engine::RectTransform& source, AnchorPresets allign, int offsetX, int offsetY) {
    // Written outside the lookup's condition, so BottomStretch and unknown values still move the
    // rectangle.
    source.setAnchoredPosition({static_cast<float>(offsetX), static_cast<float>(offsetY)});
    if (const auto anchors = anchorsOf(allign)) source.setAnchors(anchors->first, anchors->second);
}

void RectPresetUtils::SetPivot(engine::RectTransform& source, PivotPresets preset) {
    if (const auto pivot = pivotOf(preset)) source.setPivot(*pivot);
}
