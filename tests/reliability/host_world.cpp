/*
 * Plays a small host for the driver: a screen on a window, surfaces, effect records and a font,
 * used through tables of named steps. Build makes the screen, attaches the window and makes the
 * resources. Each step pairs a piece of host work with a check of its answer, and Run goes through
 * a table until an answer is not allowed. A null pointer marks a resource as missing: the
 * device-lost callback drops the plain surfaces, and RemakeLostResources makes again what is null.
 * DrawFrame runs the frame's table and reads the back buffer, which CheckFrame compares at a few
 * pixels.
 */
#include "tests/reliability/host_world.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "driver/api/drawing_api.h"
#include "driver/pixels/texture_readback.h"
#include "driver/pixels/texture_upload.h"
#include "tests/drawing/effect_texts.h"

namespace reliability {

namespace {

constexpr std::uint32_t kShaderInk = 13;
constexpr std::uint32_t kInvertInk = 2;
constexpr std::uint32_t kGrayscaleInk = 10;
constexpr std::uint32_t kSemiTransparentInk = 1;

// Where the frame puts what it draws.
constexpr POINT kFillAt{4, 4};
// CheckFrame expects exact colours up to 31 pixels right of and below this point, that is up to
// (61, 35). No other step of the frame may draw over that area.
constexpr POINT kCopyAt{30, 4};
constexpr POINT kGrayscaleAt{70, 4};
constexpr POINT kInvertAt{110, 4};
constexpr POINT kShaderAt{30, 50};
constexpr POINT kTintAt{70, 50};
constexpr POINT kTargetAt{110, 50};
constexpr POINT kTurnedAt{140, 100};
// Only 26 pixels wide, so that the word-broken text has little room on a line.
constexpr RECT kTextRect{2, 40, 28, 68};
constexpr RECT kTextLineRect{2, 70, 28, 86};

// Swaps red and blue, since a COLORREF keeps red in its low byte: 0xFF4080 becomes 0x008040FF.
constexpr COLORREF ColourRefOf(std::uint32_t rgb)
{
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

// A record travels to the driver as a 32-bit word, which keeps the whole address only where
// pointers are that wide. No record gives 0.
std::uint32_t Param(EffectRecord* record)
{
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(record));
}

// For steps whose call has no answer worth checking. Their lambdas return 0 after a comma.
bool AnyAnswer(int)
{
    return true;
}

bool NotNegative(int answer)
{
    return answer >= 0;
}

// Drawn or refused. Both let Run go on, while any other number, such as -1, stops it.
bool OneOrZero(int answer)
{
    return answer == 0 || answer == 1;
}

// An effect library's result: success or a failure code.
bool ResultCode(int answer)
{
    // A positive answer is rejected, although an HRESULT above zero would count as a success.
    return answer <= 0;
}

std::function<bool(int)> Exactly(int expected)
{
    // The number is captured by value, because the steps that hold this function live on long
    // after the call.
    return [expected](int answer) { return answer == expected; };
}

// As a texture surface's blit draws: nothing without a texture.
int Draw(HostWorld& world, POINT at, api::Texture* texture, int transparent, std::uint32_t ink,
         std::uint32_t param, std::uint32_t flags = 0)
{
    if (texture == nullptr) return 0;
    return world.screen->DrawTexture(at.x, at.y, kPicture, kPicture, texture, 0, 0, kPicture, kPicture,
                                     transparent, ink, param, flags);
}

// The render-target surface's bracket: its texture made again when it was let go, a
// fill and a draw into it.
int DrawIntoTarget(HostWorld& world)
{
    if (world.target == nullptr) return 0;
    // Only an answer of 1 is taken as an open bracket, so a refusal returns without an EndRender.
    if (world.target->BeginRender(1, ColourRefOf(kClearRgb)) != 1) return 0;
    // The answers are joined with &, so the step answers 1 only when the fill and the draw both
    // did.
    int answer = world.target->FillRect(0, 0, kPicture / 2, kPicture / 2, ColourRefOf(kFillRgb));
    if (world.managedSurface != nullptr)
        answer &= world.target->DrawSurface(world.managedSurface, 8, 8, 0, 0, 16, 16, 0, 0, 0, 0);
    // Reached whatever the two draws answered, so the target does not stay the place where the
    // rest of the frame is drawn.
    world.target->EndRender();
    return answer;
}

std::array<COLORREF, 4> kGradient = {0x000000FF, 0x0000FF00, 0x00FF0000, 0x00FFFFFF};

}  // namespace

std::uint32_t PicturePixel(int x, int y)
{
    // Red grows with x and green with y, so a copy that is shifted or mirrored shows wrong
    // colours. Pixel (17, 9) is 0xFF884840. From 32 on, x * 8 no longer fits its byte.
    return 0xFF000000u | static_cast<std::uint32_t>(x * 8) << 16 | static_cast<std::uint32_t>(y * 8) << 8 | 0x40;
}

void InterposeOnce()
{
    // The static's initialiser runs on the first call only, so the fixture and every HostWorld can
    // call this freely without hooking the module twice.
    static const bool done = [] {
        rig::InterposeModule(GetModuleHandleA(nullptr),
                             rig::kDirect3DImports | rig::kD3DXImports | rig::kWindowsImports);
        rig::EnableWineCorrections(rig::RunningOnWine());
        return true;
    }();
    (void)done;
}

// One frame, in an order that matters. RemakeLostResources comes straight after BeginRender, so
// that surfaces dropped by the lost callback are back before the draws. The draw into the render
// target comes before the step that draws its texture on the screen. EndRender comes last and must
// answer 0, which shows that no inner bracket was left open.
const std::vector<Step>& FrameSteps()
{
    static const std::vector<Step> steps = {
        {"BeginRender", [](HostWorld& w) { return w.screen->BeginRender(1, ColourRefOf(kClearRgb)); },
         Exactly(1)},
        {"RemakeLostResources", [](HostWorld& w) { return w.RemakeLostResources(); }, OneOrZero},
        {"FillRect", [](HostWorld& w) { return w.screen->FillRect(kFillAt.x, kFillAt.y, 20, 20, ColourRefOf(kFillRgb)); },
         OneOrZero},
        {"FillGradient",
         [](HostWorld& w) { return w.screen->FillGradient(4, 90, 60, 20, kGradient.data(), 0); }, OneOrZero},
        {"DrawLine", [](HostWorld& w) { return w.screen->DrawLine(70, 90, 150, 110, 0, 0x00FFFFFF); }, OneOrZero},
        {"Blit copy",
         [](HostWorld& w) {
             // The surface may be missing when it could not be made again. The step then answers
             // 0, which is allowed, and the frame goes on.
             if (w.plainSurface == nullptr) return 0;
             return w.plainSurface->Blit(w.screen, kCopyAt.x, kCopyAt.y, 0, 0, kPicture, kPicture, 0, 0, 0, 0x02);
         },
         OneOrZero},
        {"BlitStretched",
         [](HostWorld& w) {
             if (w.managedSurface == nullptr) return 0;
             return w.managedSurface->BlitStretched(w.screen, 4, 30, 16, 8, 0, 0, kPicture, kPicture, 1, 0, 0, 0x01);
         },
         OneOrZero},
        {"DrawSurface",
         [](HostWorld& w) { return w.screen->DrawSurface(w.managedSurface, 70, 90, 0, 0, 16, 16, 1, 9, 0, 0); },
         OneOrZero},
        {"DrawSurfaceStretched",
         [](HostWorld& w) {
             // Here the surface is an argument and not the object called, so a missing one is
             // passed on to the driver as null.
             return w.screen->DrawSurfaceStretched(w.plainSurface, 90, 90, 24, 12, 0, 0, kPicture, kPicture, 0, 11, 0, 0);
         },
         OneOrZero},
        {"DrawTexture grayscale",
         [](HostWorld& w) { return Draw(w, kGrayscaleAt, w.ManagedTexture(), 1, kGrayscaleInk, 0); }, OneOrZero},
        {"DrawTexture invert", [](HostWorld& w) { return Draw(w, kInvertAt, w.ManagedTexture(), 1, kInvertInk, 0); },
         OneOrZero},
        {"DrawTexture shader",
         [](HostWorld& w) { return Draw(w, kShaderAt, w.ManagedTexture(), 1, kShaderInk, Param(w.shaderRecord)); },
         OneOrZero},
        {"DrawTexture tinted shader",
         [](HostWorld& w) { return Draw(w, kTintAt, w.PlainTexture(), 1, kShaderInk, Param(w.colourRecord), 0x01); },
         OneOrZero},
        {"draw into the render target", DrawIntoTarget, OneOrZero},
        {"DrawTexture semi-transparent",
         [](HostWorld& w) { return Draw(w, kTargetAt, w.TargetTexture(), 1, kSemiTransparentInk | 0x1000, 0x80FFFFFF); },
         OneOrZero},
        // Text: the font made by the first draw, found in the cache by the second.
        {"DrawTextRect",
         [](HostWorld& w) {
             // A copy, since the call takes a pointer to a rectangle it may change and kTextRect
             // is a constant.
             RECT rect = kTextRect;
             // The tab and the space in the text give DT_EXPANDTABS and DT_WORDBREAK something to
             // work on.
             return w.screen->DrawTextRect("Ab\tc de", -1, &rect, DT_WORDBREAK | DT_EXPANDTABS, 0x00FFFFFF, w.font, 0, 0,
                                           0, 0, 1, 1, 4);
         },
         NotNegative},
        {"DrawTextLine with the cached font",
         [](HostWorld& w) {
             RECT rect = kTextLineRect;
             return w.screen->DrawTextLine("Ab", -1, 0, 0, 0x02, &rect, 0x0040FF80, w.font, 0, 0, 0, 0);
         },
         NotNegative},
        {"DrawSurfaceTransformed",
         [](HostWorld& w) {
             POINT hotspot{kPicture / 2, kPicture / 2};
             return w.screen->DrawSurfaceTransformed(w.managedSurface, kTurnedAt.x, kTurnedAt.y, 0.5f, 0.5f, 0, 0, kPicture,
                                                     kPicture, &hotspot, 30.0f, 1, 0, 0, 0x01);
         },
         OneOrZero},
        {"texture BlitTransformed",
         [](HostWorld& w) {
             if (w.plainSurface == nullptr) return 0;
             POINT hotspot{0, 0};
             return w.plainSurface->BlitTransformed(w.screen, kTurnedAt.x - 20, kTurnedAt.y, 0.5f, 0.25f, 0, 0, kPicture,
                                                    kPicture, &hotspot, -15.0f, 0, 0, 0, 0);
         },
         OneOrZero},
        {"render target BlitTransformed",
         [](HostWorld& w) {
             if (w.target == nullptr) return 0;
             POINT hotspot{kPicture / 2, 0};
             return w.target->BlitTransformed(w.screen, kTurnedAt.x - 10, kTurnedAt.y - 20, 0.75f, 0.5f, 0, 0, kPicture,
                                              kPicture, &hotspot, 90.0f, 1, kGrayscaleInk, 0, 0x02);
         },
         OneOrZero},
        {"FlushSprite", [](HostWorld& w) { return w.screen->FlushSprite(0), 0; }, AnyAnswer},
        {"screen Blit into a texture surface",
         [](HostWorld& w) { return w.screen->Blit(w.copySurface, 0, 0, 2, 2, 16, 16, 0, 0, 0, 0); }, OneOrZero},
        {"EndRender", [](HostWorld& w) { return w.screen->EndRender(); }, Exactly(0)},
    };
    return steps;
}

// The host's life from the first call to a second frame. The opening steps do what Build does, one
// by one, so that each answer is checked by itself. CreateInstance must stay first, because Run
// ends at any other step while there is no screen.
const std::vector<Step>& ScenarioSteps()
{
    static const std::vector<Step> steps = [] {
        std::vector<Step> all = {
            {"CreateInstance", [](HostWorld& w) { return w.MakeScreen() ? 1 : 0; }, OneOrZero},
            {"AttachWindow", [](HostWorld& w) { return w.AttachWindow(); }, OneOrZero},
            {"MakeCurrent", [](HostWorld& w) { return w.screen->MakeCurrent(), 0; }, AnyAnswer},
            {"make the host's resources", [](HostWorld& w) { return w.MakeResources(); }, OneOrZero},
            {"AttachEffect", [](HostWorld& w) { return w.screen->AttachEffect(w.colourRecord), 0; }, AnyAnswer},
            {"TestCompileEffect",
             [](HostWorld& w) {
                 char messages[64];
                 return w.screen->TestCompileEffect(w.shaderRecord, messages, sizeof messages);
             },
             OneOrZero},
            {"SetEffectParameter before compiling",
             [](HostWorld& w) { return w.screen->SetEffectParameter(w.shaderRecord, 0); }, ResultCode},
            {"FillRect outside a scene", [](HostWorld& w) { return w.screen->FillRect(0, 0, 8, 8, 0); },
             OneOrZero},
        };
        all.insert(all.end(), FrameSteps().begin(), FrameSteps().end());
        const std::vector<Step> after = {
            {"Blit into a host memory surface",
             [](HostWorld& w) {
                 if (w.managedSurface == nullptr) return 0;
                 return w.managedSurface->Blit(w.readback, 0, 0, 0, 0, kPicture, kPicture, 0, 0, 0, 0);
             },
             OneOrZero},
            {"MirrorHorizontal twice",
             [](HostWorld& w) {
                 if (w.managedSurface == nullptr) return 0;
                 // Two mirrors cancel each other, so the surface ends as it was loaded and the
                 // second frame draws the same picture. With & instead of && the second call runs
                 // even when the first answers 0.
                 return w.managedSurface->MirrorHorizontal(0, 0, kPicture, kPicture) &
                        w.managedSurface->MirrorHorizontal(0, 0, kPicture, kPicture);
             },
             OneOrZero},
            {"MirrorVertical twice",
             [](HostWorld& w) {
                 if (w.managedSurface == nullptr) return 0;
                 return w.managedSurface->MirrorVertical(0, 0, kPicture, kPicture) &
                        w.managedSurface->MirrorVertical(0, 0, kPicture, kPicture);
             },
             OneOrZero},
            {"read back the render target",
             [](HostWorld& w) {
                 // Either may be missing after an earlier refusal: the target's texture, or the
                 // memory surface that receives it.
                 if (w.TargetTexture() == nullptr || w.readback == nullptr) return 0;
                 return CopyTextureToMemorySurface(w.readback, 0, 0, w.TargetTexture(), kPicture, kPicture, 0, 0, kPicture,
                                                   kPicture, 1);
             },
             OneOrZero},
            {"SetEffectParameter", [](HostWorld& w) { return w.screen->SetEffectParameter(w.shaderRecord, 1); },
             ResultCode},
            {"PresentFrame", [](HostWorld& w) { return w.screen->PresentFrame(); }, OneOrZero},
            {"ResetIfWindowResized", [](HostWorld& w) { return w.screen->ResetIfWindowResized(), 0; }, AnyAnswer},
            {"ResetDevice", [](HostWorld& w) { return w.screen->ResetDevice(); }, OneOrZero},
            {"EnableDepthBuffer", [](HostWorld& w) { return w.screen->EnableDepthBuffer(0), 0; }, AnyAnswer},
            {"DetachEffect", [](HostWorld& w) { return w.screen->DetachEffect(w.colourRecord), 0; }, AnyAnswer},
        };
        all.insert(all.end(), after.begin(), after.end());
        // A second frame after the resets: everything made again.
        all.insert(all.end(), FrameSteps().begin(), FrameSteps().end());
        return all;
    }();
    return steps;
}

HostWorld::HostWorld()
{
    // Comes before any driver object is made, so that the rig sees the calls from the start.
    InterposeOnce();
    font = CreateFontA(12, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, NONANTIALIASED_QUALITY, 0, "Arial");
    // The prototypes are never drawn. They serve as models on which CreateInstance is called, and
    // they are given up through Destroy like the surfaces made from them.
    prototype = new ScreenSurface;
    prototype->SetDefaultDepth(32);
    targetPrototype = new RenderTargetSurface;
    targetPrototype->SetDefaultDepth(32);
    texturePrototype = new TextureSurface;
    texturePrototype->SetDefaultDepth(32);
    managedPrototype = new ManagedTextureSurface;
    managedPrototype->SetDefaultDepth(32);
}

HostWorld::~HostWorld()
{
    // The surfaces made from the prototypes go first, then the prototypes, and the font last, when
    // nothing that drew with it is left.
    ReleaseEverything();
    managedPrototype->Destroy();
    texturePrototype->Destroy();
    targetPrototype->Destroy();
    prototype->Destroy();
    DeleteObject(font);
}

bool HostWorld::MakeScreen()
{
    // CreateInstance answers the common base type. The cast holds because a ScreenSurface is the
    // model.
    screen = static_cast<ScreenSurface*>(prototype->CreateInstance(kWidth, kHeight));
    return screen != nullptr;
}

int HostWorld::AttachWindow()
{
    if (screen == nullptr) return 0;
    const int answer = screen->AttachWindow(window.handle());
    // Registered once, whatever happened to an earlier registration.
    const auto self = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(this));
    screen->RemoveDeviceLostCallback(nullptr, self, 0);
    // Registered even when the window was refused, so the answer returned is the window's alone.
    screen->AddDeviceLostCallback(&HostWorld::DeviceLost, self, 0);
    return answer;
}

