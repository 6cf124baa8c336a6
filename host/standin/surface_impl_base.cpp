// Plain base implementations of every surface operation: what a class that does not
// override an operation gets.
#include "host/standin/standin_state.h"
#include "host/surface_impl.h"

// Gives surface operations a neutral default, so a derived class needs to override only what it
// supports. Disposal, SetDepth, GetClipRect and AttachWindow do real work; the other operations
// here are empty or return 0 or null without looking at their arguments. A caller therefore cannot
// tell from a 0 whether an operation is unsupported or was refused. Destroy leads into
// DeletingDestructor, which runs the destructor and, when bit 0 of flags is set, frees the memory.
void* SurfaceImpl::DeletingDestructor(unsigned flags)
{
    this->~SurfaceImpl();
    if (flags & 1) ::operator delete(this);
    return this;
}

void SurfaceImpl::Destroy()
{
    // The call is virtual, so a derived class's override destroys the whole object; the surface
    // must not be used afterwards.
    DeletingDestructor(1);
}

SurfaceImpl* SurfaceImpl::CreateInstance(int, int)
{
    return nullptr;
}

void SurfaceImpl::HostOperation3() {}

void SurfaceImpl::HostOperation4() {}

// The callback is not called, so a caller that collects modes through it ends up with none.
void SurfaceImpl::EnumDisplayModes(DisplayModeCallback, std::uint32_t) {}

int SurfaceImpl::EnterFullScreen(HWND, int, int, int)
{
    return 0;
}

int SurfaceImpl::LeaveFullScreen(HWND)
{
    return 0;
}

void SurfaceImpl::CopyFullScreenState(ScreenSurface*) {}

int SurfaceImpl::WaitForVerticalBlank()
{
    return 0;
}

int SurfaceImpl::GetScanLine()
{
    return 0;
}

int SurfaceImpl::SetVSync(int)
{
    return 0;
}

void SurfaceImpl::HostOperation12() {}

void SurfaceImpl::SetDepth(int bits)
{
    // Only the depth field changes here. An image the host keeps for the surface is resized at its
    // next lock, and its pixels are cleared if pitch or size then differ.
    SetBaseDepth(this, bits);
}

int SurfaceImpl::SetDefaultDepth(int)
{
    return 0;
}

int SurfaceImpl::GetKindId()
{
    // Differs from kMemorySurfaceKind, which is how AsMemory turns such surfaces away.
    return 0;
}

int SurfaceImpl::GetDriverInfo(DriverInfo*)
{
    // The record is left unwritten, so its fields hold whatever the caller put there.
    return 0;
}

// The origin is not stored, and GetOrigin returns 0 whatever was set.
void SurfaceImpl::SetOrigin(int, int) {}

int SurfaceImpl::GetOrigin()
{
    return 0;
}

int SurfaceImpl::ConstantOne19()
{
    // The answer here is 0, as in ConstantOne85, ConstantOne87 and ConstantOne89; a class that has
    // to answer 1 must override each of them.
    return 0;
}

void SurfaceImpl::HostOperation22() {}

int SurfaceImpl::ConstantZero23()
{
    return 0;
}

void SurfaceImpl::IgnoreArgument24(int) {}

// Turns the stored edges into position and size: left 10 and right 50 give x 10 and width 40. All
// four pointers are written, so none may be null.
void SurfaceImpl::GetClipRect(int* x, int* y, int* w, int* h)
{
    *x = clipLeft;
    *y = clipTop;
    *w = clipRight - clipLeft;
    *h = clipBottom - clipTop;
}

void SurfaceImpl::HostOperation26() {}

void SurfaceImpl::HostOperation27() {}

void SurfaceImpl::HostOperation28() {}

void SurfaceImpl::HostOperation29() {}

void SurfaceImpl::HostOperation30() {}

void SurfaceImpl::HostOperation31() {}

int SurfaceImpl::ConstantZero32(int, int, int, int, int, int, int, int, int, int)
{
    return 0;
}

int SurfaceImpl::Blit(SurfaceImpl*, int, int, int, int, int, int, int, unsigned, unsigned, unsigned)
{
    // MemorySurface::Blit also returns 0 when it refuses a copy, so 0 means that nothing was
    // copied.
    return 0;
}

int SurfaceImpl::BlitTransformed(SurfaceImpl*, float, float, float, float, int, int, int, int, POINT*, float, int, unsigned, unsigned, unsigned)
{
    return 0;
}

int SurfaceImpl::ConstantZero35(int, int, int, int, int, int)
{
    return 0;
}

void SurfaceImpl::HostOperation36() {}

void SurfaceImpl::HostOperation37() {}

int SurfaceImpl::ConstantZero38(int, int, int, int, int, int, int, int, int, int, int, int)
{
    return 0;
}

int SurfaceImpl::BlitStretched(SurfaceImpl*, int, int, int, int, int, int, int, int, int, unsigned, unsigned, unsigned)
{
    return 0;
}

int SurfaceImpl::MirrorHorizontal(int, int, int, int)
{
    return 0;
}

int SurfaceImpl::MirrorVertical(int, int, int, int)
{
    return 0;
}

