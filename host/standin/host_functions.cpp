// The host library's functions and the host part's construction.
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "host/standin/palette.h"
#include "host/standin/standin_state.h"

namespace {
// Carries out the host calls on surfaces, palettes, pointer arrays and prototype holders, and
// leaves traces that tests can read back. Surface set-up, array growth and window attachment first
// ask the fault plans whether to fail. Palettes are made by NewPalette and freed by FreePalette,
// which keep the live count in step.
std::atomic<int> livePalettes{0};
std::atomic<int> lastInitSurfacePitch{0};
}

namespace standin {

HostPalette* NewPalette()
{
    ++livePalettes;
    return new HostPalette;
}

int AttachWindowBase(SurfaceImpl* surface, HWND window)
{
    if (window == nullptr || ShouldFail(kFaultAttachWindow)) return 0;
    surface->hostWindow = window;
    return 1;
}

}  // namespace standin

SurfaceImpl::SurfaceImpl() = default;

SurfaceImpl::~SurfaceImpl()
{
    // Images are filed by surface address, so a stale entry would be found by a later surface at
    // the same address.
    standin::ForgetOwnImage(this);
    if (palette != nullptr) FreePalette(palette);
}

int InitSurface(SurfaceImpl* surface, SurfaceImpl* model, int width, int height, int pitch)
{
    standin::LogEvent("InitSurface");
    lastInitSurfacePitch = pitch;
    // Bad arguments return before ShouldFail is reached, so they neither count as calls nor use up
    // a planned failure.
    if (surface == nullptr || width < 0 || height < 0 || pitch < 0 ||
        standin::ShouldFail(kFaultInitSurface))
        return 0;
    surface->width = width;
    surface->height = height;
    surface->clipLeft = 0;
    surface->clipTop = 0;
    surface->clipRight = width;
    surface->clipBottom = height;
    standin::RecordInitPitch(surface, pitch);
    if (model != nullptr) {
        surface->depth = model->depth;
        // The model's palette is copied, not shared, because each surface frees its own; a palette
        // already present is kept.
        if (model->palette != nullptr && surface->palette == nullptr) {
            surface->palette = standin::NewPalette();
            *surface->palette = *model->palette;
        }
    }
    return 1;
}

void SetBaseDepth(SurfaceImpl* surface, int bits)
{
    surface->depth = bits;
}

void FreePalette(HostPalette* palette)
{
    if (palette == nullptr) return;
    --livePalettes;
    delete palette;
}

int GrowPointerArray(void*** items, std::int32_t* count, std::int32_t* capacity, int n)
{
    if (standin::ShouldFail(kFaultGrowPointerArray) || n < 0) return 0;
    if (n <= *capacity) return 1;
    // Capacity doubles from a minimum of 4: from 4, a request for 5 gives 8 and a request for 20
    // gives 20.
    int wanted = *capacity < 4 ? 4 : *capacity * 2;
    if (wanted < n) wanted = n;
    void* grown = std::realloc(*items, static_cast<std::size_t>(wanted) * sizeof(void*));
    // A failed realloc leaves the old block valid, and items still points to it.
    if (grown == nullptr) return 0;
    *items = static_cast<void**>(grown);
    std::memset(*items + *count, 0, static_cast<std::size_t>(wanted - *count) * sizeof(void*));
    *capacity = wanted;
    return 1;
}

void RemovePointerArrayItem(void*** items, std::int32_t* count, std::int32_t*, int index)
{
    if (*items == nullptr || index < 0 || index >= *count) return;
    // Removing index 1 of 4 moves two pointers down; the objects they point to are not touched.
    std::memmove(*items + index, *items + index + 1,
                 static_cast<std::size_t>(*count - index - 1) * sizeof(void*));
    --*count;
    (*items)[*count] = nullptr;
}

void FreePointerArray(void*** items)
{
    standin::LogEvent("FreePointerArray");
    std::free(*items);
    *items = nullptr;
}

PrototypeHolder::PrototypeHolder() : object(nullptr) {}

PrototypeHolder::~PrototypeHolder()
{
    standin::LogEvent("~PrototypeHolder");
}

int HasPrototype(PrototypeHolder* holder)
{
    return holder->object != nullptr;
}

void StorePrototype(PrototypeHolder* holder, SurfaceImpl* object)
{
    holder->object = object;
}

SurfaceImpl* GetPrototype(PrototypeHolder* holder)
{
    return holder->object;
}

ZOVS2_API int ZovsLivePalettes()
{
    return livePalettes;
}

ZOVS2_API int ZovsLastInitSurfacePitch()
{
    return lastInitSurfacePitch;
}