bool HostWorld::Build()
{
    // A failure leaves the world half made. That needs no clean-up here, since ReleaseEverything
    // checks each pointer before using it.
    if (!MakeScreen() || AttachWindow() != 1) return false;
    screen->MakeCurrent();
    return MakeResources() == 1;
}

int HostWorld::MakeResources()
{
    // Each resource is made only when its pointer is null. The function can therefore be called
    // again after a reset or a refusal, and it fills just the gaps.
    if (picture == nullptr) {
        picture = ZovsCreateMemorySurface(kPicture, kPicture, 32, 0);
        if (picture == nullptr) return 0;
        for (int y = 0; y < kPicture; ++y) {
            // The address is asked for row by row, so the code assumes nothing about how far apart
            // the rows lie or which of them comes first in memory.
            auto* row = reinterpret_cast<std::uint32_t*>(ZovsSurfaceRow(picture, y));
            for (int x = 0; x < kPicture; ++x) row[x] = PicturePixel(x, y);
        }
    }
    if (readback == nullptr) readback = ZovsCreateMemorySurface(kPicture, kPicture, 32, 0);
    // Must come after the picture, which is loaded into it, and before the shader record, which
    // keeps a pointer to it as its image parameter.
    if (managedSurface == nullptr) managedSurface = LoadedSurface(*managedPrototype);
    if (shaderRecord == nullptr) {
        // One image on stage 1 and the background on stage 3, past it.
        shaderRecord = ZovsCreateEffectRecord(drawing_test::kParameterEffect);
        shaderRecord->colour = 0xFFFFFFFF;
        // The value goes in as the bits of the float: 0x3F000000 is 0.5.
        ZovsAddEffectParameter(shaderRecord, "fAmount", kEffectParameterFloat, 0x3F000000, nullptr);
        ZovsAddEffectParameter(shaderRecord, "cTint", kEffectParameterColour, 0xFFFF4080, nullptr);
        ZovsAddEffectParameter(shaderRecord, "image", kEffectParameterImage, 0, managedSurface);
        shaderRecord->SetFlags(kEffectFlagImages);
        ZovsSetBackgroundStage(shaderRecord, 3);
    }
    if (colourRecord == nullptr) {
        colourRecord = ZovsCreateEffectRecord(drawing_test::kCopyEffect);
        colourRecord->colour = 0xC0FFFFFF;
    }
    return RemakeLostResources() == 1 && managedSurface != nullptr && readback != nullptr ? 1 : 0;
}