void SurfaceImpl::HostOperation42() {}

int SurfaceImpl::FillGradient(int, int, int, int, COLORREF*, int)
{
    return 0;
}

int SurfaceImpl::ConstantZero44(int, int, int, int, int)
{
    return 0;
}

int SurfaceImpl::FillRect(int, int, int, int, COLORREF)
{
    return 0;
}

void SurfaceImpl::HostOperation46() {}

void SurfaceImpl::HostOperation47() {}

int SurfaceImpl::DrawTextLine(const char*, int, int, int, unsigned, RECT*, COLORREF, HFONT, int, int, int, int)
{
    return 0;
}

int SurfaceImpl::DrawTextRect(const char*, int, RECT*, unsigned, COLORREF, HFONT, int, unsigned, unsigned, int, int, int, int)
{
    return 0;
}

void SurfaceImpl::HostOperation50() {}

void SurfaceImpl::HostOperation51() {}

void SurfaceImpl::HostOperation52() {}

void SurfaceImpl::HostOperation53() {}

void SurfaceImpl::HostOperation54() {}

void SurfaceImpl::HostOperation55() {}

void SurfaceImpl::HostOperation56() {}

void SurfaceImpl::HostOperation57() {}

void SurfaceImpl::HostOperation58() {}

void SurfaceImpl::HostOperation59() {}

void SurfaceImpl::HostOperation60() {}

void SurfaceImpl::HostOperation61() {}

void SurfaceImpl::HostOperation62() {}

void SurfaceImpl::HostOperation63() {}

int SurfaceImpl::AttachWindow(HWND window)
{
    // On success the window is stored in hostWindow and the result is 1; a null window or a
    // planned failure gives 0 and leaves hostWindow as it was.
    return standin::AttachWindowBase(this, window);
}

int SurfaceImpl::NeedsCopyToRead()
{
    return 0;
}

void SurfaceImpl::HostOperation66() {}

void SurfaceImpl::HostOperation67() {}

void SurfaceImpl::HostOperation68() {}

COLORREF SurfaceImpl::GetTransparentColor()
{
    // As a COLORREF 0 is also black, so the value alone does not show whether a colour was chosen.
    return 0;
}

void SurfaceImpl::HostOperation70() {}

int SurfaceImpl::SetOpaque(int)
{
    return 0;
}

void SurfaceImpl::HostOperation72() {}

void SurfaceImpl::MakeCurrent() {}

int SurfaceImpl::BeginRender(int, COLORREF)
{
    return 0;
}

int SurfaceImpl::EndRender()
{
    return 0;
}

int SurfaceImpl::PresentFrame()
{
    return 0;
}

ScreenSurface* SurfaceImpl::BeginDraw()
{
    // Callers must be ready for null here, as with GetRenderTargetSurface and CreateInstance.
    return nullptr;
}

int SurfaceImpl::EndDraw()
{
    return 0;
}

void SurfaceImpl::ResetIfWindowResized() {}

int SurfaceImpl::ResetDevice()
{
    return 0;
}

void SurfaceImpl::ReleaseTexture() {}

SurfaceImpl* SurfaceImpl::GetRenderTargetSurface()
{
    return nullptr;
}

void SurfaceImpl::FlushSprite(int) {}

void SurfaceImpl::EnableDepthBuffer(int) {}

int SurfaceImpl::ConstantOne85()
{
    return 0;
}

int SurfaceImpl::DrawLine(int, int, int, int, int, COLORREF)
{
    return 0;
}

int SurfaceImpl::ConstantOne87()
{
    return 0;
}

int SurfaceImpl::DrawSurface(SurfaceImpl*, int, int, int, int, int, int, int, unsigned, unsigned, unsigned)
{
    return 0;
}

int SurfaceImpl::ConstantOne89()
{
    return 0;
}

int SurfaceImpl::DrawSurfaceStretched(SurfaceImpl*, int, int, int, int, int, int, int, int, int, unsigned, unsigned, unsigned)
{
    return 0;
}

int SurfaceImpl::DrawSurfaceTransformed(SurfaceImpl*, float, float, float, float, int, int, int, int, POINT*, float, int, unsigned, unsigned, unsigned)
{
    return 0;
}

int SurfaceImpl::LoadFromSurface(SurfaceImpl*)
{
    return 0;
}

// The record is not touched, so its compiled field keeps the value it had.
void SurfaceImpl::AttachEffect(class EffectRecord*) {}

void SurfaceImpl::DetachEffect(class EffectRecord*) {}

int SurfaceImpl::TestCompileEffect(class EffectRecord*, char*, int)
{
    // Nothing is written to the text buffer, so a caller that prints it must have set its contents
    // beforehand.
    return 0;
}

int SurfaceImpl::SetEffectParameter(class EffectRecord*, int)
{
    return 0;
}

// The function and its two values are not kept, so it is not called later and
// RemoveDeviceLostCallback has nothing to undo.
void SurfaceImpl::AddDeviceLostCallback(DeviceLostFunction, std::uint32_t, std::uint32_t) {}

void SurfaceImpl::RemoveDeviceLostCallback(DeviceLostFunction, std::uint32_t, std::uint32_t) {}
