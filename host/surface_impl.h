// The host library's surface base class. The host calls surface objects only through
// these 99 virtual operations, in exactly this order; position 0 is one slot (the
// deleting destructor, MSVC style), so the C++ destructor is protected and non-virtual.
#pragma once

#include <windows.h>

#include <cstdint>

// A surface object is a pointer to an operation table followed by plain data fields, and the class
// below spells out both, so that a derived class fills the table by overriding. Declaration order
// is therefore part of the interface, for the operations as much as for the fields. Arguments are
// plain integers, floats, Windows handles and raw pointers. LockPixels and UnlockPixels bracket
// the time in which the pixel pointer may be used, and drawing calls name either a source or a
// destination surface while the called object plays the other part. The types declared ahead
// appear here merely through pointers, so their definitions are not needed.
struct HostPalette;
struct DisplayModeInfo;
struct DriverInfo;
class ScreenSurface;

using DisplayModeCallback = int(__cdecl*)(DisplayModeInfo* info, std::uint32_t user);
using DeviceLostFunction = void(__cdecl*)(std::uint32_t first, std::uint32_t second);

// An override must match its declaration exactly: with a different argument list it becomes a new
// operation behind the last one, and the host still reaches the base version. Marking it
// `override` turns that slip into a compile error. No two operations share a name, and that
// matters too, because MSVC groups overloads together in the table instead of keeping them where
// they were declared. The operations are not pure, so every one of them needs a definition before
// the class links.
class SurfaceImpl {
public:
    // Follows the MSVC convention for this slot: bit 0 of flags asks for the memory to be freed
    // after destruction, and the object's address is returned. With flags 0 the object is
    // destroyed and its memory stays allocated.
    virtual void* DeletingDestructor(unsigned flags);                                  // 0
    virtual void Destroy();                                                             // 1
    virtual SurfaceImpl* CreateInstance(int width, int height);                         // 2
    // Declared without arguments or result, an operation like this one holds a position. Taking it
    // out would move all later ones down by one, so that a call meant for position 5 would land on
    // the operation now at 6.
    virtual void HostOperation3();                                                      // 3
    virtual void HostOperation4();                                                      // 4
    // The user value goes with the callback so that it can find its own state without globals. It
    // is 32 bits wide, so a pointer passes through it whole only in a 32-bit process.
    virtual void EnumDisplayModes(DisplayModeCallback callback, std::uint32_t user);    // 5
    virtual int EnterFullScreen(HWND window, int width, int height, int depth);         // 6
    virtual int LeaveFullScreen(HWND window);                                           // 7
    virtual void CopyFullScreenState(ScreenSurface* from);                              // 8
    virtual int WaitForVerticalBlank();                                                 // 9
    virtual int GetScanLine();                                                          // 10
    // Flags and results are int, not bool. MSVC returns a bool in the low byte of the register and
    // leaves the rest undefined, so a caller that tests the whole register could take false for
    // true if the type were narrowed.
    virtual int SetVSync(int on);                                                       // 11
    virtual void HostOperation12();                                                     // 12
    virtual void SetDepth(int bits);                                                    // 13
    virtual int SetDefaultDepth(int ignored);                                           // 14
    virtual int GetKindId();                                                            // 15
    virtual int GetDriverInfo(DriverInfo* info);                                        // 16
    virtual void SetOrigin(int x, int y);                                               // 17
    // SetOrigin takes two coordinates, yet this returns a single int, so a caller cannot use the
    // result directly as an x or a y.
    virtual int GetOrigin();                                                            // 18
    virtual int ConstantOne19();                                                        // 19
    virtual void LockPixels();                                                          // 20
    virtual void UnlockPixels();                                                        // 21
    virtual void HostOperation22();                                                     // 22
    virtual int ConstantZero23();                                                       // 23
    virtual void IgnoreArgument24(int ignored);                                         // 24
    // Answers through four pointers as origin and size, whereas the clip fields further down hold
    // four edges. The last two values of one form must not be passed where the other is expected.
    virtual void GetClipRect(int* x, int* y, int* w, int* h);                           // 25
    virtual void HostOperation26();                                                     // 26
    virtual void HostOperation27();                                                     // 27
    virtual void HostOperation28();                                                     // 28
    virtual void HostOperation29();                                                     // 29
    virtual void HostOperation30();                                                     // 30
    virtual void HostOperation31();                                                     // 31
    // The unnamed arguments still count. On 32-bit x86 an MSVC member function removes its own
    // stack arguments, here ten ints or 40 bytes, so a shorter list would leave the caller's stack
    // pointer wrong after the call.
    virtual int ConstantZero32(int, int, int, int, int, int, int, int, int, int);       // 32
    // The object called is the source and dest receives the pixels. DrawSurface at position 88 has
    // the same list but names src, so there the called object is the target. Swapping one for the
    // other compiles without complaint and copies the wrong way.
    virtual int Blit(SurfaceImpl* dest, int dx, int dy, int sx, int sy, int w, int h,
                     int transparent, unsigned effect, unsigned param, unsigned flags); // 33
    // There is no destination size here: the extent on dest follows from the source size sw by sh
    // and the two scales, unlike BlitStretched, which is given dw and dh outright.
    virtual int BlitTransformed(SurfaceImpl* dest, float x, float y, float scaleX,
                                float scaleY, int sx, int sy, int sw, int sh,
                                POINT* hotspot, float angle, int transparent,
                                unsigned effect, unsigned param, unsigned flags);       // 34
    virtual int ConstantZero35(int, int, int, int, int, int);                           // 35
    virtual void HostOperation36();                                                     // 36
    virtual void HostOperation37();                                                     // 37
    virtual int ConstantZero38(int, int, int, int, int, int, int, int, int, int, int,
                               int);                                                    // 38
    virtual int BlitStretched(SurfaceImpl* dest, int dx, int dy, int dw, int dh, int sx,
                              int sy, int sw, int sh, int transparent, unsigned effect,
                              unsigned param, unsigned flags);                          // 39
    virtual int MirrorHorizontal(int x, int y, int w, int h);                           // 40
    virtual int MirrorVertical(int x, int y, int w, int h);                             // 41
    virtual void HostOperation42();                                                     // 42
    // The colours come as a bare pointer with no count, so both sides have to agree on how many
    // entries are read. A COLORREF keeps red in its lowest byte and blue in its third.
    virtual int FillGradient(int x, int y, int w, int h, COLORREF* colours, int ignored); // 43
    virtual int ConstantZero44(int, int, int, int, int);                                // 44
    virtual int FillRect(int x, int y, int w, int h, COLORREF colour);                  // 45
    virtual void HostOperation46();                                                     // 46
    virtual void HostOperation47();                                                     // 47
    // The ignored arguments keep the used ones in place. Without ignored1, for example, align
    // would become the fourth argument and receive what the caller passed as ignored2.
    virtual int DrawTextLine(const char* text, int count, int ignored1, int ignored2,
                             unsigned align, RECT* rect, COLORREF colour, HFONT font,
                             int ignored3, int ignored4, int ignored5, int ignored6);   // 48
    virtual int DrawTextRect(const char* text, int count, RECT* rect, unsigned format,
                             COLORREF colour, HFONT font, int ignored1, unsigned effect,
                             unsigned param, int ignored2, int leftMargin,
                             int rightMargin, int tabLength);                           // 49
    virtual void HostOperation50();                                                     // 50
    virtual void HostOperation51();                                                     // 51
    virtual void HostOperation52();                                                     // 52
    virtual void HostOperation53();                                                     // 53
    virtual void HostOperation54();                                                     // 54
    virtual void HostOperation55();                                                     // 55
    virtual void HostOperation56();                                                     // 56
    virtual void HostOperation57();                                                     // 57
    virtual void HostOperation58();                                                     // 58
    virtual void HostOperation59();                                                     // 59
    virtual void HostOperation60();                                                     // 60
    virtual void HostOperation61();                                                     // 61
    virtual void HostOperation62();                                                     // 62
    virtual void HostOperation63();                                                     // 63
    virtual int AttachWindow(HWND window);                                              // 64
    virtual int NeedsCopyToRead();                                                      // 65
    virtual void HostOperation66();                                                     // 66
    virtual void HostOperation67();                                                     // 67
    virtual void HostOperation68();                                                     // 68
    virtual COLORREF GetTransparentColor();                                             // 69
    virtual void HostOperation70();                                                     // 70
    virtual int SetOpaque(int flag);                                                    // 71
    virtual void HostOperation72();                                                     // 72
    virtual void MakeCurrent();                                                         // 73
    virtual int BeginRender(int clear, COLORREF colour);                                // 74
    virtual int EndRender();                                                            // 75
    virtual int PresentFrame();                                                         // 76
    virtual ScreenSurface* BeginDraw();                                                 // 77
    virtual int EndDraw();                                                              // 78
    virtual void ResetIfWindowResized();                                                // 79
    virtual int ResetDevice();                                                          // 80
    virtual void ReleaseTexture();                                                      // 81
    virtual SurfaceImpl* GetRenderTargetSurface();                                      // 82
    virtual void FlushSprite(int end);                                                  // 83
    virtual void EnableDepthBuffer(int ignored);                                        // 84
    virtual int ConstantOne85();                                                        // 85
    virtual int DrawLine(int x1, int y1, int x2, int y2, int ignored, COLORREF colour); // 86
    virtual int ConstantOne87();                                                        // 87
    virtual int DrawSurface(SurfaceImpl* src, int dx, int dy, int sx, int sy, int w,
                            int h, int transparent, unsigned effect, unsigned param,
                            unsigned flags);                                            // 88
    virtual int ConstantOne89();                                                        // 89
    virtual int DrawSurfaceStretched(SurfaceImpl* src, int dx, int dy, int dw, int dh,
                                     int sx, int sy, int sw, int sh, int transparent,
                                     unsigned effect, unsigned param, unsigned flags);  // 90
    virtual int DrawSurfaceTransformed(SurfaceImpl* src, float x, float y, float scaleX,
                                       float scaleY, int sx, int sy, int sw, int sh,
                                       POINT* hotspot, float angle, int transparent,
                                       unsigned effect, unsigned param,
                                       unsigned flags);                                 // 91
    virtual int LoadFromSurface(SurfaceImpl* src);                                      // 92
    // Writing `class` inside the parameter list also declares EffectRecord, in the namespace
    // around SurfaceImpl, which is why it has no forward declaration at the top. A definition
    // placed in another namespace would be a different type.
    virtual void AttachEffect(class EffectRecord* record);                              // 93
    virtual void DetachEffect(class EffectRecord* record);                              // 94
    virtual int TestCompileEffect(class EffectRecord* record, char* buffer, int size);  // 95
    virtual int SetEffectParameter(class EffectRecord* record, int index);              // 96
    // No handle is returned. RemoveDeviceLostCallback takes the same three values instead, so a
    // caller has to keep both numbers along with the function to be able to name its registration
    // again.
    virtual void AddDeviceLostCallback(DeviceLostFunction function, std::uint32_t first,
                                       std::uint32_t second);                           // 97
    virtual void RemoveDeviceLostCallback(DeviceLostFunction function,
                                          std::uint32_t first, std::uint32_t second);   // 98

