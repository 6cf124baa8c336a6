// The host's callbacks, called before the device's resources are released.
#include "driver/screen/screen_surface.h"

namespace {

// A null function matches every entry with that first value.
bool Matches(const DeviceLostCallback& entry, DeviceLostFunction function, std::uint32_t first,
             std::uint32_t second)
{
    if (function == nullptr) return entry.first == first;
    return entry.function == function && entry.first == first && entry.second == second;
}

}  // namespace

void ScreenSurface::AddDeviceLostCallback(DeviceLostFunction function, std::uint32_t first,
                                          std::uint32_t second)
{
    lostCallbacks.Append({function, first, second});
}

void ScreenSurface::RemoveDeviceLostCallback(DeviceLostFunction function, std::uint32_t first,
                                             std::uint32_t second)
{
    int i = 0;
    while (i < lostCallbacks.Count()) {
        if (Matches(*lostCallbacks.Cell(i), function, first, second))
            lostCallbacks.RemoveAt(i);
        else
            ++i;
    }
}
