/*
 * Turns sprite calls into SpriteDraw entries with one position and scale, whichever Direct3D
 * version is built. In the Direct3D 9 build placement arrives through an earlier SetTransform, so
 * one override keeps the last matrix and the Draw override combines it with its own arguments. In
 * the Direct3D 8 build Draw carries the placement itself, and a wrapper stands in for the screen's
 * sprite until the log is destroyed. Both append before forwarding, so an entry exists even if the
 * real draw fails.
 */
#include "tests/drawing/sprite_log.h"

#include "driver/screen/screen_surface.h"
#include "rig/rig.h"

namespace drawing_test {

#if ZOV_D3D_VERSION == 9

struct SpriteLog::Hook {
    D3DXMATRIX transform;
};

SpriteLog::SpriteLog(ScreenSurface& screen) : hook_(std::make_unique<Hook>())
{
    {
        // Seeds the copy with the matrix already in force, so a draw made before the next
        // SetTransform is still placed correctly.
        rig::QuietScope quiet;
        screen.sprite->GetTransform(&hook_->transform);
    }
    Hook* hook = hook_.get();
    rig::Override(rig::Api::Sprite, "SetTransform", [hook](rig::Invocation& call) {
        if (const auto* matrix = call.arg<const D3DXMATRIX*>(0)) hook->transform = *matrix;
        return call.CallReal();
    });
    rig::Override(rig::Api::Sprite, "Draw", [this, hook](rig::Invocation& call) {
        SpriteDraw draw{};
        draw.texture = call.arg<void*>(0);
        if (const auto* source = call.arg<const RECT*>(1)) draw.source = *source;
        D3DXVECTOR3 centre(0, 0, 0), position(0, 0, 0);
        if (const auto* given = call.arg<const D3DXVECTOR3*>(2)) centre = *given;
        if (const auto* given = call.arg<const D3DXVECTOR3*>(3)) position = *given;
        // Tests the pointers, not the values: an explicit (0, 0, 0) counts as given, a null does
        // not.
        draw.centreOrPosition = call.arg<const void*>(2) != nullptr || call.arg<const void*>(3) != nullptr;
        const D3DXMATRIX& m = hook->transform;
        for (int i = 0; i < 16; ++i) draw.transform[i] = m.m[i / 4][i % 4];
        // Holds for a matrix of scale and translation; other terms are seen only in
        // draw.transform. With position 2, centre 0, _11 = 4 and _41 = 0, x is 8.
        draw.x = (position.x - centre.x) * m._11 + m._41;
        draw.y = (position.y - centre.y) * m._22 + m._42;
        draw.scaleX = m._11;
        draw.scaleY = m._22;
        draw.colour = call.arg<std::uint32_t>(4);
        draws.push_back(draw);
        return call.CallReal();
    });
}

SpriteLog::~SpriteLog() = default;

#else

namespace {

class LoggingSprite final : public ID3DXSprite {
public:
    LoggingSprite(ID3DXSprite* real, std::vector<SpriteDraw>& draws) : real_(real), draws_(draws) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // The count is copied first because the object is gone after delete.
        const ULONG left = --references_;
        if (left == 0) {
            real_->Release();
            delete this;
        }
        return left;
    }
    HRESULT STDMETHODCALLTYPE Begin() override { return real_->Begin(); }
    HRESULT STDMETHODCALLTYPE End() override { return real_->End(); }
    HRESULT STDMETHODCALLTYPE Draw(IDirect3DTexture8* texture, const RECT* source, const D3DXVECTOR2* scaling,
                                   const D3DXVECTOR2* rotationCentre, FLOAT rotation,
                                   const D3DXVECTOR2* translation, D3DCOLOR colour) override
    {
        SpriteDraw draw{};
        // Null arguments are logged as their neutral values: scale 1, offset and centre 0. The
        // real sprite still gets the pointers as passed.
        draw.texture = rig::Real(texture);
        if (source != nullptr) draw.source = *source;
        draw.x = translation != nullptr ? translation->x : 0.0f;
        draw.y = translation != nullptr ? translation->y : 0.0f;
        draw.scaleX = scaling != nullptr ? scaling->x : 1.0f;
        draw.scaleY = scaling != nullptr ? scaling->y : 1.0f;
        draw.colour = colour;
        draw.rotationCentreX = rotationCentre != nullptr ? rotationCentre->x : 0.0f;
        draw.rotationCentreY = rotationCentre != nullptr ? rotationCentre->y : 0.0f;
        draw.rotation = rotation;
        draws_.push_back(draw);
        return real_->Draw(texture, source, scaling, rotationCentre, rotation, translation, colour);
    }

    ID3DXSprite* real() const { return real_; }

private:
    ID3DXSprite* real_;
    std::vector<SpriteDraw>& draws_;
    ULONG references_ = 1;
};

}  // namespace

struct SpriteLog::Hook {
    ScreenSurface* screen;
    LoggingSprite* sprite;
};

// The logging sprite takes over the screen's reference to its sprite.
SpriteLog::SpriteLog(ScreenSurface& screen)
    : hook_(std::make_unique<Hook>(Hook{&screen, new LoggingSprite(screen.sprite, draws)}))
{
    screen.sprite = hook_->sprite;
}

SpriteLog::~SpriteLog()
{
    // If the screen has since dropped or replaced the sprite, the wrapper may no longer exist, so
    // it is compared but not dereferenced.
    if (hook_->screen->sprite != hook_->sprite) return;
    ID3DXSprite* real = hook_->sprite->real();
    // The wrapper's last Release also releases the real sprite. This extra reference is the one
    // the screen keeps.
    real->AddRef();
    hook_->screen->sprite = real;
    hook_->sprite->Release();
}

#endif

}  // namespace drawing_test
