// What a screen made on its device and lets go before every reset: the device itself
// stays.
#include "driver/screen/scene_textures.h"
#include "driver/screen/screen_surface.h"

namespace {

template <typename T>
void ReleaseAndClear(T*& object)
{
    if (object == nullptr) return;
    object->Release();
    object = nullptr;
}

}  // namespace

void ScreenSurface::ReleaseDeviceResources()
{
    // A callback may change the list: entries are copied before their call, and the
    // walk stops at the list's end. A null function cannot be called.
    const int callbackCount = lostCallbacks.Count();
    for (int i = 0; i < callbackCount && i < lostCallbacks.Count(); ++i) {
        const DeviceLostCallback callback = *lostCallbacks.Cell(i);
        if (callback.function != nullptr) callback.function(callback.first, callback.second);
    }

    ReleaseAndClear(grayscaleEffect);
    ReleaseAndClear(invertEffect);

    // Textures kept by draws into a pushed render target outside a scene wait for the
    // next outermost EndRender; a default-pool one among them would make the reset fail,
    // so they go now (a scene in progress keeps drawing without them).
    ReleaseSceneTextures(sceneTextures);

    for (int i = 0; i < fontCache.Count(); ++i)
        if (fontCache.Cell(i)->font != nullptr) fontCache.Cell(i)->font->Release();
    fontCache.Clear();

    // Each entry is emptied before its record is detached, so the detach removes only
    // later entries of the same record; the count is read anew at every step.
    for (int i = 0; i < effects.Count(); ++i) {
        EffectRecord* record = *effects.Cell(i);
        *effects.Cell(i) = nullptr;
        if (record != nullptr) DetachEffect(record);
    }
    effects.Clear();

    if (sprite != nullptr) {
        try {
            sprite->Release();
        } catch (...) {
        }
    }
    sprite = nullptr;
}
