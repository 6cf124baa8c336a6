/*
 * Draws text with a font through the screen's sprite, and readies the open batch for it. DrawInto
 * sets no states itself, so its callers settle the blending first.
 */
#include "driver/screen/text_draw.h"

#include "driver/api/text_api.h"
#include "driver/screen/screen_surface.h"

int TextDraw::DrawInto(ScreenSurface& screen, RECT& rect) const
{
    const int answer = api::DrawFontText(font, screen.sprite, text, count, &rect, format, colour);
    if constexpr (api::kTextAnswersHeight) return rect.bottom - rect.top;
    return answer;
}

void JoinBatchForText(ScreenSurface& screen, int srcBlend, int destBlend)
{
    // Text already queued under another blend pair must be drawn before the states change.
    if (!screen.spriteOpen)
        screen.OpenSpriteBatch();
    else if (!screen.alphaBlendState || screen.srcBlendState != srcBlend || screen.destBlendState != destBlend)
        screen.FlushSpriteBatch();
    screen.SetAlphaBlendThroughCache(true);
    screen.SetSrcBlendThroughCache(srcBlend);
    screen.SetDestBlendThroughCache(destBlend);
}
