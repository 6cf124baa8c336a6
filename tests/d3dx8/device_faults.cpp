/*
 * Replaces seven methods in the Direct3D 8 method tables with static functions that count or
 * refuse a call and otherwise pass it on to the original. A DeviceFaults installs the hooks in its
 * constructor and publishes itself through one pointer, where the replacements find its flags,
 * counters and hooks. The flags are read afresh on every call, so a test can switch a failure on
 * and off while the object lives. Since there is one pointer, two DeviceFaults must not be alive
 * at once.
 */
#include "device_faults.h"

#include "d3d8_device.h"
#include "vtable_hook.h"

namespace d3dx8_test {

namespace {
// A replacement gets just the arguments of the Direct3D call, none of which can carry the
// DeviceFaults, so it looks here. Null whenever no DeviceFaults is alive.
DeviceFaults* active = nullptr;
}  // namespace

// Must stay outside the unnamed namespace: the friend declaration in DeviceFaults means
// d3dx8_test::FaultHooks, and a struct in there would be another type with no access to the
// private hooks. The aliases spell each method as a plain function whose first parameter is the
// object.
struct FaultHooks {
    using CreateTexture = HRESULT(WINAPI*)(IDirect3DDevice8*, UINT, UINT, UINT, DWORD, D3DFORMAT,
                                           D3DPOOL, IDirect3DTexture8**);
    using CreateImageSurface = HRESULT(WINAPI*)(IDirect3DDevice8*, UINT, UINT, D3DFORMAT,
                                                IDirect3DSurface8**);
    using TextureLock = HRESULT(WINAPI*)(IDirect3DTexture8*, UINT, D3DLOCKED_RECT*, const RECT*, DWORD);
    using SurfaceLock = HRESULT(WINAPI*)(IDirect3DSurface8*, D3DLOCKED_RECT*, const RECT*, DWORD);
    using LevelDescription = HRESULT(WINAPI*)(IDirect3DTexture8*, UINT, D3DSURFACE_DESC*);
    using DrawIndexed = HRESULT(WINAPI*)(IDirect3DDevice8*, D3DPRIMITIVETYPE, UINT, UINT, UINT,
                                         const void*, D3DFORMAT, const void*, UINT);
    using Draw = HRESULT(WINAPI*)(IDirect3DDevice8*, D3DPRIMITIVETYPE, UINT, const void*, UINT);

    static HRESULT WINAPI drawIndexed(IDirect3DDevice8* self, D3DPRIMITIVETYPE type, UINT first,
                                      UINT vertices, UINT primitives, const void* indices,
                                      D3DFORMAT format, const void* data, UINT stride)
    {
        // Counts one per call, whatever the number of primitives, and before the result is known,
        // so a draw the device refuses counts too.
        ++active->drawCalls;
        return active->drawIndexed_->original<DrawIndexed>()(self, type, first, vertices, primitives,
                                                             indices, format, data, stride);
    }
    static HRESULT WINAPI draw(IDirect3DDevice8* self, D3DPRIMITIVETYPE type, UINT primitives,
                               const void* data, UINT stride)
    {
        ++active->drawCalls;
        return active->draw_->original<Draw>()(self, type, primitives, data, stride);
    }

