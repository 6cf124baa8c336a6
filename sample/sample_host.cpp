// The sample host: loads the plug-in of its Direct3D version through the host library
// as a host does, attaches a screen to a window, draws and presents a few frames, and
// saves the last one, read back through the device the driver record names.
//
//   sample_host_d3d9 [output folder]     writes frame_d3d9.png there (default: .)
#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>

#include "host/records.h"
#include "host/surface_impl.h"
#include "rig/rig.h"
#include "sample/driver_report.h"
#include "sample/frame_painter.h"

namespace {

constexpr int kScreenType = 4;
constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kFrames = 8;

int Fail(const char* what)
{
    std::fprintf(stderr, "sample host: %s\n", what);
    return 1;
}

void* DeviceOf(SurfaceImpl& screen)
{
    DriverInfo info{};
    info.size = sizeof info;
    screen.GetDriverInfo(&info);
    return info.device;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : ".";
    const std::string version = ZOV_D3D_VERSION == 9 ? "d3d9" : "d3d8";

    // On Wine the plug-in's Direct3D calls pass through the platform corrections.
    rig::LoadOptions options;
    options.imports = rig::kDirect3DImports | rig::kD3DXImports;
    rig::Plugin plugin(options);
    if (!plugin.loaded()) return Fail("the plug-in cannot be loaded");
    std::printf("%s%s\n", rig::kPluginName, rig::WineCorrectionsActive() ? " (Wine corrections on)" : "");
    if (plugin.Initialize() == 0) return Fail("no Direct3D runtime");

    SurfaceImpl* prototype = plugin.Prototype(kScreenType);
    if (prototype == nullptr) return Fail("no screen prototype");
    SurfaceImpl* screen = prototype->CreateInstance(kWidth, kHeight);
    if (screen == nullptr) return Fail("no screen");
    rig::Window window(kWidth, kHeight);
    if (screen->AttachWindow(window.handle()) != 1) {
        screen->Destroy();
        return Fail("the screen cannot present to the window");
    }
    if (!PrintDriverInfo(*screen)) {
        screen->Destroy();
        return Fail("the screen has no device");
    }
    PrintDisplayModes(*screen);

    std::optional<rig::Image> image;
    for (int frame = 0; frame < kFrames; ++frame) {
        PaintFrame(*screen, frame, kWidth, kHeight);
        if (frame == kFrames - 1) image = rig::ReadBackBuffer(DeviceOf(*screen));
        screen->PresentFrame();
        rig::PumpMessages();
        rig::ClearRecord();
    }
    screen->Destroy();
    plugin.Free();

    if (!image) return Fail("the back buffer cannot be read");
    const std::string path = folder + "\\frame_" + version + ".png";
    if (!rig::WritePng(path.c_str(), *image)) return Fail("the PNG file cannot be written");
    std::printf("  frame              %s (%d x %d)\n", path.c_str(), image->width, image->height);
    return 0;
}
