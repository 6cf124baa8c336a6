#include "driver/module/module_state.h"

namespace module {

// Definition order is construction order; unload destroys them in reverse.
CriticalSection registryLock;
PointerList<ThreadEntry> threadTable;
PointerList<ScreenEntry> screenTable;
PrototypeHolder prototypeHolders[kSurfaceTypeCount];

}  // namespace module
