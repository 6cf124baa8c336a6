// Waiting for the vertical retrace, reading the scan line, and whether presentation
// waits for the retrace itself.
#include "driver/api/display_api.h"
#include "driver/screen/screen_surface.h"

namespace {

constexpr int kScanLineInBlank = 32000;
constexpr UINT kUnknownScanLine = 0xFFFFFFFF;

}  // namespace

// The presentation interval follows at the next device creation or reset.
int ScreenSurface::SetVSync(int on)
{
    if constexpr (api::kHasVSync) {
        vsync = on != 0;
        return 1;
    } else {
        return 0;
    }
}

// With vertical sync on, presentation waits already. The wait is for the start of a
// blank, so one already under way is let pass first. There is no time-out: the wait
// ends with the next blank or the first failed query.
int ScreenSurface::WaitForVerticalBlank()
{
    if (vsync) return 1;
    if (device == nullptr) return 0;
    const UINT middle = static_cast<UINT>(GetSystemMetrics(SM_CYSCREEN)) / 2;

    api::RasterStatus status{};
    do {
        if (api::GetRasterStatus(device, &status) != D3D_OK) return 0;
    } while (status.InVBlank);
    for (;;) {
        if (api::GetRasterStatus(device, &status) != D3D_OK) return 0;
        if (status.InVBlank) return 1;
        // Far from the blank the processor is given away; near it, every poll counts.
        if (status.ScanLine != kUnknownScanLine && status.ScanLine < middle) Sleep(1);
    }
}

int ScreenSurface::GetScanLine()
{
    if (device == nullptr) return -1;
    api::RasterStatus status{};
    if (api::GetRasterStatus(device, &status) != D3D_OK) return -1;
    return status.InVBlank ? kScanLineInBlank : static_cast<int>(status.ScanLine);
}
