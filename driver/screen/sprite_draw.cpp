// The sprite draws of textured drawing: placement, tiles, the states they need, and the
// plain path that queues them in the open batch.
#include "driver/screen/screen_surface.h"
#include "driver/screen/textured_draw.h"

api::SpritePlacement PlacementOf(const ScreenSurface& screen, const TexturedDraw& draw)
{
    if (!draw.scaled)
        return api::SpritePlacement(static_cast<float>(draw.dx), static_cast<float>(draw.dy), screen.depthValue);
    // Each factor is destination over source: a source 64 wide drawn 96 wide scales by 1.5.
    return api::SpritePlacement::Scaled(static_cast<float>(draw.dx), static_cast<float>(draw.dy),
                                        static_cast<float>(draw.dw) / static_cast<float>(draw.sw),
                                        static_cast<float>(draw.dh) / static_cast<float>(draw.sh),
                                        screen.depthValue);
}

void DrawQuads(ScreenSurface& screen, const TexturedDraw& draw, api::SpritePlacement& placement,
               api::Texture* texture, const RECT& source, std::uint32_t colour)
{
    if (!draw.tiled) {
        placement.Draw(screen.sprite, texture, source, colour);
        return;
    }
    // Both spans start as the whole grid. Their ends are inclusive, so a count of 0 gives last =
    // -1 and the loops draw nothing.
    TileSpan columns{0, draw.tiles.across - 1};
    TileSpan rows{0, draw.tiles.down - 1};
    api::Viewport viewport{};
    // The product is taken in 64 bits because either count can reach the int maximum. If the
    // viewport cannot be read, the whole grid is drawn.
    if (static_cast<long long>(draw.tiles.across) * draw.tiles.down > kTilesWorthClipping &&
        SUCCEEDED(screen.device->GetViewport(&viewport))) {
        // With dx = -1000, sw = 10, 1000 columns and a viewport from 0 to 640, columns 98 to 165
        // remain.
        columns = TilesTouching(draw.dx, draw.sw, draw.tiles.across, viewport.X,
                                static_cast<long long>(viewport.X) + viewport.Width);
        rows = TilesTouching(draw.dy, draw.sh, draw.tiles.down, viewport.Y,
                             static_cast<long long>(viewport.Y) + viewport.Height);
    }
    for (int row = rows.first; row <= rows.last; ++row) {
        // Computed from the index in 64 bits, so a far tile's offset cannot overflow int and no
        // rounding error builds up from tile to tile.
        const auto y = static_cast<float>(draw.dy + static_cast<long long>(row) * draw.sh);
        for (int column = columns.first; column <= columns.last; ++column) {
            placement.MoveTo(static_cast<float>(draw.dx + static_cast<long long>(column) * draw.sw), y);
            placement.Draw(screen.sprite, texture, source, colour);
        }
    }
}

void SetBlendStates(ScreenSurface& screen, const TexturedDraw& draw)
{
    screen.SetAlphaBlendThroughCache(draw.blending);
    if (!draw.blending) return;
    screen.SetSrcBlendThroughCache(draw.srcBlend);
    screen.SetDestBlendThroughCache(draw.destBlend);
}

void SetDrawStates(ScreenSurface& screen, const TexturedDraw& draw)
{
    SetBlendStates(screen, draw);
    if (draw.setsFilter) screen.SetFilterThroughCache(draw.filter);
}

namespace {

bool StatesDifferFromCache(const ScreenSurface& screen, const TexturedDraw& draw)
{
    // The blend factors count only while blending, and the filter only when the draw sets one: an
    // unscaled draw joins the batch under whatever filter is current.
    if (draw.blending != screen.alphaBlendState) return true;
    if (draw.blending && (draw.srcBlend != screen.srcBlendState || draw.destBlend != screen.destBlendState))
        return true;
    return draw.setsFilter && draw.filter != screen.filterState;
}

}  // namespace

// Consecutive draws whose states match the cache join one batch.
void DrawWithSprite(ScreenSurface& screen, const TexturedDraw& draw, api::SpritePlacement& placement)
{
    // Queued sprites are drawn with the states in force at the flush, so they must go out before
    // this draw's states are set. Opening or flushing may also reset the cache, so SetDrawStates
    // has to follow both.
    if (!screen.spriteOpen)
        screen.OpenSpriteBatch();
    else if (StatesDifferFromCache(screen, draw))
        screen.FlushSpriteBatch();
    SetDrawStates(screen, draw);

    placement.Apply(screen.sprite);
    DrawQuads(screen, draw, placement, draw.texture, draw.source, draw.colour);
    placement.Restore(screen.sprite);
}
