// Letting an effect record go: its compiled effect is released and its entry leaves the
// list of the screen this is called on.
#include "driver/screen/screen_surface.h"

void ScreenSurface::DetachEffect(EffectRecord* record)
{
    if (record != nullptr && record->compiled != nullptr) {
        static_cast<api::Effect*>(record->compiled)->Release();
        record->compiled = nullptr;
        record->owner = nullptr;
    }
    for (int i = 0; i < effects.Count(); ++i) {
        if (*effects.Cell(i) == record) {
            effects.RemoveAt(i);
            return;
        }
    }
}
