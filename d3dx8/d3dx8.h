// Our own D3DX8 layer: the sprite, font, texture and effect calls of the Direct3D 8
// build. The declarations are ours and so is the binary layout: nothing outside the
// plug-in (and its tests) calls them. C++ linkage keeps the names apart from the
// platform's D3DX9 ones in programs that link both.
#pragma once

#include <windows.h>
#include <d3d8.h>

struct D3DXVECTOR2 {
    FLOAT x;
    FLOAT y;
};

struct D3DXVECTOR4 {
    FLOAT x;
    FLOAT y;
    FLOAT z;
    FLOAT w;
};

// "Use the default" for a size, a level count or a format.
inline constexpr UINT D3DX_DEFAULT = 0xFFFFFFFFu;
// The only filter of D3DXLoadSurfaceFromSurface: no scaling, no filtering.
inline constexpr DWORD D3DX_FILTER_NONE = 1;

// Bytes handed out by the layer, such as the messages of a failed effect compilation.
struct ID3DXBuffer : IUnknown {
    virtual LPVOID STDMETHODCALLTYPE GetBufferPointer() = 0;
    virtual DWORD STDMETHODCALLTYPE GetBufferSize() = 0;
};

// Pre-transformed textured quads, queued between Begin and End and drawn at End in
// call order. Draw scales the source rectangle about its top-left corner, turns it
// by `rotation` radians counterclockwise on the screen about `rotationCentre`
// (a point of the scaled image), then moves it by `translation`. Null vectors mean
// no scaling, the centre (0, 0) and no translation; a null rectangle is the whole
// level 0. Begin sets the drawing state; nothing between Begin and End sets blend or
// filter states, so the states current when the batch is drawn apply to it.
struct ID3DXSprite : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Begin() = 0;
    virtual HRESULT STDMETHODCALLTYPE Draw(IDirect3DTexture8* texture, const RECT* source,
                                           const D3DXVECTOR2* scaling,
                                           const D3DXVECTOR2* rotationCentre, FLOAT rotation,
                                           const D3DXVECTOR2* translation, D3DCOLOR colour) = 0;
    virtual HRESULT STDMETHODCALLTYPE End() = 0;
};

// Text laid out and rasterised by GDI, drawn as textures whose alpha is the glyph
// coverage, modulated by the colour, with the device's current blend states.
// Answers what GDI's DrawText answers for the same text, rectangle and format;
// DT_CALCRECT only measures.
struct ID3DXFont : IUnknown {
    virtual INT STDMETHODCALLTYPE DrawTextA(LPCSTR text, INT count, RECT* rect, DWORD format,
                                            D3DCOLOR colour) = 0;
};

// Begin flag: save nothing, so End leaves the device as the passes left it.
inline constexpr DWORD D3DXFX_DONOTSAVESTATE = 1;
// D3DXCreateEffect's answer for a text that does not compile.
inline constexpr HRESULT D3DXERR_INVALIDDATA = MAKE_HRESULT(1, 0x876, 2905);

// An effect of parameters, techniques and passes; parameters are named by text, and
// setters and getters fail (D3DERR_INVALIDCALL) for an unknown name or another type:
// SetFloat and GetFloat take a one-component float, SetVector any float parameter
// (as many components as it has), SetDword an int or dword. The first technique is
// selected until SetTechnique names another. Begin gives the pass count and, unless
// flags has D3DXFX_DONOTSAVESTATE, saves the pixel shader, textures and constants
// that the passes change; Pass(i) applies pass i (a texture binding clears its stage:
// the caller binds what it draws); End puts the saved state back.
struct ID3DXEffect : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetTechnique(LPCSTR technique) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetFloat(LPCSTR parameter, FLOAT value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetVector(LPCSTR parameter, const D3DXVECTOR4* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetDword(LPCSTR parameter, DWORD value) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFloat(LPCSTR parameter, FLOAT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE Begin(UINT* passes, DWORD flags) = 0;
    virtual HRESULT STDMETHODCALLTYPE Pass(UINT pass) = 0;
    virtual HRESULT STDMETHODCALLTYPE End() = 0;
};

HRESULT WINAPI D3DXCreateSprite(IDirect3DDevice8* device, ID3DXSprite** sprite);

HRESULT WINAPI D3DXCreateFontIndirect(IDirect3DDevice8* device, const LOGFONTA* description,
                                      ID3DXFont** font);

// Adjusts the size, level count and format (each pointer may be null) to what the
// device can create: the nearest supported format of the same kind, power-of-two,
// square and limit rules of its capabilities.
HRESULT WINAPI D3DXCheckTextureRequirements(IDirect3DDevice8* device, UINT* width, UINT* height,
                                            UINT* levels, DWORD usage, D3DFORMAT* format,
                                            D3DPOOL pool);

HRESULT WINAPI D3DXCreateTexture(IDirect3DDevice8* device, UINT width, UINT height, UINT levels,
                                 DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                 IDirect3DTexture8** texture);

// Copies a rectangle between surfaces of the formats R8G8B8 to A4R4G4B4 without
// scaling (the filter must be D3DX_FILTER_NONE): the destination rectangle's part
// beyond the source becomes transparent black, and so does every source pixel that
// equals colourKey once widened to A8R8G8B8 (0: no key). Palettes are not used.
HRESULT WINAPI D3DXLoadSurfaceFromSurface(IDirect3DSurface8* destination,
                                          const PALETTEENTRY* destinationPalette,
                                          const RECT* destinationRect, IDirect3DSurface8* source,
                                          const PALETTEENTRY* sourcePalette, const RECT* sourceRect,
                                          DWORD filter, D3DCOLOR colourKey);

// Compiles an effect text for the device's pixel-shader version and creates the
// shaders of its passes. A text that does not compile answers D3DXERR_INVALIDDATA and
// `errors` (when not null) receives the messages; a failing device call answers its
// failure. On any failure *effect (and *errors but for the messages) is null.
HRESULT WINAPI D3DXCreateEffect(IDirect3DDevice8* device, const void* text, UINT length,
                                ID3DXEffect** effect, ID3DXBuffer** errors);
