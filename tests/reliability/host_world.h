// The host scenario the reliability tests drive: one screen on a window with every kind
// of resource the driver keeps alive across frames, the host's own resources that it
// lets go in its device-lost callback and makes again at the next frame, and a frame
// that reaches every drawing operation through a table of named steps.
//
// A new operation joins every reliability test by one line in that table (and, when it
// keeps a resource of its own, one member here).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "driver/screen/screen_surface.h"
#include "driver/textures/render_target_surface.h"
#include "driver/textures/texture_surface_base.h"
#include "host/standin/standin_api.h"
#include "rig/rig.h"

namespace reliability {

inline constexpr bool kDirect3D8 = ZOV_D3D_VERSION == 8;
inline constexpr int kWidth = 160;
inline constexpr int kHeight = 120;
inline constexpr int kPicture = 32;  // the host picture's side
inline constexpr std::uint32_t kClearRgb = 0x203060;
inline constexpr std::uint32_t kFillRgb = 0xC03010;

// The host's picture: every pixel its own colour.
std::uint32_t PicturePixel(int x, int y);

// The rig on this program's own imports, with the Wine corrections; once per program.
void InterposeOnce();

class HostWorld;

// One operation of the host scenario. `answer` is what the operation returned (0 for
// one that answers nothing); `allowed` says whether that answer is one its rules allow
// in whatever state a failure left the world.
struct Step {
    const char* name;
    std::function<int(HostWorld&)> run;
    std::function<bool(int answer)> allowed;
};

// The frame's steps in order, from BeginRender to EndRender.
const std::vector<Step>& FrameSteps();
// Every step of the whole scenario: making the screen and its resources, a frame, the
// read-back, presentation, the explicit resets and the effect operations.
const std::vector<Step>& ScenarioSteps();

class HostWorld {
public:
    HostWorld();
    ~HostWorld();
    HostWorld(const HostWorld&) = delete;
    HostWorld& operator=(const HostWorld&) = delete;

    // The screen with its device, made current, and every resource made.
    bool Build();
    // Runs the steps in order; answers the first step whose answer is not allowed, "" when
    // none.
    std::string Run(const std::vector<Step>& steps);
    // A whole frame, then the pixels read back.
    std::optional<rig::Image> DrawFrame();
    // The frame's pixels against the rules they come from: clear, fill and copied picture.
    std::string CheckFrame(const rig::Image& image) const;

    // What the host made (the steps use them).
    bool MakeScreen();
    int AttachWindow();
    int MakeResources();  // the host's pictures and textures, the effect record
    int RemakeLostResources();  // what the device-lost callback let go
    void ReleaseEverything();   // every host resource and the screen
    // What the device-lost callback lets go, let go by the host itself: registering the
    // callback may have failed without a word.
    void ReleaseDefaultPool();
    api::Texture* TargetTexture() const { return target != nullptr ? target->texture : nullptr; }
    api::Texture* ManagedTexture() const { return managedSurface != nullptr ? managedSurface->texture : nullptr; }
    api::Texture* PlainTexture() const { return plainSurface != nullptr ? plainSurface->texture : nullptr; }

    // Host memory surfaces whose pixels are still locked.
    int LockedSurfaces() const;

    rig::Window window{kWidth, kHeight};
    ScreenSurface* prototype = nullptr;
    RenderTargetSurface* targetPrototype = nullptr;
    TextureSurface* texturePrototype = nullptr;
    ManagedTextureSurface* managedPrototype = nullptr;
    ScreenSurface* screen = nullptr;
    SurfaceImpl* picture = nullptr;   // host memory surface, depth 32
    SurfaceImpl* readback = nullptr;  // host memory surface the frame's texture comes back to
    // The picture in a managed texture surface (it survives a reset), and in texture
    // surfaces of the default pool, which the device-lost callback destroys and the next
    // frame makes again: one drawn, one the screen copies its back buffer into.
    ManagedTextureSurface* managedSurface = nullptr;  // also the effect record's image
    TextureSurface* plainSurface = nullptr;
    TextureSurface* copySurface = nullptr;
    RenderTargetSurface* target = nullptr;  // its texture let go likewise, made again by BeginRender
    EffectRecord* shaderRecord = nullptr;     // image on stage 1, background on stage 3
    EffectRecord* colourRecord = nullptr;     // a plain effect with a tint
    int lostCallbackCalls = 0;
    HFONT font = nullptr;  // the host's, drawn with through the screen's font cache

private:
    static void DeviceLost(std::uint32_t world, std::uint32_t);
    // A texture surface of the picture's size with the picture loaded, or null.
    template <typename Surface>
    Surface* LoadedSurface(Surface& model);
};

// References the plug-in holds on what it made, by interface, Direct3D objects left out
// (each thread keeps its own for good): the baseline a cycle must come back to.
struct ReferenceCounts {
    long device = 0;    // the real device's own count
    long textures = 0;  // through proxies
    long surfaces = 0;
    long others = 0;    // sprites, fonts, effects
    bool overReleased = false;
    bool operator==(const ReferenceCounts&) const = default;
};
ReferenceCounts CountReferences(api::Device* device);
std::string Describe(const ReferenceCounts& counts);

}  // namespace reliability
