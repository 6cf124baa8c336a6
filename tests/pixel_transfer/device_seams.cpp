/*
 * Injects failures and altered answers into the Direct3D calls of a pixel transfer, and reads the
 * rig's record to tell what the transfer did. The functions from FailRequirementsCheck to
 * FillRenderTarget exist twice with equal signatures, for Direct3D 9 with D3DX and for the other
 * version through device methods, so callers need not know which is built. Faults and overrides
 * must be set up before the transfer runs; functions that take a rig::Mark judge the calls
 * recorded since it. The remaining helpers compare references and move texels.
 */
#include "tests/pixel_transfer/device_seams.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "driver/api/com_reference.h"

namespace transfer_test {

using rig::Api;

#if ZOV_D3D_VERSION == 9

void FailRequirementsCheck()
{
    // The pair is how many calls to let through and how many to fail, so only the first check
    // fails.
    rig::Fail(Api::Function, "D3DXCheckTextureRequirements", D3DERR_NOTAVAILABLE, {0, 1});
}

// The real check runs first, then its answer is overwritten through the caller's format pointer,
// argument 5.
void CheckAnswersFormat(D3DFORMAT format)
{
    rig::EditAfter(Api::Function, "D3DXCheckTextureRequirements",
                   [format](rig::Invocation& call) { *call.arg<D3DFORMAT*>(5) = format; });
}

// Can only lower the answer: with a limit of 64, a width of 256 becomes 64 and a width of 32 stays
// 32.
void CheckLimitsSize(UINT width, UINT height)
{
    rig::EditAfter(Api::Function, "D3DXCheckTextureRequirements", [width, height](rig::Invocation& call) {
        UINT* w = call.arg<UINT*>(1);
        UINT* h = call.arg<UINT*>(2);
        *w = std::min(*w, width);
        *h = std::min(*h, height);
    });
}

// `skip` creations succeed before one fails, so 1 makes the second creation fail.
void FailTextureCreation(int skip)
{
    rig::Fail(Api::Function, "D3DXCreateTexture", D3DERR_OUTOFVIDEOMEMORY, {skip, 1});
}

void CreateFirstTextureAs(D3DFORMAT format)
{
    // The flag is shared through a pointer because the handler captures by value and must remember
    // its state from one call to the next.
    auto first = std::make_shared<bool>(true);
    rig::Override(Api::Function, "D3DXCreateTexture", [format, first](rig::Invocation& call) {
        if (*first) call.args()[5] = static_cast<std::uint32_t>(format);
        *first = false;
        return call.CallReal();
    });
}

void StageAs(D3DFORMAT asked, D3DFORMAT made)
{
    // Calls on an interface are numbered without the object, so the format is argument 2 here. For
    // the D3DX functions the device itself counts as argument 0.
    rig::Override(Api::Device, "CreateOffscreenPlainSurface", [asked, made](rig::Invocation& call) {
        if (call.args()[2] == static_cast<std::uint32_t>(asked)) call.args()[2] = static_cast<std::uint32_t>(made);
        return call.CallReal();
    });
}

void FailStagingSurface()
{
    rig::Fail(Api::Device, "CreateOffscreenPlainSurface", D3DERR_OUTOFVIDEOMEMORY);
}

// Direct3D 9 reads a render target back with GetRenderTargetData and other surfaces through D3DX,
// so the caller says which copy is to fail.
void FailCopyToStaging(bool isRenderTarget)
{
    if (isRenderTarget) rig::Fail(Api::Device, "GetRenderTargetData", D3DERR_DRIVERINTERNALERROR);
    else rig::Fail(Api::Function, "D3DXLoadSurfaceFromSurface", D3DERR_INVALIDCALL);
}

std::vector<TextureCreation> TextureCreations(rig::Mark since)
{
    std::vector<TextureCreation> creations;
    for (const rig::Call& call : rig::Calls(Api::Function, "D3DXCreateTexture", since))
        creations.push_back({call.args[1], call.args[2], static_cast<D3DFORMAT>(call.args[5]),
                             static_cast<D3DPOOL>(call.args[6])});
    return creations;
}

// Looks only at the first check, the one that FailRequirementsCheck makes fail. If no check was
// recorded the answer is false.
bool RequirementsCheckFailed(rig::Mark since)
{
    const std::vector<rig::Call> checks = rig::Calls(Api::Function, "D3DXCheckTextureRequirements", since);
    return !checks.empty() && checks[0].result == static_cast<std::uint32_t>(D3DERR_NOTAVAILABLE);
}

// A single pass over all calls keeps the two kinds of copy in the order in which they were
// recorded.
std::vector<std::string> CopyCalls(rig::Mark since)
{
    std::vector<std::string> copies;
    for (const rig::Call& call : rig::AllCalls(since)) {
        const std::string method = call.method;
        if (method == "GetRenderTargetData" || method == "D3DXLoadSurfaceFromSurface") copies.push_back(method);
    }
    return copies;
}

// The result code is not needed: the pointer starts as null, so a failed creation answers null.
// The caller owns the reference it gets.
api::Texture* CreateTexture(api::Device* device, UINT width, UINT height, D3DFORMAT format, D3DPOOL pool, DWORD usage)
{
    rig::QuietScope quiet;
    api::Texture* texture = nullptr;
    device->CreateTexture(width, height, 1, usage, format, pool, &texture, nullptr);
    return texture;
}

void FillRenderTarget(api::Device* device, api::Texture* texture, D3DCOLOR colour)
{
    rig::QuietScope quiet;
    ComReference<api::Surface> level;
    texture->GetSurfaceLevel(0, level.Out());
    device->ColorFill(level.Get(), nullptr, colour);
}

#else

// The failure falls on the next GetDeviceCaps, whoever makes it, so set it up directly before the
// transfer.
void FailRequirementsCheck()
{
    // The layer's check begins with the device's capabilities.
    rig::Fail(Api::Device, "GetDeviceCaps", D3DERR_INVALIDCALL, {0, 1});
}

void CheckAnswersFormat(D3DFORMAT format)
{
    // Only `format` is supported, so the layer's check substitutes it.
    rig::Override(Api::Direct3D, "CheckDeviceFormat", [format](rig::Invocation& call) -> std::uint32_t {
        // Only questions about textures are refused. Other resource types, and `format` itself,
        // still get the real answer, so the device must really support `format`.
        if (call.args()[4] == D3DRTYPE_TEXTURE && call.args()[5] != static_cast<std::uint32_t>(format))
            return static_cast<std::uint32_t>(D3DERR_NOTAVAILABLE);
        return call.CallReal();
    });
}

// Lowers the reported capabilities instead of editing an answer, so the layer's own check arrives
// at the smaller size.
void CheckLimitsSize(UINT width, UINT height)
{
    rig::EditCaps([width, height](rig::Caps& caps) {
        caps.MaxTextureWidth = std::min<DWORD>(caps.MaxTextureWidth, width);
        caps.MaxTextureHeight = std::min<DWORD>(caps.MaxTextureHeight, height);
    });
}

void FailTextureCreation(int skip)
{
    rig::Fail(Api::Device, "CreateTexture", D3DERR_OUTOFVIDEOMEMORY, {skip, 1});
}

void CreateFirstTextureAs(D3DFORMAT format)
{
    auto first = std::make_shared<bool>(true);
    rig::Override(Api::Device, "CreateTexture", [format, first](rig::Invocation& call) {
        if (*first) call.args()[4] = static_cast<std::uint32_t>(format);
        *first = false;
        return call.CallReal();
    });
}

void StageAs(D3DFORMAT asked, D3DFORMAT made)
{
    rig::Override(Api::Device, "CreateImageSurface", [asked, made](rig::Invocation& call) {
        if (call.args()[2] == static_cast<std::uint32_t>(asked)) call.args()[2] = static_cast<std::uint32_t>(made);
        return call.CallReal();
    });
}

void FailStagingSurface()
{
    rig::Fail(Api::Device, "CreateImageSurface", D3DERR_OUTOFVIDEOMEMORY);
}

// CopyRects is the copy to fail for both kinds of source, so the flag makes no difference here.
void FailCopyToStaging(bool)
{
    rig::Fail(Api::Device, "CopyRects", D3DERR_INVALIDCALL);
}

std::vector<TextureCreation> TextureCreations(rig::Mark since)
{
    std::vector<TextureCreation> creations;
    for (const rig::Call& call : rig::Calls(Api::Device, "CreateTexture", since))
        creations.push_back({call.args[0], call.args[1], static_cast<D3DFORMAT>(call.args[4]),
                             static_cast<D3DPOOL>(call.args[5])});
    return creations;
}

bool RequirementsCheckFailed(rig::Mark since)
{
    const std::vector<rig::Call> capabilities = rig::Calls(Api::Device, "GetDeviceCaps", since);
    return !capabilities.empty() && capabilities[0].result == static_cast<std::uint32_t>(D3DERR_INVALIDCALL);
}

std::vector<std::string> CopyCalls(rig::Mark since)
{
    std::vector<std::string> copies;
    for (const rig::Call& call : rig::Calls(Api::Device, "CopyRects", since)) copies.push_back(call.method);
    return copies;
}

api::Texture* CreateTexture(api::Device* device, UINT width, UINT height, D3DFORMAT format, D3DPOOL pool, DWORD usage)
{
    rig::QuietScope quiet;
    api::Texture* texture = nullptr;
    device->CreateTexture(width, height, 1, usage, format, pool, &texture);
    return texture;
}

// Direct3D 8 has no ColorFill, so the level becomes the render target for one Clear and the former
// targets are then put back.
void FillRenderTarget(api::Device* device, api::Texture* texture, D3DCOLOR colour)
{
    rig::QuietScope quiet;
    ComReference<api::Surface> level;
    ComReference<api::Surface> previous;
    ComReference<api::Surface> depth;
    texture->GetSurfaceLevel(0, level.Out());
    // Both former surfaces must be fetched before SetRenderTarget replaces them.
    device->GetRenderTarget(previous.Out());
    device->GetDepthStencilSurface(depth.Out());
    // Without a depth surface, the size of the current one need not suit the texture. Clear may
    // then name only the colour target.
    device->SetRenderTarget(level.Get(), nullptr);
    device->Clear(0, nullptr, D3DCLEAR_TARGET, colour, 1.0f, 0);
    device->SetRenderTarget(previous.Get(), depth.Get());
}

#endif

// Changes only the format in the description; the size and the other fields stay as the real call
// filled them.
void DescribeLevelsAs(D3DFORMAT format)
{
    rig::EditAfter(Api::Texture, "GetLevelDesc",
                   [format](rig::Invocation& call) { call.arg<D3DSURFACE_DESC*>(1)->Format = format; });
}

// Failed locks hold nothing and are not counted. Three successful locks and two unlocks give 1; a
// negative result means more unlocks than locks.
int OpenLocks(rig::Mark since)
{
    int open = 0;
    for (const Api api : {Api::Texture, Api::Surface}) {
        for (const rig::Call& call : rig::Calls(api, "LockRect", since))
            if (call.result == D3D_OK) ++open;
        open -= rig::CountCalls(api, "UnlockRect", since);
    }
    return open;
}

ReferenceSnapshot TextureAndSurfaceReferences()
{
    ReferenceSnapshot held;
    for (const rig::Tracked& object : rig::TrackedObjects())
        if (object.api == Api::Texture || object.api == Api::Surface)
            held[object.proxy] = {object.references, object.overReleased};
    return held;
}

// Names each texture or surface that holds more references than in `before`, or was released too
// often since then. An object that went from 1 to 2 is listed, one that stayed at 1 is not. An
// empty string means nothing was gained.
std::string LiveTexturesAndSurfaces(const ReferenceSnapshot& before)
{
    std::string live;
    for (const rig::Tracked& object : rig::TrackedObjects()) {
        if (object.api != Api::Texture && object.api != Api::Surface) continue;
        const auto earlier = before.find(object.proxy);
        // An object unknown to the snapshot counts as having had no references, so a new one is
        // listed as soon as it holds any.
        const HeldReferences was = earlier != before.end() ? earlier->second : HeldReferences{0, false};
        const bool overReleased = object.overReleased && !was.overReleased;
        if (object.references > std::max(was.references, 0L) || overReleased)
            live += std::string(rig::ApiName(object.api)) + " with " + std::to_string(object.references)
                + (overReleased ? " references, released too often\n" : " references\n");
    }
    return live;
}

D3DSURFACE_DESC LevelOf(api::Texture* texture)
{
    rig::QuietScope quiet;
    D3DSURFACE_DESC level{};
    texture->GetLevelDesc(0, &level);
    return level;
}

// Answers the texels row by row, or an empty vector if the lock fails. `bytes` must be at most 4;
// narrower texels fill the low bytes, so a 16-bit 0x1234 reads as 0x00001234.
std::vector<std::uint32_t> ReadTexels(api::Texture* texture, int bytes, int width, int height)
{
    rig::QuietScope quiet;
    std::vector<std::uint32_t> texels;
    D3DLOCKED_RECT locked{};
    if (texture->LockRect(0, &locked, nullptr, D3DLOCK_READONLY) != D3D_OK) return texels;
    for (int y = 0; y < height; ++y) {
        // Rows are Pitch bytes apart, which can be more than width * bytes.
        const auto* row = static_cast<const std::uint8_t*>(locked.pBits) + y * locked.Pitch;
        for (int x = 0; x < width; ++x) {
            std::uint32_t texel = 0;
            std::memcpy(&texel, row + x * bytes, static_cast<std::size_t>(bytes));
            texels.push_back(texel);
        }
    }
    texture->UnlockRect(0);
    return texels;
}

// Takes texels in the order ReadTexels gives them: with a width of 4, index 6 lands in row 1,
// column 2. The vector must not hold more than the level has room for. If the lock fails, nothing
// is written.
void WriteTexels(api::Texture* texture, int bytes, int width, const std::vector<std::uint32_t>& texels)
{
    rig::QuietScope quiet;
    D3DLOCKED_RECT locked{};
    if (texture->LockRect(0, &locked, nullptr, 0) != D3D_OK) return;
    for (std::size_t i = 0; i < texels.size(); ++i) {
        auto* row = static_cast<std::uint8_t*>(locked.pBits) + static_cast<int>(i) / width * locked.Pitch;
        std::memcpy(row + static_cast<int>(i) % width * bytes, &texels[i], static_cast<std::size_t>(bytes));
    }
    texture->UnlockRect(0);
}

}  // namespace transfer_test
