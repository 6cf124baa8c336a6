// The scenes of the oracle comparisons, through our layer on the Direct3D 8 device.
#include "d3d8_device.h"
#include "d3dx8/d3dx8.h"
#include "caps_override.h"
#include "scenes.h"
#include "surface_cases.h"
#include "surface_load.h"

namespace d3dx8_test::layer {

Image drawSprites(const SpriteScene& scene)
{
    IDirect3DDevice8* device = testDevice();
    std::vector<ComRef<IDirect3DTexture8>> textures;
    for (const TexturePixels& pixels : scene.textures) textures.push_back(makeTexture(device, pixels));
    ComRef<ID3DXSprite> sprite;
    D3DXCreateSprite(device, sprite.put());

    beginFrame(device, scene.background);
    sprite->Begin();
    if (scene.filter == Filter::Point) {
        device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_POINT);
        device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTEXF_POINT);
    }
    for (const SpriteCall& call : scene.calls) {
        const D3DXVECTOR2 scaling{call.scaleX, call.scaleY};
        const D3DXVECTOR2 centre{call.centreX, call.centreY};
        const D3DXVECTOR2 translation{call.translateX, call.translateY};
        sprite->Draw(textures[call.texture].get(), call.hasSource ? &call.source : nullptr,
                     call.hasScaling ? &scaling : nullptr, call.hasCentre ? &centre : nullptr,
                     call.rotation, call.hasTranslation ? &translation : nullptr, call.colour);
    }
    sprite->End();
    return endFrame(device);
}

TextResult drawText(const TextCall& call)
{
    IDirect3DDevice8* device = testDevice();
    TextResult result;
    ComRef<ID3DXFont> font;
    D3DXCreateFontIndirect(device, &call.font, font.put());
    ComRef<ID3DXSprite> sprite;
    D3DXCreateSprite(device, sprite.put());
    beginFrame(device);
    // The driver's order: the sprite batch is open while text is drawn.
    sprite->Begin();
    result.rect = call.rect;
    result.answer = font->DrawTextA(call.text.c_str(), -1, &result.rect, call.format, call.colour);
    sprite->End();
    result.image = endFrame(device);
    return result;
}

AfterSpriteEnd spriteEnd(bool bindBefore)
{
    IDirect3DDevice8* device = testDevice();
    const TexturePixels pixels = solidTexture(4, 4, 0xFF808080);
    ComRef<IDirect3DTexture8> drawn = makeTexture(device, pixels);
    ComRef<IDirect3DTexture8> before = makeTexture(device, pixels);
    ComRef<ID3DXSprite> sprite;
    D3DXCreateSprite(device, sprite.put());
    device->SetTexture(0, bindBefore ? before.get() : nullptr);
    beginFrame(device);
    sprite->Begin();
    sprite->Draw(drawn.get(), nullptr, nullptr, nullptr, 0.0f, nullptr, 0xFFFFFFFF);
    sprite->End();
    device->EndScene();
    AfterSpriteEnd after;
    ComRef<IDirect3DBaseTexture8> bound;
    device->GetTexture(0, bound.put());
    after.stage = !bound                                                 ? StageZero::Nothing
                  : bound.get() == static_cast<IDirect3DBaseTexture8*>(drawn.get())  ? StageZero::Drawn
                  : bound.get() == static_cast<IDirect3DBaseTexture8*>(before.get()) ? StageZero::BoundBefore
                                                                         : StageZero::Other;
    bound.reset();
    after.drawnReferences = referenceCount(drawn.get());
    after.boundBeforeReferences = referenceCount(before.get());
    device->SetTexture(0, nullptr);
    return after;
}

LoadResult loadSurface(const LoadCase& load)
{
    IDirect3DDevice8* device = testDevice();
    ComRef<IDirect3DSurface8> source, destination;
    device->CreateImageSurface(load.sourceWidth, load.sourceHeight, D3DFORMAT(load.from), source.put());
    device->CreateImageSurface(load.destinationWidth, load.destinationHeight, D3DFORMAT(load.to),
                               destination.put());
    return loadBetween(source.get(), destination.get(), load);
}

Requirements checkRequirements(const RequirementsCase& check)
{
    IDirect3DDevice8* device = testDevice();
    const CapsOverride<IDirect3DDevice8, D3DCAPS8> changedCaps(device, check.caps);
    Requirements answer{0, check.width, check.height, check.levels, check.format};
    D3DFORMAT format = D3DFORMAT(check.format);
    answer.result = D3DXCheckTextureRequirements(
        device, check.hasWidth ? &answer.width : nullptr, check.hasHeight ? &answer.height : nullptr,
        check.hasLevels ? &answer.levels : nullptr, check.usage,
        check.hasFormat ? &format : nullptr, D3DPOOL(check.pool));
    answer.format = format;
    return answer;
}

}  // namespace d3dx8_test::layer
