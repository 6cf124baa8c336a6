// The inks of textured drawing side by side, saved as a PNG file. Textured drawing is
// not an operation of the host's table: until texture surfaces blit through it, this
// program links the driver's code and draws through a screen made from it, with its
// Direct3D reached as the plug-in's is (Wine corrections included on Wine).
//
//   sample_inks_d3d9 [output folder]     writes inks_d3d9.png there (default: .)
#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>

#include "driver/screen/screen_surface.h"
#include "host/records.h"
#include "rig/rig.h"
#include "sample/ink_frame.h"

namespace {

int Fail(const char* what)
{
    std::fprintf(stderr, "ink sample: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : ".";
    const std::string version = ZOV_D3D_VERSION == 9 ? "d3d9" : "d3d8";
    rig::InterposeModule(GetModuleHandleA(nullptr), rig::kDirect3DImports | rig::kD3DXImports);
    rig::EnableWineCorrections(rig::RunningOnWine());

    auto* prototype = new ScreenSurface;
    prototype->SetDefaultDepth(32);
    auto* screen = static_cast<ScreenSurface*>(prototype->CreateInstance(kInkFrameWidth, kInkFrameHeight));
    if (screen == nullptr) return Fail("no screen");
    rig::Window window(kInkFrameWidth, kInkFrameHeight);
    std::optional<rig::Image> image;
    if (screen->AttachWindow(window.handle()) == 1 && PaintInkFrame(*screen)) {
        DriverInfo info{};
        info.size = sizeof info;
        screen->GetDriverInfo(&info);
        image = rig::ReadBackBuffer(info.device);
        screen->PresentFrame();
        rig::PumpMessages();
    }
    screen->Destroy();
    prototype->Destroy();

    if (!image) return Fail("the screen cannot draw");
    const std::string path = folder + "\\inks_" + version + ".png";
    if (!rig::WritePng(path.c_str(), *image)) return Fail("the PNG file cannot be written");
    std::printf("inks               %s (%d x %d)\n", path.c_str(), image->width, image->height);
    return 0;
}
