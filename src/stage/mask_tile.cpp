/*
 * Fades the tile's sprite once on creation; without a sprite renderer nothing happens.
 */
#include "stage/mask_tile.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

void MaskTile::awake() {
    if (auto* renderer = getComponent<engine::SpriteRenderer>())
        renderer->setColor(renderer->color().withAlpha(kOpacity));
}
