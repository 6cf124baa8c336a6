// The oracle: the same scenes and calls through the platform's D3DX9 on a Direct3D 9
// device.
#include <d3d9.h>
#include <d3dx9.h>

#include <cstring>

#include "framed_window.h"
#include "caps_override.h"
#include "scenes.h"
#include "surface_cases.h"
#include "surface_load.h"
#include "windowed_parameters.h"

namespace d3dx8_test::platform {

namespace {

constexpr float kFullTurn = 6.2831855f;

template <typename T>
struct Released {
    T* object = nullptr;
    ~Released()
    {
        if (object) object->Release();
    }
    T** put() { return &object; }
    T* operator->() const { return object; }
};

struct Device9 {
    HWND window = nullptr;
    IDirect3D9* direct3D = nullptr;
    IDirect3DDevice9* device = nullptr;

    Device9()
    {
        window = createFramedWindow("d3dx9 oracle", kSceneWidth, kSceneHeight);
        direct3D = Direct3DCreate9(D3D_SDK_VERSION);
        D3DPRESENT_PARAMETERS parameters =
            windowedParameters<D3DPRESENT_PARAMETERS>(window, kSceneWidth, kSceneHeight);
        if (direct3D)
            direct3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window,
                                   D3DCREATE_SOFTWARE_VERTEXPROCESSING, &parameters, &device);
    }
    ~Device9()
    {
        if (device) device->Release();
        if (direct3D) direct3D->Release();
        if (window) DestroyWindow(window);
    }
};

IDirect3DDevice9* device()
{
    static Device9 shared;
    return shared.device;
}

Image readBackBuffer(IDirect3DDevice9* device)
{
    Image image{kSceneWidth, kSceneHeight, std::vector<std::uint32_t>(kSceneWidth * kSceneHeight)};
    Released<IDirect3DSurface9> backBuffer, copy;
    device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, backBuffer.put());
    device->CreateOffscreenPlainSurface(kSceneWidth, kSceneHeight, D3DFMT_X8R8G8B8,
                                        D3DPOOL_SYSTEMMEM, copy.put(), nullptr);
    if (!backBuffer.object || !copy.object) return image;
    device->GetRenderTargetData(backBuffer.object, copy.object);
    D3DLOCKED_RECT locked;
    if (FAILED(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY))) return image;
    for (unsigned y = 0; y < kSceneHeight; ++y)
        std::memcpy(&image.pixels[y * kSceneWidth], static_cast<char*>(locked.pBits) + y * locked.Pitch,
                    kSceneWidth * 4);
    copy->UnlockRect();
    return image;
}

IDirect3DTexture9* makeTexture(IDirect3DDevice9* device, const TexturePixels& pixels)
{
    IDirect3DTexture9* texture = nullptr;
    if (FAILED(device->CreateTexture(pixels.width, pixels.height, 1, 0, D3DFMT_A8R8G8B8,
                                     D3DPOOL_MANAGED, &texture, nullptr)))
        return nullptr;
    D3DLOCKED_RECT locked;
    texture->LockRect(0, &locked, nullptr, 0);
    for (unsigned y = 0; y < pixels.height; ++y)
        std::memcpy(static_cast<char*>(locked.pBits) + y * locked.Pitch, &pixels.argb[y * pixels.width],
                    pixels.width * 4);
    texture->UnlockRect(0);
    return texture;
}

}  // namespace

Image drawSprites(const SpriteScene& scene)
{
    IDirect3DDevice9* d = device();
    std::vector<IDirect3DTexture9*> textures;
    for (const TexturePixels& pixels : scene.textures) textures.push_back(makeTexture(d, pixels));
    Released<ID3DXSprite> sprite;
    D3DXCreateSprite(d, sprite.put());

    d->Clear(0, nullptr, D3DCLEAR_TARGET, scene.background, 1.0f, 0);
    d->BeginScene();
    sprite->Begin(D3DXSPRITE_ALPHABLEND);
    const DWORD filter = scene.filter == Filter::Point ? D3DTEXF_POINT : D3DTEXF_LINEAR;
    d->SetSamplerState(0, D3DSAMP_MAGFILTER, filter);
    d->SetSamplerState(0, D3DSAMP_MINFILTER, filter);
    for (const SpriteCall& call : scene.calls) {
        // The Direct3D 8 draw as a matrix: scale about the origin, turn the other way
        // round (the matrix turns clockwise on the screen), translate.
        const D3DXVECTOR2 scaling(call.scaleX, call.scaleY);
        const D3DXVECTOR2 centre(call.centreX, call.centreY);
        const D3DXVECTOR2 translation(call.translateX, call.translateY);
        D3DXMATRIX transform;
        D3DXMatrixTransformation2D(&transform, nullptr, 0.0f, &scaling, &centre,
                                   kFullTurn - call.rotation, &translation);
        sprite->SetTransform(&transform);
        sprite->Draw(textures[call.texture], call.hasSource ? &call.source : nullptr, nullptr,
                     nullptr, call.colour);
    }
    sprite->End();
    d->EndScene();
    Image image = readBackBuffer(d);
    for (IDirect3DTexture9* texture : textures)
        if (texture) texture->Release();
    return image;
}

