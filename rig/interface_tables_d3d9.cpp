// The interfaces the Direct3D 9 build proxies, as method tables.
#include "rig/interface_tables.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

namespace {

std::vector<MethodInfo> Direct3DMethods()
{
    using Interface = IDirect3D9;
    return BySlot("IDirect3D9", {RIG_UNKNOWN_METHODS,
        RIG_METHOD(RegisterSoftwareDevice), RIG_METHOD(GetAdapterCount),
        RIG_METHOD(GetAdapterIdentifier), RIG_METHOD(GetAdapterModeCount),
        RIG_METHOD(EnumAdapterModes), RIG_METHOD(GetAdapterDisplayMode),
        RIG_METHOD(CheckDeviceType), RIG_METHOD(CheckDeviceFormat),
        RIG_METHOD(CheckDeviceMultiSampleType), RIG_METHOD(CheckDepthStencilMatch),
        RIG_METHOD(CheckDeviceFormatConversion), RIG_METHOD(GetDeviceCaps),
        RIG_METHOD(GetAdapterMonitor), RIG_METHOD(CreateDevice)
    });
}

std::vector<MethodInfo> DeviceMethods()
{
    using Interface = IDirect3DDevice9;
    return BySlot("IDirect3DDevice9", {RIG_UNKNOWN_METHODS,
        RIG_METHOD(TestCooperativeLevel), RIG_METHOD(GetAvailableTextureMem),
        RIG_METHOD(EvictManagedResources), RIG_METHOD(GetDirect3D), RIG_METHOD(GetDeviceCaps),
        RIG_METHOD(GetDisplayMode), RIG_METHOD(GetCreationParameters),
        RIG_METHOD(SetCursorProperties), RIG_METHOD(SetCursorPosition), RIG_METHOD(ShowCursor),
        RIG_METHOD(CreateAdditionalSwapChain), RIG_METHOD(GetSwapChain),
        RIG_METHOD(GetNumberOfSwapChains), RIG_METHOD(Reset), RIG_METHOD(Present),
        RIG_METHOD(GetBackBuffer), RIG_METHOD(GetRasterStatus), RIG_METHOD(SetDialogBoxMode),
        RIG_METHOD(SetGammaRamp), RIG_METHOD(GetGammaRamp), RIG_METHOD(CreateTexture),
        RIG_METHOD(CreateVolumeTexture), RIG_METHOD(CreateCubeTexture),
        RIG_METHOD(CreateVertexBuffer), RIG_METHOD(CreateIndexBuffer),
        RIG_METHOD(CreateRenderTarget), RIG_METHOD(CreateDepthStencilSurface),
        RIG_METHOD(UpdateSurface), RIG_METHOD(UpdateTexture), RIG_METHOD(GetRenderTargetData),
        RIG_METHOD(GetFrontBufferData), RIG_METHOD(StretchRect), RIG_METHOD(ColorFill),
        RIG_METHOD(CreateOffscreenPlainSurface), RIG_METHOD(SetRenderTarget),
        RIG_METHOD(GetRenderTarget), RIG_METHOD(SetDepthStencilSurface),
        RIG_METHOD(GetDepthStencilSurface), RIG_METHOD(BeginScene), RIG_METHOD(EndScene),
        RIG_METHOD(Clear), RIG_METHOD(SetTransform), RIG_METHOD(GetTransform),
        RIG_METHOD(MultiplyTransform), RIG_METHOD(SetViewport), RIG_METHOD(GetViewport),
        RIG_METHOD(SetMaterial), RIG_METHOD(GetMaterial), RIG_METHOD(SetLight),
        RIG_METHOD(GetLight), RIG_METHOD(LightEnable), RIG_METHOD(GetLightEnable),
        RIG_METHOD(SetClipPlane), RIG_METHOD(GetClipPlane), RIG_METHOD(SetRenderState),
        RIG_METHOD(GetRenderState), RIG_METHOD(CreateStateBlock), RIG_METHOD(BeginStateBlock),
        RIG_METHOD(EndStateBlock), RIG_METHOD(SetClipStatus), RIG_METHOD(GetClipStatus),
        RIG_METHOD(GetTexture), RIG_METHOD(SetTexture), RIG_METHOD(GetTextureStageState),
        RIG_METHOD(SetTextureStageState), RIG_METHOD(GetSamplerState),
        RIG_METHOD(SetSamplerState), RIG_METHOD(ValidateDevice), RIG_METHOD(SetPaletteEntries),
        RIG_METHOD(GetPaletteEntries), RIG_METHOD(SetCurrentTexturePalette),
        RIG_METHOD(GetCurrentTexturePalette), RIG_METHOD(SetScissorRect),
        RIG_METHOD(GetScissorRect), RIG_METHOD(SetSoftwareVertexProcessing),
        RIG_METHOD(GetSoftwareVertexProcessing), RIG_METHOD(SetNPatchMode),
        RIG_METHOD(GetNPatchMode), RIG_METHOD(DrawPrimitive), RIG_METHOD(DrawIndexedPrimitive),
        RIG_METHOD(DrawPrimitiveUP), RIG_METHOD(DrawIndexedPrimitiveUP),
        RIG_METHOD(ProcessVertices), RIG_METHOD(CreateVertexDeclaration),
        RIG_METHOD(SetVertexDeclaration), RIG_METHOD(GetVertexDeclaration), RIG_METHOD(SetFVF),
        RIG_METHOD(GetFVF), RIG_METHOD(CreateVertexShader), RIG_METHOD(SetVertexShader),
        RIG_METHOD(GetVertexShader), RIG_METHOD(SetVertexShaderConstantF),
        RIG_METHOD(GetVertexShaderConstantF), RIG_METHOD(SetVertexShaderConstantI),
        RIG_METHOD(GetVertexShaderConstantI), RIG_METHOD(SetVertexShaderConstantB),
        RIG_METHOD(GetVertexShaderConstantB), RIG_METHOD(SetStreamSource),
        RIG_METHOD(GetStreamSource), RIG_METHOD(SetStreamSourceFreq),
        RIG_METHOD(GetStreamSourceFreq), RIG_METHOD(SetIndices), RIG_METHOD(GetIndices),
        RIG_METHOD(CreatePixelShader), RIG_METHOD(SetPixelShader), RIG_METHOD(GetPixelShader),
        RIG_METHOD(SetPixelShaderConstantF), RIG_METHOD(GetPixelShaderConstantF),
        RIG_METHOD(SetPixelShaderConstantI), RIG_METHOD(GetPixelShaderConstantI),
        RIG_METHOD(SetPixelShaderConstantB), RIG_METHOD(GetPixelShaderConstantB),
        RIG_METHOD(DrawRectPatch), RIG_METHOD(DrawTriPatch), RIG_METHOD(DeletePatch),
        RIG_METHOD(CreateQuery)
    });
}

std::vector<MethodInfo> TextureMethods()
{
    using Interface = IDirect3DTexture9;
    return BySlot("IDirect3DTexture9", {RIG_UNKNOWN_METHODS,
        RIG_METHOD(GetDevice), RIG_METHOD(SetPrivateData), RIG_METHOD(GetPrivateData),
        RIG_METHOD(FreePrivateData), RIG_METHOD(SetPriority), RIG_METHOD(GetPriority),
        RIG_METHOD(PreLoad), RIG_METHOD(GetType), RIG_METHOD(SetLOD), RIG_METHOD(GetLOD),
        RIG_METHOD(GetLevelCount), RIG_METHOD(SetAutoGenFilterType),
        RIG_METHOD(GetAutoGenFilterType), RIG_METHOD(GenerateMipSubLevels),
        RIG_METHOD(GetLevelDesc), RIG_METHOD(GetSurfaceLevel), RIG_METHOD(LockRect),
        RIG_METHOD(UnlockRect), RIG_METHOD(AddDirtyRect)
    });
}

std::vector<MethodInfo> SurfaceMethods()
{
    using Interface = IDirect3DSurface9;
    return BySlot("IDirect3DSurface9", {RIG_UNKNOWN_METHODS,
        RIG_METHOD(GetDevice), RIG_METHOD(SetPrivateData), RIG_METHOD(GetPrivateData),
        RIG_METHOD(FreePrivateData), RIG_METHOD(SetPriority), RIG_METHOD(GetPriority),
        RIG_METHOD(PreLoad), RIG_METHOD(GetType), RIG_METHOD(GetContainer), RIG_METHOD(GetDesc),
        RIG_METHOD(LockRect), RIG_METHOD(UnlockRect), RIG_METHOD(GetDC), RIG_METHOD(ReleaseDC)
    });
}

std::vector<MethodInfo> SpriteMethods()
{
    using Interface = ID3DXSprite;
    return BySlot("ID3DXSprite", {RIG_UNKNOWN_METHODS,
        RIG_METHOD(GetDevice), RIG_METHOD(GetTransform), RIG_METHOD(SetTransform),
        RIG_METHOD(SetWorldViewRH), RIG_METHOD(SetWorldViewLH), RIG_METHOD(Begin),
        RIG_METHOD(Draw), RIG_METHOD(Flush), RIG_METHOD(End), RIG_METHOD(OnLostDevice),
        RIG_METHOD(OnResetDevice)
    });
}

std::vector<MethodInfo> FontMethods()
{
    using Interface = ID3DXFont;
    return BySlot("ID3DXFont", {RIG_UNKNOWN_METHODS,
        RIG_METHOD(GetDevice), RIG_METHOD(GetDescA), RIG_METHOD(GetDescW),
        RIG_METHOD(GetTextMetricsA), RIG_METHOD(GetTextMetricsW), RIG_METHOD(GetDC),
        RIG_METHOD(GetGlyphData), RIG_METHOD(PreloadCharacters), RIG_METHOD(PreloadGlyphs),
        RIG_METHOD(PreloadTextA), RIG_METHOD(PreloadTextW), RIG_METHOD(DrawTextA),
        RIG_METHOD(DrawTextW), RIG_METHOD(OnLostDevice), RIG_METHOD(OnResetDevice)
    });
}

std::vector<MethodInfo> EffectMethods()
{
    using Interface = ID3DXEffect;
    return BySlot("ID3DXEffect", {RIG_UNKNOWN_METHODS,
        RIG_METHOD(GetDesc), RIG_METHOD(GetParameterDesc), RIG_METHOD(GetTechniqueDesc),
        RIG_METHOD(GetPassDesc), RIG_METHOD(GetFunctionDesc), RIG_METHOD(GetParameter),
        RIG_METHOD(GetParameterByName), RIG_METHOD(GetParameterBySemantic),
        RIG_METHOD(GetParameterElement), RIG_METHOD(GetTechnique),
        RIG_METHOD(GetTechniqueByName), RIG_METHOD(GetPass), RIG_METHOD(GetPassByName),
        RIG_METHOD(GetFunction), RIG_METHOD(GetFunctionByName), RIG_METHOD(GetAnnotation),
        RIG_METHOD(GetAnnotationByName), RIG_METHOD(SetValue), RIG_METHOD(GetValue),
        RIG_METHOD(SetBool), RIG_METHOD(GetBool), RIG_METHOD(SetBoolArray),
        RIG_METHOD(GetBoolArray), RIG_METHOD(SetInt), RIG_METHOD(GetInt),
        RIG_METHOD(SetIntArray), RIG_METHOD(GetIntArray), RIG_METHOD(SetFloat),
        RIG_METHOD(GetFloat), RIG_METHOD(SetFloatArray), RIG_METHOD(GetFloatArray),
        RIG_METHOD(SetVector), RIG_METHOD(GetVector), RIG_METHOD(SetVectorArray),
        RIG_METHOD(GetVectorArray), RIG_METHOD(SetMatrix), RIG_METHOD(GetMatrix),
        RIG_METHOD(SetMatrixArray), RIG_METHOD(GetMatrixArray),
        RIG_METHOD(SetMatrixPointerArray), RIG_METHOD(GetMatrixPointerArray),
        RIG_METHOD(SetMatrixTranspose), RIG_METHOD(GetMatrixTranspose),
        RIG_METHOD(SetMatrixTransposeArray), RIG_METHOD(GetMatrixTransposeArray),
        RIG_METHOD(SetMatrixTransposePointerArray), RIG_METHOD(GetMatrixTransposePointerArray),
        RIG_METHOD(SetString), RIG_METHOD(GetString), RIG_METHOD(SetTexture),
        RIG_METHOD(GetTexture), RIG_METHOD(GetPixelShader), RIG_METHOD(GetVertexShader),
        RIG_METHOD(SetArrayRange), RIG_METHOD(GetPool), RIG_METHOD(SetTechnique),
        RIG_METHOD(GetCurrentTechnique), RIG_METHOD(ValidateTechnique),
        RIG_METHOD(FindNextValidTechnique), RIG_METHOD(IsParameterUsed), RIG_METHOD(Begin),
        RIG_METHOD(BeginPass), RIG_METHOD(CommitChanges), RIG_METHOD(EndPass), RIG_METHOD(End),
        RIG_METHOD(GetDevice), RIG_METHOD(OnLostDevice), RIG_METHOD(OnResetDevice),
        RIG_METHOD(SetStateManager), RIG_METHOD(GetStateManager),
        RIG_METHOD(BeginParameterBlock), RIG_METHOD(EndParameterBlock),
        RIG_METHOD(ApplyParameterBlock), RIG_METHOD(DeleteParameterBlock),
        RIG_METHOD(CloneEffect), RIG_METHOD(SetRawValue)
    });
}

}  // namespace

std::vector<MethodInfo> InterfaceMethods(Api api)
{
    switch (api) {
    case Api::Direct3D: return Direct3DMethods();
    case Api::Device: return DeviceMethods();
    case Api::Texture: return TextureMethods();
    case Api::Surface: return SurfaceMethods();
    case Api::Sprite: return SpriteMethods();
    case Api::Font: return FontMethods();
    case Api::Effect: return EffectMethods();
    case Api::Function: break;
    }
    return {};
}

}  // namespace rig
