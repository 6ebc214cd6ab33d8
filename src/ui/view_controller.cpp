/*
 * Finds the view's rectangle on demand and keeps it in a handle; the lookup runs again whenever
 * that handle comes back empty.
 */
#include "ui/view_controller.h"

#include "engine/core/game_object.h"

engine::RectTransform& ViewController::CachedRectTransform() {
    if (engine::RectTransform* rect = cachedRectTransform_.get()) return *rect;
    engine::RectTransform& rect = engine::RectTransform::of(gameObject());
    cachedRectTransform_ = &rect;
    return rect;
}

void ViewController::SetTitle(const std::string&) {}
