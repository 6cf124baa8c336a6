// The scenes of the oracle comparisons, through our layer on the Direct3D 8 device.
#include <cstring>

#include "d3d8_device.h"
#include "d3dx8/d3dx8.h"
#include "scenes.h"
#include "surface_cases.h"
#include "vtable_hook.h"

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

namespace {

void fillSurface(IDirect3DSurface8* surface, const std::vector<std::uint8_t>& bytes, unsigned width,
                 unsigned height, unsigned bytesPerTexel)
{
    D3DLOCKED_RECT locked;
    if (FAILED(surface->LockRect(&locked, nullptr, 0))) return;
    for (unsigned y = 0; y < height; ++y) {
        char* row = static_cast<char*>(locked.pBits) + y * locked.Pitch;
        if (bytes.empty()) std::memset(row, 0, width * bytesPerTexel);
        else std::memcpy(row, &bytes[y * width * bytesPerTexel], width * bytesPerTexel);
    }
    surface->UnlockRect();
}

}  // namespace

LoadResult loadSurface(const LoadCase& load)
{
    IDirect3DDevice8* device = testDevice();
    LoadResult result;
    ComRef<IDirect3DSurface8> source, destination;
    const unsigned fromBytes = texelBytes(load.from), toBytes = texelBytes(load.to);
    device->CreateImageSurface(load.sourceWidth, load.sourceHeight, D3DFORMAT(load.from), source.put());
    device->CreateImageSurface(load.destinationWidth, load.destinationHeight, D3DFORMAT(load.to),
                               destination.put());
    if (!source || !destination) {
        result.result = E_FAIL;
        return result;
    }
    fillSurface(source.get(), load.source, load.sourceWidth, load.sourceHeight, fromBytes);
    fillSurface(destination.get(), load.destinationBefore, load.destinationWidth,
                load.destinationHeight, toBytes);
    result.result = D3DXLoadSurfaceFromSurface(destination.get(), nullptr, load.destinationRect,
                                               source.get(), nullptr, load.sourceRect,
                                               D3DX_FILTER_NONE, load.colourKey);
    D3DLOCKED_RECT locked;
    destination->LockRect(&locked, nullptr, D3DLOCK_READONLY);
    result.destination.resize(load.destinationWidth * load.destinationHeight * toBytes);
    for (unsigned y = 0; y < load.destinationHeight; ++y)
        std::memcpy(&result.destination[y * load.destinationWidth * toBytes],
                    static_cast<char*>(locked.pBits) + y * locked.Pitch, load.destinationWidth * toBytes);
    destination->UnlockRect();
    return result;
}

namespace {

const CapsChange* activeCaps = nullptr;
VtableHook* capsHook = nullptr;

HRESULT WINAPI changedCaps(IDirect3DDevice8* self, D3DCAPS8* caps)
{
    using GetCaps = HRESULT(WINAPI*)(IDirect3DDevice8*, D3DCAPS8*);
    const HRESULT result = capsHook->original<GetCaps>()(self, caps);
    if (FAILED(result)) return result;
    changeCaps(*activeCaps, *caps);
    return result;
}

}  // namespace

Requirements checkRequirements(const RequirementsCase& check)
{
    IDirect3DDevice8* device = testDevice();
    VtableHook hook(device, &IDirect3DDevice8::GetDeviceCaps, reinterpret_cast<void*>(&changedCaps));
    activeCaps = &check.caps;
    capsHook = &hook;
    Requirements answer{0, check.width, check.height, check.levels, check.format};
    D3DFORMAT format = D3DFORMAT(check.format);
    answer.result = D3DXCheckTextureRequirements(
        device, check.hasWidth ? &answer.width : nullptr, check.hasHeight ? &answer.height : nullptr,
        check.hasLevels ? &answer.levels : nullptr, check.usage,
        check.hasFormat ? &format : nullptr, D3DPOOL(check.pool));
    answer.format = format;
    capsHook = nullptr;
    return answer;
}

}  // namespace d3dx8_test::layer
