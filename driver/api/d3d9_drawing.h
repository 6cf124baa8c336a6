// Direct3D 9 and D3DX9: effects, sprite placement, surface copies and render-target
// switches of textured drawing.
#pragma once

#include <array>
#include <cstdint>

#include "driver/api/d3d9_api.h"
#include "driver/api/turn.h"

namespace api {

using EffectMessages = ID3DXBuffer;

// No macros, include handler, flags or pool.
inline HRESULT CreateEffect(Device* device, const char* text, UINT length, Effect** effect,
                            EffectMessages** messages)
{
    return D3DXCreateEffect(device, text, length, nullptr, nullptr, 0, nullptr, effect, messages);
}

inline HRESULT SetEffectColour(Effect* effect, const char* name, const std::array<float, 4>& value)
{
    return effect->SetFloatArray(name, value.data(), 4);
}

inline HRESULT SetEffectInteger(Effect* effect, const char* name, std::uint32_t value)
{
    return effect->SetInt(name, static_cast<INT>(value));
}

inline void BeginEffectPass(Effect* effect, UINT pass)
{
    effect->BeginPass(pass);
}

inline void EndEffectPass(Effect* effect)
{
    effect->EndPass();
}

inline void SetTexture(Device* device, int stage, Texture* texture)
{
    device->SetTexture(static_cast<DWORD>(stage), texture);
}

// One level, render target, default pool; A8R8G8B8 unless told otherwise.
inline HRESULT CreateRenderTargetTexture(Device* device, int width, int height, Texture** texture,
                                         D3DFORMAT format = D3DFMT_A8R8G8B8)
{
    return device->CreateTexture(static_cast<UINT>(width), static_cast<UINT>(height), 1,
                                 D3DUSAGE_RENDERTARGET, format, D3DPOOL_DEFAULT, texture,
                                 nullptr);
}

inline HRESULT GetRenderTarget(Device* device, Surface** target)
{
    return device->GetRenderTarget(0, target);
}

inline void SetRenderTarget(Device* device, Surface* target)
{
    device->SetRenderTarget(0, target);
}

// The fast path stretches as well as it copies.
inline constexpr bool kCopyScales = true;

inline HRESULT CopyRectangle(Device* device, Surface* source, const RECT& from, Surface* target,
                             const RECT& to, int filter)
{
    return device->StretchRect(source, &from, target, &to, static_cast<D3DTEXTUREFILTERTYPE>(filter));
}

// Where one sprite draw puts its quad: centre and position at the screen's depth, and
// for a scaled or turned draw the sprite transform that carries the placement.
class SpritePlacement {
public:
    // At the source size, top-left at (x, y).
    SpritePlacement(float x, float y, float depth) : centre_{0.0f, 0.0f, depth}, position_{x, y, depth} {}

    // Scaled by (scaleX, scaleY) about the top-left, which lands at (x, y).
    static SpritePlacement Scaled(float x, float y, float scaleX, float scaleY, float depth)
    {
        SpritePlacement placement(0.0f, 0.0f, depth);
        const D3DXVECTOR2 scalingCentre(0.0f, 0.0f);
        const D3DXVECTOR2 scaling(scaleX, scaleY);
        const D3DXVECTOR2 translation(x, y);
        D3DXMatrixTransformation2D(&placement.transform_, &scalingCentre, 0.0f, &scaling, nullptr,
                                   0.0f, &translation);
        placement.ownTransform_ = true;
        return placement;
    }

    // Scaled about the hot spot (hx, hy) of the source rectangle and turned about it by
    // `turn` radians counterclockwise on the screen; the hot spot lands at (x, y). The
    // transform alone places the quad: it is drawn at z 0 without centre or position.
    static SpritePlacement Transformed(float x, float y, float scaleX, float scaleY, float hx,
                                       float hy, float turn)
    {
        SpritePlacement placement(0.0f, 0.0f, 0.0f);
        placement.transform_ = TransformOf(x, y, scaleX, scaleY, hx, hy, turn);
        placement.ownTransform_ = true;
        placement.transformOnly_ = true;
        return placement;
    }

    // The matrix turns clockwise on the screen, hence a full turn less the turn.
    static D3DXMATRIX TransformOf(float x, float y, float scaleX, float scaleY, float hx, float hy,
                                  float turn)
    {
        const D3DXVECTOR2 hotSpot(hx, hy);
        const D3DXVECTOR2 scaling(scaleX, scaleY);
        const D3DXVECTOR2 translation(x - hx, y - hy);
        D3DXMATRIX transform;
        D3DXMatrixTransformation2D(&transform, &hotSpot, 0.0f, &scaling, &hotSpot, kFullTurn - turn,
                                   &translation);
        return transform;
    }

    void MoveTo(float x, float y)
    {
        position_.x = x;
        position_.y = y;
    }

    // A placement with a transform of its own keeps the sprite's and sets its own;
    // Restore puts the kept one back when it could be read.
    void Apply(Sprite* sprite)
    {
        if (!ownTransform_) return;
        savedTransform_ = SUCCEEDED(sprite->GetTransform(&saved_));
        sprite->SetTransform(&transform_);
    }

    void Restore(Sprite* sprite) const
    {
        if (ownTransform_ && savedTransform_) sprite->SetTransform(&saved_);
    }

    void Draw(Sprite* sprite, Texture* texture, const RECT& source, D3DCOLOR colour) const
    {
        if (transformOnly_)
            sprite->Draw(texture, &source, nullptr, nullptr, colour);
        else
            sprite->Draw(texture, &source, &centre_, &position_, colour);
    }

private:
    D3DXVECTOR3 centre_;
    D3DXVECTOR3 position_;
    bool ownTransform_ = false;
    bool transformOnly_ = false;
    bool savedTransform_ = false;
    D3DXMATRIX transform_;
    D3DXMATRIX saved_;
};

// The rectangle at the top-left of the render target, without centre or position.
inline void DrawAtOrigin(Sprite* sprite, Texture* texture, const RECT& source, D3DCOLOR colour)
{
    sprite->Draw(texture, &source, nullptr, nullptr, colour);
}

}  // namespace api
