// The sample host: loads the plug-in of its Direct3D version through the host library
// as a host does, attaches a screen to a window, draws the contact sheet through the
// surface operations, presents it and saves it, read back through the device the driver
// record names. Given the other build's sheet, it prints how far the two lie apart.
//
//   sample_host_d3d9 [output folder [other sheet]]   writes sheet_d3d9.png there (default: .)
#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>

#include "host/records.h"
#include "host/surface_impl.h"
#include "rig/rig.h"
#include "sample/contact_sheet.h"
#include "sample/driver_report.h"
#include "sample/full_screen_round.h"
#include "sample/sheet_comparison.h"

namespace {

constexpr int kScreenType = 4;

int Fail(const char* what)
{
    std::fprintf(stderr, "sample host: %s\n", what);
    return 1;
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
    const sheet::Size size = sheet::SheetSize();
    SurfaceImpl* screen = prototype->CreateInstance(size.width, size.height);
    if (screen == nullptr) return Fail("no screen");
    rig::Window window(size.width, size.height);
    if (screen->AttachWindow(window.handle()) != 1) {
        screen->Destroy();
        return Fail("the screen cannot present to the window");
    }
    if (!PrintDriverInfo(*screen)) {
        screen->Destroy();
        return Fail("the screen has no device");
    }
    PrintDisplayModes(*screen);

    std::optional<rig::Image> image = sheet::PaintSheet(*screen, plugin);
    screen->PresentFrame();
    rig::PumpMessages();
    const std::optional<sheet::FullScreenRound> round =
        image ? sheet::SwitchToFullScreenAndBack(*screen, window.handle()) : std::nullopt;
    rig::ClearRecord();
    screen->Destroy();
    plugin.Free();

    if (!image) return Fail("the back buffer cannot be read");
    if (!round) return Fail("the switch to full screen and back failed");
    std::printf("  full screen        %d x %d, then windowed %d x %d; window restored %s\n", round->fullScreen.width,
                round->fullScreen.height, round->windowed.width, round->windowed.height,
                round->windowRestored ? "exactly" : "NOT as it was");
    const rig::Image* frames[] = {&round->fullScreen, &round->windowed};
    sheet::PasteFrames(*image, frames);
    const std::string path = folder + "\\sheet_" + version + ".png";
    if (!rig::WritePng(path.c_str(), *image)) return Fail("the PNG file cannot be written");
    std::printf("  contact sheet      %s (%d x %d, %zu tiles)\n", path.c_str(), image->width, image->height,
                sheet::Tiles().size());
    if (argc > 2) {
        const std::optional<rig::Image> other = sheet::ReadPng(argv[2]);
        if (!other) return Fail("the other sheet cannot be read");
        sheet::PrintComparison(*image, *other, argv[2]);
    }
    return round->windowRestored ? 0 : Fail("the window did not come back as it was");
}