int HostWorld::RemakeLostResources()
{
    // Without a device there is nothing to make textures on, so the answer is 0 and the pointers
    // stay null for the next try.
    if (screen == nullptr || screen->device == nullptr) return 0;
    if (plainSurface == nullptr) plainSurface = LoadedSurface(*texturePrototype);
    if (copySurface == nullptr) copySurface = LoadedSurface(*texturePrototype);
    if (target == nullptr)
        target = static_cast<RenderTargetSurface*>(targetPrototype->CreateInstance(kPicture, kPicture));
    // The target is made once and kept through a reset. Only its texture is let go, and its next
    // BeginRender makes that again.
    return plainSurface != nullptr && copySurface != nullptr && target != nullptr ? 1 : 0;
}

void HostWorld::DeviceLost(std::uint32_t world, std::uint32_t)
{
    // Undoes the cast in AttachWindow. The word is valid for as long as the world that registered
    // it.
    auto* self = reinterpret_cast<HostWorld*>(static_cast<std::uintptr_t>(world));
    ++self->lostCallbackCalls;
    self->ReleaseDefaultPool();
}

void HostWorld::ReleaseDefaultPool()
{
    // std::ref makes the loop work on the members themselves. Plain copies would be set to null
    // and leave the members pointing at destroyed surfaces. With the members null, a second call
    // does nothing to them.
    for (TextureSurface*& surface : {std::ref(plainSurface), std::ref(copySurface)}) {
        if (surface != nullptr) surface->Destroy();
        surface = nullptr;
    }
    // managedSurface is not touched here, so the image pointer in shaderRecord stays good through
    // a reset.
    if (target != nullptr) target->ReleaseTexture();
}

