// Text under a shader ink. A coloured text is drawn once into a cleared texture and
// that texture drawn in every pass; opaque white text is drawn by the font in each pass.
#include "driver/api/com_reference.h"
#include "driver/api/drawing_api.h"
#include "driver/screen/draw_effect.h"
#include "driver/screen/render_target_switch.h"
#include "driver/screen/screen_surface.h"
#include "driver/screen/text_draw.h"

namespace {

// The texture when the text went into it; null when the text must be drawn in the
// passes instead. A rectangle without area never makes a texture.
api::Texture* DrawIntoTexture(ScreenSurface& screen, const TextDraw& draw, int w, int h, int& answer)
{
    if (draw.colour == draw_effect::kOpaqueWhite || w <= 0 || h <= 0) return nullptr;
    ComReference<api::Texture> texture;
    if (FAILED(api::CreateRenderTargetTexture(screen.device, w, h, texture.Out()))) return nullptr;
    RenderTargetSwitch target(screen);
    if (!target.To(texture.Get(), draw.srcBlend, draw.destBlend)) return nullptr;
    RECT inside{0, 0, w, h};
    answer = draw.DrawInto(screen, inside);
    target.Back();
    return texture.Detach();
}

}  // namespace

int DrawTextWithEffect(ScreenSurface& screen, const TextDraw& draw, const InkEffect& ink, RECT& rect)
{
    const int w = rect.right - rect.left;
    const int h = rect.bottom - rect.top;
    ComReference<api::Texture> background(ink.backgroundStage != 0 && w > 0 && h > 0
                                              ? screen.CaptureBackground(rect.left, rect.top, w, h)
                                              : nullptr);
    int answer = 0;
    ComReference<api::Texture> drawn(DrawIntoTexture(screen, draw, w, h, answer));

    if (!screen.spriteOpen)
        screen.OpenSpriteBatch();
    else
        screen.FlushSpriteBatch();
    screen.SetAlphaBlendThroughCache(true);
    screen.SetSrcBlendThroughCache(draw.srcBlend);
    screen.SetDestBlendThroughCache(draw.destBlend);
    if (background) api::SetTexture(screen.device, ink.backgroundStage, background.Get());
    const int lastImageStage = BindInkImages(screen, ink.record, ink.backgroundStage, w, h);

    const api::SpritePlacement placement(static_cast<float>(rect.left), static_cast<float>(rect.top),
                                         screen.depthValue);
    UINT passes = 0;
    if (FAILED(ink.effect->Begin(&passes, 0))) passes = 0;
    for (UINT pass = 0; pass < passes; ++pass) {
        api::BeginEffectPass(ink.effect, pass);
        if (drawn)
            placement.Draw(screen.sprite, drawn.Get(), RECT{0, 0, w, h}, draw_effect::kOpaqueWhite);
        else
            answer = draw.DrawInto(screen, rect);
        screen.FlushSpriteBatch();
        api::EndEffectPass(ink.effect);
    }
    ink.effect->End();

    UnbindInkStages(screen, lastImageStage, background ? ink.backgroundStage : 0);
    return answer;
}