    // The host part: the fields every surface object starts with.
    int width = 0;
    int height = 0;
    // The fields lie in memory in the order declared, so inserting, removing or resizing one
    // shifts all that follow, for code built against the old layout as well as for derived
    // classes.
    int clipLeft = 0;
    int clipTop = 0;
    int clipRight = 0;
    int clipBottom = 0;
    int depth = 0;
    HostPalette* palette = nullptr;
    std::uint8_t* pixels = nullptr;  // valid between LockPixels and UnlockPixels
    int pitch = 0;
    std::uint8_t* alpha = nullptr;
    // The alpha rows have a stride of their own: row y starts at y * alphaPitch there and at y *
    // pitch in pixels, and an offset worked out for one does not fit the other.
    int alphaPitch = 0;
    HWND hostWindow = nullptr;  // the window the host's AttachWindow recorded

protected:
    SurfaceImpl();
    // Being protected, it stops outside code from using `delete` on a SurfaceImpl pointer, which
    // would skip the derived part of the object. Destruction through the base goes by way of
    // DeletingDestructor.
    ~SurfaceImpl();
    // A copy would hold the same pixel, alpha and palette pointers and the same window as the
    // original, with nothing to tell which object they belong to.
    SurfaceImpl(const SurfaceImpl&) = delete;
    SurfaceImpl& operator=(const SurfaceImpl&) = delete;
};

// Positions start at 0 and end at 98, hence 99. The number is written by hand, so it has to change
// together with the list above.
inline constexpr int kSurfaceOperationCount = 99;
