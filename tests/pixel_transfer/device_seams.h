// What the transfer tests bend or read on the real device, said once for both builds:
// the D3DX9 functions are interposed imports, while the Direct3D 8 build's D3DX layer
// is linked in and is reached through the device calls it makes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "driver/api/d3d_api.h"
#include "rig/rig.h"

namespace transfer_test {

inline constexpr bool kDirect3D8 = ZOV_D3D_VERSION == 8;

// ---- Rules -----------------------------------------------------------------------------

// The texture requirements check fails (the first time only).
void FailRequirementsCheck();
// The check answers `format` in place of the one it was asked about.
void CheckAnswersFormat(D3DFORMAT format);
// The check leaves at most width x height.
void CheckLimitsSize(UINT width, UINT height);
// The `skip`+1-th texture creation from now fails.
void FailTextureCreation(int skip);
// The first texture created from now has `format`, whatever was asked.
void CreateFirstTextureAs(D3DFORMAT format);
// Every texture level describes itself with `format` (its memory stays what it is).
void DescribeLevelsAs(D3DFORMAT format);
// Staging surfaces asked for in `asked` are made in `made`.
void StageAs(D3DFORMAT asked, D3DFORMAT made);
void FailStagingSurface();
// The copy of a level into the staging surface fails.
void FailCopyToStaging(bool isRenderTarget);

// ---- Records ---------------------------------------------------------------------------

struct TextureCreation {
    UINT width;
    UINT height;
    D3DFORMAT format;
    D3DPOOL pool;
};
// The textures asked of D3DX since `since`, in order.
std::vector<TextureCreation> TextureCreations(rig::Mark since);
// Whether the first requirements check since `since` failed as FailRequirementsCheck makes it.
bool RequirementsCheckFailed(rig::Mark since);
// The calls that copied a level into a staging surface since `since`.
std::vector<std::string> CopyCalls(rig::Mark since);
// Locks minus unlocks of textures and surfaces since `since`.
int OpenLocks(rig::Mark since);
// What every texture and surface proxy holds now.
struct HeldReferences {
    long references;
    bool overReleased;
};
using ReferenceSnapshot = std::map<const void*, HeldReferences>;
ReferenceSnapshot TextureAndSurfaceReferences();
// Textures and surfaces that hold more references than in `before`, or were released
// too often since; "" when none.
std::string LiveTexturesAndSurfaces(const ReferenceSnapshot& before);

// ---- Textures of the test's own ---------------------------------------------------------

api::Texture* CreateTexture(api::Device* device, UINT width, UINT height, D3DFORMAT format, D3DPOOL pool,
                            DWORD usage = 0);
D3DSURFACE_DESC LevelOf(api::Texture* texture);
// Level 0's texels of `bytes` bytes each, row by row, width x height of them.
std::vector<std::uint32_t> ReadTexels(api::Texture* texture, int bytes, int width, int height);
void WriteTexels(api::Texture* texture, int bytes, int width, const std::vector<std::uint32_t>& texels);
// A render-target texture cleared to one colour.
void FillRenderTarget(api::Device* device, api::Texture* texture, D3DCOLOR colour);

}  // namespace transfer_test