template <typename Surface>
Surface* HostWorld::LoadedSurface(Surface& model)
{
    auto* made = static_cast<Surface*>(model.CreateInstance(kPicture, kPicture));
    // Without a picture the surface is handed out unloaded. MakeResources avoids that by making
    // the picture first.
    if (made == nullptr || picture == nullptr) return made;
    made->SetOpaque(1);
    if (made->LoadFromSurface(picture) != 1) {
        // A surface that cannot be loaded is destroyed and reported as null, so the caller sees it
        // as missing and tries again later.
        made->Destroy();
        return nullptr;
    }
    return made;
}

// Takes the world down in order: open scenes are ended and effects detached while the screen still
// exists, then surfaces and records go, and the screen last. Each pointer is set to null, so a
// further call finds nothing to do.
void HostWorld::ReleaseEverything()
{
    if (screen != nullptr) {
        while (screen->sceneNesting > 0) screen->EndRender();
        // Draws into a pushed target outside a scene keep their textures until the next
        // outermost EndRender.
        if (screen->sceneTextures.Count() > 0) {
            // An empty bracket, just to reach an outermost EndRender. It clears nothing, since its
            // first argument is 0 where a frame passes 1 with a colour.
            screen->BeginRender(0, 0);
            screen->EndRender();
        }
        for (EffectRecord* record : {shaderRecord, colourRecord})
            if (record != nullptr) screen->DetachEffect(record);
    }
    ReleaseDefaultPool();
    // ReleaseDefaultPool has let go of the target's texture only; the surface itself ends here.
    if (target != nullptr) target->Destroy();
    target = nullptr;
    if (managedSurface != nullptr) managedSurface->Destroy();
    managedSurface = nullptr;
    for (EffectRecord*& record : {std::ref(shaderRecord), std::ref(colourRecord)}) {
        // The records were detached above, so the screen no longer holds them when they are
        // destroyed.
        if (record != nullptr) ZovsDestroyEffectRecord(record);
        record = nullptr;
    }
    for (SurfaceImpl*& surface : {std::ref(picture), std::ref(readback)}) {
        if (surface != nullptr) surface->Destroy();
        surface = nullptr;
    }
    if (screen != nullptr) screen->Destroy();
    screen = nullptr;
}

