/*
 * Copies the current screen's device, depth and texture limits into a value, or answers nothing
 * without a screen.
 */
#include "driver/pixels/transfer_device.h"

#include "driver/screen/current_screen.h"

std::optional<TransferDevice> CurrentTransferDevice()
{
    const ScreenSurface* screen = CurrentScreen();
    if (screen == nullptr) return std::nullopt;
    return TransferDevice{screen->device, screen->depth, screen->maxTextureWidth, screen->maxTextureHeight};
}
