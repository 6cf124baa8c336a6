// Direct3D 8 and our D3DX8 layer: effects, sprite placement, surface copies and
// render-target switches of textured drawing.
#pragma once

#include <array>
#include <cstdint>

#include "driver/api/d3d8_api.h"

namespace api {

using EffectMessages = ID3DXBuffer;

inline HRESULT CreateEffect(Device* device, const char* text, UINT length, Effect** effect,
                            EffectMessages** messages)
{
    return D3DXCreateEffect(device, text, length, effect, messages);
}

inline HRESULT SetEffectColour(Effect* effect, const char* name, const std::array<float, 4>& value)
{
    const D3DXVECTOR4 vector{value[0], value[1], value[2], value[3]};
    return effect->SetVector(name, &vector);
}

inline HRESULT SetEffectInteger(Effect* effect, const char* name, std::uint32_t value)
{
    return effect->SetDword(name, value);
}

inline void BeginEffectPass(Effect* effect, UINT pass)
{
    effect->Pass(pass);
}

// A Direct3D 8 pass has no end.
inline void EndEffectPass(Effect*) {}

inline void SetTexture(Device* device, int stage, Texture* texture)
{
    device->SetTexture(static_cast<DWORD>(stage), texture);
}

// One level, render target, default pool; A8R8G8B8 unless told otherwise.
inline HRESULT CreateRenderTargetTexture(Device* device, int width, int height, Texture** texture,
                                         D3DFORMAT format = D3DFMT_A8R8G8B8)
{
    return device->CreateTexture(static_cast<UINT>(width), static_cast<UINT>(height), 1,
                                 D3DUSAGE_RENDERTARGET, format, D3DPOOL_DEFAULT, texture);
}

inline HRESULT GetRenderTarget(Device* device, Surface** target)
{
    return device->GetRenderTarget(target);
}

// Without a depth-stencil surface.
inline void SetRenderTarget(Device* device, Surface* target)
{
    device->SetRenderTarget(target, nullptr);
}

// The rectangle copy cannot scale: scaled draws never take the fast path.
inline constexpr bool kCopyScales = false;

inline HRESULT CopyRectangle(Device* device, Surface* source, const RECT& from, Surface* target,
                             const RECT& to, int)
{
    const POINT at{to.left, to.top};
    return device->CopyRects(source, &from, 1, target, &at);
}

// Where one sprite draw puts its quad: the sprite's draw call takes the position, the
// rotation centre and turn and, for a scaled draw, the scaling; depth plays no part.
class SpritePlacement {
public:
    // At the source size, top-left at (x, y).
    SpritePlacement(float x, float y, float) : position_{x, y} {}

    // Scaled by (scaleX, scaleY) about the top-left, which lands at (x, y).
    static SpritePlacement Scaled(float x, float y, float scaleX, float scaleY, float depth)
    {
        SpritePlacement placement(x, y, depth);
        placement.scaling_ = {scaleX, scaleY};
        placement.scaled_ = true;
        return placement;
    }

    // Scaled about the hot spot (hx, hy) of the source rectangle and turned about it by
    // `turn` radians counterclockwise on the screen; the hot spot lands at (x, y). The
    // sprite scales about the top-left first, so the centre is the scaled hot spot.
    static SpritePlacement Transformed(float x, float y, float scaleX, float scaleY, float hx,
                                       float hy, float turn)
    {
        const float centreX = hx * scaleX;
        const float centreY = hy * scaleY;
        SpritePlacement placement(x - centreX, y - centreY, 0.0f);
        placement.scaling_ = {scaleX, scaleY};
        placement.scaled_ = true;
        placement.rotationCentre_ = {centreX, centreY};
        placement.turn_ = turn;
        return placement;
    }

    void MoveTo(float x, float y) { position_ = {x, y}; }

    // The Direct3D 8 sprite has no transform to keep.
    void Apply(Sprite*) {}
    void Restore(Sprite*) const {}

    void Draw(Sprite* sprite, Texture* texture, const RECT& source, D3DCOLOR colour) const
    {
        sprite->Draw(texture, &source, scaled_ ? &scaling_ : nullptr, &rotationCentre_, turn_,
                     &position_, colour);
    }

private:
    D3DXVECTOR2 position_;
    D3DXVECTOR2 scaling_{1.0f, 1.0f};
    bool scaled_ = false;
    D3DXVECTOR2 rotationCentre_{0.0f, 0.0f};
    float turn_ = 0.0f;
};

// The rectangle at the top-left of the render target: no scaling, rotation centre or
// translation.
inline void DrawAtOrigin(Sprite* sprite, Texture* texture, const RECT& source, D3DCOLOR colour)
{
    sprite->Draw(texture, &source, nullptr, nullptr, 0.0f, nullptr, colour);
}

}  // namespace api