std::string HostWorld::Run(const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        // No screen means that CreateInstance answered 0, which its check allows. The remaining
        // steps cannot run, and the result is "" because nothing broke a rule.
        if (screen == nullptr && std::strcmp(step.name, "CreateInstance") != 0) return "";
        const int answer = step.run(*this);
        // Names the first step that broke its rule, as in "EndRender answered 1". The later steps
        // are not run, so a scene may still be open; ReleaseEverything closes it.
        if (!step.allowed(answer)) return std::string(step.name) + " answered " + std::to_string(answer);
    }
    return "";
}

std::optional<rig::Image> HostWorld::DrawFrame()
{
    // Needs a screen: without one Run answers "" at once, and the read below would have no device.
    if (const std::string refused = Run(FrameSteps()); !refused.empty()) {
        std::fprintf(stderr, "frame: %s\n", refused.c_str());
        return std::nullopt;
    }
    // The frame's steps hold no PresentFrame, because the back buffer need not keep its contents
    // through one.
    return rig::ReadBackBuffer(screen->device);
}

std::string HostWorld::CheckFrame(const rig::Image& image) const
{
    // Checked first, since the points below lie inside kWidth by kHeight and would fall outside a
    // smaller image.
    if (image.width < kWidth || image.height < kHeight) return "the back buffer is too small";
    std::string wrong;
    const auto expect = [&](int x, int y, std::uint32_t rgb, const char* what) {
        // Only the low 24 bits are compared; what the back buffer holds in its high byte does not
        // matter.
        if ((image.At(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF)) return;
        char line[96];
        std::snprintf(line, sizeof line, "%s at (%d, %d): 0x%06X, not 0x%06X\n", what, x, y,
                      static_cast<unsigned>(image.At(x, y) & 0xFFFFFF), static_cast<unsigned>(rgb & 0xFFFFFF));
        wrong += line;
    };
    expect(1, 1, kClearRgb, "clear");
    // Ten pixels into the 20 by 20 fill, at (14, 14), well away from its edges.
    expect(kFillAt.x + 10, kFillAt.y + 10, kFillRgb, "fill");
    // Three corners catch a copy that is cut off or shifted, and one point inside catches a wrong
    // scale: (17, 9) must appear at (47, 13) as 0x884840.
    for (const POINT p : {POINT{0, 0}, POINT{31, 0}, POINT{17, 9}, POINT{31, 31}})
        expect(kCopyAt.x + p.x, kCopyAt.y + p.y, PicturePixel(p.x, p.y), "copied picture");
    return wrong;
}

int HostWorld::LockedSurfaces() const
{
    int locked = 0;
    // Only the two memory surfaces have a lock depth to ask for. One that was never made counts as
    // unlocked.
    for (SurfaceImpl* surface : {picture, readback})
        if (surface != nullptr && ZovsLockDepth(surface) != 0) ++locked;
    return locked;
}

ReferenceCounts CountReferences(api::Device* device)
{
    ReferenceCounts counts;
    // The device's count is read directly, and the loop below passes over the device so as not to
    // count it among the others.
    if (device != nullptr) counts.device = static_cast<long>(rig::RefCount(device));
    for (const rig::Tracked& object : rig::TrackedObjects()) {
        // Taken before the test of the count, because an object released too often has no
        // references left and would be skipped.
        counts.overReleased |= object.overReleased;
        if (object.references <= 0) continue;
        switch (object.api) {
        case rig::Api::Direct3D:
        case rig::Api::Device: break;
        // Adds up references and not objects, so one texture held twice counts as two.
        case rig::Api::Texture: counts.textures += object.references; break;
        case rig::Api::Surface: counts.surfaces += object.references; break;
        default: counts.others += object.references; break;
        }
    }
    return counts;
}

std::string Describe(const ReferenceCounts& counts)
{
    char text[160];
    std::snprintf(text, sizeof text, "device %ld, textures %ld, surfaces %ld, others %ld%s", counts.device,
                  counts.textures, counts.surfaces, counts.others, counts.overReleased ? ", over-released" : "");
    return text;
}

}  // namespace reliability