    static HRESULT WINAPI createTexture(IDirect3DDevice8* self, UINT width, UINT height, UINT levels,
                                        DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                        IDirect3DTexture8** texture)
    {
        // The refusal nulls the caller's pointer and returns ahead of the counter, so
        // texturesCreated holds just the calls that were passed on.
        if (active->failTextureCreation) {
            *texture = nullptr;
            return D3DERR_OUTOFVIDEOMEMORY;
        }
        ++active->texturesCreated;
        return active->createTexture_->original<CreateTexture>()(self, width, height, levels, usage,
                                                                 format, pool, texture);
    }
    static HRESULT WINAPI createImageSurface(IDirect3DDevice8* self, UINT width, UINT height,
                                             D3DFORMAT format, IDirect3DSurface8** surface)
    {
        if (active->failImageSurfaceCreation) {
            *surface = nullptr;
            return E_OUTOFMEMORY;
        }
        return active->createImageSurface_->original<CreateImageSurface>()(self, width, height,
                                                                           format, surface);
    }
    static HRESULT WINAPI textureLock(IDirect3DTexture8* self, UINT level, D3DLOCKED_RECT* locked,
                                      const RECT* rect, DWORD flags)
    {
        // The caller's D3DLOCKED_RECT is left untouched, so nothing but the result tells it that
        // there are no pixels to write.
        if (active->failTextureLock) return D3DERR_INVALIDCALL;
        return active->textureLock_->original<TextureLock>()(self, level, locked, rect, flags);
    }
    static HRESULT WINAPI surfaceLock(IDirect3DSurface8* self, D3DLOCKED_RECT* locked,
                                      const RECT* rect, DWORD flags)
    {
        if (active->failSurfaceLock) return D3DERR_INVALIDCALL;
        return active->surfaceLock_->original<SurfaceLock>()(self, locked, rect, flags);
    }
    static HRESULT WINAPI levelDescription(IDirect3DTexture8* self, UINT level,
                                           D3DSURFACE_DESC* description)
    {
        if (active->failLevelDescription) return D3DERR_INVALIDCALL;
        return active->levelDescription_->original<LevelDescription>()(self, level, description);
    }
};

DeviceFaults::DeviceFaults(IDirect3DDevice8* device)
{
    // The method tables are those of any texture and surface of the device.
    ComRef<IDirect3DTexture8> texture;
    ComRef<IDirect3DSurface8> surface;
    // Created before the hooks go in, so this texture is not counted and texturesCreated is still
    // 0 when the test starts.
    device->CreateTexture(1, 1, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, texture.put());
    device->CreateImageSurface(1, 1, D3DFMT_A8R8G8B8, surface.put());
    // The cast to void* drops type checking: a replacement's parameters and WINAPI convention have
    // to match the method by hand, or the call corrupts its arguments.
    createTexture_ = std::make_unique<VtableHook>(device, &IDirect3DDevice8::CreateTexture,
                                                  reinterpret_cast<void*>(&FaultHooks::createTexture));
    createImageSurface_ = std::make_unique<VtableHook>(
        device, &IDirect3DDevice8::CreateImageSurface,
        reinterpret_cast<void*>(&FaultHooks::createImageSurface));
    // Textures and surfaces each have a LockRect of their own, hence two hooks and two flags.
    textureLock_ = std::make_unique<VtableHook>(texture.get(), &IDirect3DTexture8::LockRect,
                                                reinterpret_cast<void*>(&FaultHooks::textureLock));
    surfaceLock_ = std::make_unique<VtableHook>(surface.get(), &IDirect3DSurface8::LockRect,
                                                reinterpret_cast<void*>(&FaultHooks::surfaceLock));
    levelDescription_ = std::make_unique<VtableHook>(
        texture.get(), &IDirect3DTexture8::GetLevelDesc,
        reinterpret_cast<void*>(&FaultHooks::levelDescription));
    drawIndexed_ = std::make_unique<VtableHook>(device, &IDirect3DDevice8::DrawIndexedPrimitiveUP,
                                                reinterpret_cast<void*>(&FaultHooks::drawIndexed));
    draw_ = std::make_unique<VtableHook>(device, &IDirect3DDevice8::DrawPrimitiveUP,
                                         reinterpret_cast<void*>(&FaultHooks::draw));
    // The replacements use this pointer without a check, so no hooked method may be called between
    // the first hook above and here.
    active = this;
}

// Defined here because destroying the unique_ptr members needs the complete VtableHook, which the
// header just declares. The body runs before those members are destroyed.
DeviceFaults::~DeviceFaults()
{
    active = nullptr;
}

}  // namespace d3dx8_test