TextResult drawText(const TextCall& call)
{
    IDirect3DDevice9* d = device();
    TextResult result;
    Released<ID3DXFont> font;
    const LOGFONTA& f = call.font;
    D3DXCreateFontA(d, f.lfHeight, f.lfWidth, f.lfWeight, 0, f.lfItalic, f.lfCharSet,
                    f.lfOutPrecision, f.lfQuality, f.lfPitchAndFamily, f.lfFaceName, font.put());
    Released<ID3DXSprite> sprite;
    D3DXCreateSprite(d, sprite.put());
    d->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
    d->BeginScene();
    sprite->Begin(D3DXSPRITE_ALPHABLEND);
    // This Wine's sprite filters anisotropically, which blurs 1:1 text.
    d->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    d->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
    result.rect = call.rect;
    result.answer = font->DrawTextA(sprite.object, call.text.c_str(), -1, &result.rect,
                                    call.format, call.colour);
    sprite->End();
    d->EndScene();
    result.image = readBackBuffer(d);
    return result;
}

AfterSpriteEnd spriteEnd(bool bindBefore)
{
    IDirect3DDevice9* d = device();
    const TexturePixels pixels{4, 4, std::vector<std::uint32_t>(16, 0xFF808080)};
    Released<IDirect3DTexture9> drawn, before;
    drawn.object = makeTexture(d, pixels);
    before.object = makeTexture(d, pixels);
    Released<ID3DXSprite> sprite;
    D3DXCreateSprite(d, sprite.put());
    d->SetTexture(0, bindBefore ? before.object : nullptr);
    d->BeginScene();
    sprite->Begin(D3DXSPRITE_ALPHABLEND);
    sprite->Draw(drawn.object, nullptr, nullptr, nullptr, 0xFFFFFFFF);
    sprite->End();
    d->EndScene();
    AfterSpriteEnd after;
    Released<IDirect3DBaseTexture9> bound;
    d->GetTexture(0, bound.put());
    after.stage = !bound.object                ? StageZero::Nothing
                  : bound.object == drawn.object  ? StageZero::Drawn
                  : bound.object == before.object ? StageZero::BoundBefore
                                                  : StageZero::Other;
    const auto references = [](IUnknown* object) {
        object->AddRef();
        return object->Release();
    };
    if (bound.object) bound.object->Release();
    bound.object = nullptr;
    after.drawnReferences = references(drawn.object);
    after.boundBeforeReferences = references(before.object);
    d->SetTexture(0, nullptr);
    return after;
}

LoadResult loadSurface(const LoadCase& load)
{
    IDirect3DDevice9* d = device();
    Released<IDirect3DSurface9> source, destination;
    d->CreateOffscreenPlainSurface(load.sourceWidth, load.sourceHeight, D3DFORMAT(load.from),
                                   D3DPOOL_SYSTEMMEM, source.put(), nullptr);
    d->CreateOffscreenPlainSurface(load.destinationWidth, load.destinationHeight, D3DFORMAT(load.to),
                                   D3DPOOL_SYSTEMMEM, destination.put(), nullptr);
    return loadBetween(source.object, destination.object, load);
}

Requirements checkRequirements(const RequirementsCase& check)
{
    IDirect3DDevice9* d = device();
    const CapsOverride<IDirect3DDevice9, D3DCAPS9> changedCaps(d, check.caps);
    Requirements answer{0, check.width, check.height, check.levels, check.format};
    D3DFORMAT format = D3DFORMAT(check.format);
    answer.result = D3DXCheckTextureRequirements(
        d, check.hasWidth ? &answer.width : nullptr, check.hasHeight ? &answer.height : nullptr,
        check.hasLevels ? &answer.levels : nullptr, check.usage,
        check.hasFormat ? &format : nullptr, D3DPOOL(check.pool));
    answer.format = format;
    return answer;
}

}  // namespace d3dx8_test::platform
