// The interfaces the Direct3D 8 build proxies, as method tables. The sprite, font and
// effect are our own D3DX8 layer inside the plug-in, out of reach of import patching;
// a white-box test hands its fonts to ProxyFor.
#include "d3dx8/d3dx8.h"
#include "rig/interface_tables.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

namespace {

std::vector<MethodInfo> Direct3DMethods()
{
    using Interface = IDirect3D8;
    return BySlot("IDirect3D8", {RIG_UNKNOWN_METHODS,
        RIG_METHOD(RegisterSoftwareDevice), RIG_METHOD(GetAdapterCount),
        RIG_METHOD(GetAdapterIdentifier), RIG_METHOD(GetAdapterModeCount),
        RIG_METHOD(EnumAdapterModes), RIG_METHOD(GetAdapterDisplayMode),
        RIG_METHOD(CheckDeviceType), RIG_METHOD(CheckDeviceFormat),
        RIG_METHOD(CheckDeviceMultiSampleType), RIG_METHOD(CheckDepthStencilMatch),
        RIG_METHOD(GetDeviceCaps), RIG_METHOD(GetAdapterMonitor), RIG_METHOD(CreateDevice)
    });
}

std::vector<MethodInfo> DeviceMethods()
{
    using Interface = IDirect3DDevice8;
    return BySlot("IDirect3DDevice8", {RIG_UNKNOWN_METHODS,
        RIG_METHOD(TestCooperativeLevel), RIG_METHOD(GetAvailableTextureMem),
        RIG_METHOD(ResourceManagerDiscardBytes), RIG_METHOD(GetDirect3D),
        RIG_METHOD(GetDeviceCaps), RIG_METHOD(GetDisplayMode),
        RIG_METHOD(GetCreationParameters), RIG_METHOD(SetCursorProperties),
        RIG_METHOD(SetCursorPosition), RIG_METHOD(ShowCursor),
        RIG_METHOD(CreateAdditionalSwapChain), RIG_METHOD(Reset), RIG_METHOD(Present),
        RIG_METHOD(GetBackBuffer), RIG_METHOD(GetRasterStatus), RIG_METHOD(SetGammaRamp),
        RIG_METHOD(GetGammaRamp), RIG_METHOD(CreateTexture), RIG_METHOD(CreateVolumeTexture),
        RIG_METHOD(CreateCubeTexture), RIG_METHOD(CreateVertexBuffer),
        RIG_METHOD(CreateIndexBuffer), RIG_METHOD(CreateRenderTarget),
        RIG_METHOD(CreateDepthStencilSurface), RIG_METHOD(CreateImageSurface),
        RIG_METHOD(CopyRects), RIG_METHOD(UpdateTexture), RIG_METHOD(GetFrontBuffer),
        RIG_METHOD(SetRenderTarget), RIG_METHOD(GetRenderTarget),
        RIG_METHOD(GetDepthStencilSurface), RIG_METHOD(BeginScene), RIG_METHOD(EndScene),
        RIG_METHOD(Clear), RIG_METHOD(SetTransform), RIG_METHOD(GetTransform),
        RIG_METHOD(MultiplyTransform), RIG_METHOD(SetViewport), RIG_METHOD(GetViewport),
        RIG_METHOD(SetMaterial), RIG_METHOD(GetMaterial), RIG_METHOD(SetLight),
        RIG_METHOD(GetLight), RIG_METHOD(LightEnable), RIG_METHOD(GetLightEnable),
        RIG_METHOD(SetClipPlane), RIG_METHOD(GetClipPlane), RIG_METHOD(SetRenderState),
        RIG_METHOD(GetRenderState), RIG_METHOD(BeginStateBlock), RIG_METHOD(EndStateBlock),
        RIG_METHOD(ApplyStateBlock), RIG_METHOD(CaptureStateBlock),
        RIG_METHOD(DeleteStateBlock), RIG_METHOD(CreateStateBlock), RIG_METHOD(SetClipStatus),
        RIG_METHOD(GetClipStatus), RIG_METHOD(GetTexture), RIG_METHOD(SetTexture),
        RIG_METHOD(GetTextureStageState), RIG_METHOD(SetTextureStageState),
        RIG_METHOD(ValidateDevice), RIG_METHOD(GetInfo), RIG_METHOD(SetPaletteEntries),
        RIG_METHOD(GetPaletteEntries), RIG_METHOD(SetCurrentTexturePalette),
        RIG_METHOD(GetCurrentTexturePalette), RIG_METHOD(DrawPrimitive),
        RIG_METHOD(DrawIndexedPrimitive), RIG_METHOD(DrawPrimitiveUP),
        RIG_METHOD(DrawIndexedPrimitiveUP), RIG_METHOD(ProcessVertices),
        RIG_METHOD(CreateVertexShader), RIG_METHOD(SetVertexShader),
        RIG_METHOD(GetVertexShader), RIG_METHOD(DeleteVertexShader),
        RIG_METHOD(SetVertexShaderConstant), RIG_METHOD(GetVertexShaderConstant),
        RIG_METHOD(GetVertexShaderDeclaration), RIG_METHOD(GetVertexShaderFunction),
        RIG_METHOD(SetStreamSource), RIG_METHOD(GetStreamSource), RIG_METHOD(SetIndices),
        RIG_METHOD(GetIndices), RIG_METHOD(CreatePixelShader), RIG_METHOD(SetPixelShader),
        RIG_METHOD(GetPixelShader), RIG_METHOD(DeletePixelShader),
        RIG_METHOD(SetPixelShaderConstant), RIG_METHOD(GetPixelShaderConstant),
        RIG_METHOD(GetPixelShaderFunction), RIG_METHOD(DrawRectPatch), RIG_METHOD(DrawTriPatch),
        RIG_METHOD(DeletePatch)
    });
}

std::vector<MethodInfo> TextureMethods()
{
    using Interface = IDirect3DTexture8;
    return BySlot("IDirect3DTexture8", {RIG_UNKNOWN_METHODS,
        RIG_METHOD(GetDevice), RIG_METHOD(SetPrivateData), RIG_METHOD(GetPrivateData),
        RIG_METHOD(FreePrivateData), RIG_METHOD(SetPriority), RIG_METHOD(GetPriority),
        RIG_METHOD(PreLoad), RIG_METHOD(GetType), RIG_METHOD(SetLOD), RIG_METHOD(GetLOD),
        RIG_METHOD(GetLevelCount), RIG_METHOD(GetLevelDesc), RIG_METHOD(GetSurfaceLevel),
        RIG_METHOD(LockRect), RIG_METHOD(UnlockRect), RIG_METHOD(AddDirtyRect)
    });
}

std::vector<MethodInfo> SurfaceMethods()
{
    using Interface = IDirect3DSurface8;
    return BySlot("IDirect3DSurface8", {RIG_UNKNOWN_METHODS,
        RIG_METHOD(GetDevice), RIG_METHOD(SetPrivateData), RIG_METHOD(GetPrivateData),
        RIG_METHOD(FreePrivateData), RIG_METHOD(GetContainer), RIG_METHOD(GetDesc),
        RIG_METHOD(LockRect), RIG_METHOD(UnlockRect)
    });
}

std::vector<MethodInfo> FontMethods()
{
    using Interface = ID3DXFont;
    return BySlot("ID3DXFont", {RIG_UNKNOWN_METHODS, RIG_METHOD(DrawTextA)});
}

}  // namespace

std::vector<MethodInfo> InterfaceMethods(Api api)
{
    switch (api) {
    case Api::Direct3D: return Direct3DMethods();
    case Api::Device: return DeviceMethods();
    case Api::Texture: return TextureMethods();
    case Api::Surface: return SurfaceMethods();
    case Api::Font: return FontMethods();
    default: return {};
    }
}

}  // namespace rig
