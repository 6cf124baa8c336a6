/*
 * Builds a fresh windowed device for each test and takes it down again, with the program's
 * Direct3D and D3DX imports routed through the rig. SetUp must interpose before it creates the
 * Direct3D object, since the device is only a recording proxy if it was made through the patched
 * imports. The other methods rely on that device_: compile makes effects on it, and frame draws on
 * it and reads the picture back.
 */
#include "tests/effect_objects/effect_device_test.h"

namespace effect_test {

namespace {

Direct3D* createDirect3D()
{
#if ZOV_D3D_VERSION == 9
    return Direct3DCreate9(D3D_SDK_VERSION);
#else
    return Direct3DCreate8(D3D_SDK_VERSION);
#endif
}

}  // namespace

void EffectDeviceTest::SetUp()
{
    // Static, so the imports are patched once per process and later tests check the same count.
    static const int patched =
        rig::InterposeModule(GetModuleHandleA(nullptr), rig::kDirect3DImports | rig::kD3DXImports);
    ASSERT_GT(patched, 0);
    rig::Reset();
#if ZOV_D3D_VERSION == 9
    ASSERT_TRUE(rig::RunningOnWine()) << "this Wine's own D3DXCreateEffect compiles no text";
    rig::EnableWineCorrections(true);
#endif
    direct3D_ = createDirect3D();
    ASSERT_NE(direct3D_, nullptr);
    D3DDISPLAYMODE mode{};
    ASSERT_EQ(direct3D_->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &mode), D3D_OK);
    D3DPRESENT_PARAMETERS parameters{};
    parameters.BackBufferWidth = kWidth;
    parameters.BackBufferHeight = kHeight;
    parameters.BackBufferFormat = mode.Format;
    parameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
    parameters.hDeviceWindow = window_.handle();
    parameters.Windowed = TRUE;
    ASSERT_EQ(direct3D_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, window_.handle(),
                                      D3DCREATE_SOFTWARE_VERTEXPROCESSING, &parameters, &device_),
              D3D_OK);
    ASSERT_TRUE(rig::IsProxy(device_));
    // Drops the calls made while creating the device, so that a test counts only its own.
    rig::ClearRecord();
}

void EffectDeviceTest::TearDown()
{
    rig::ClearRules();
    if (device_) device_->Release();
    if (direct3D_) direct3D_->Release();
}

ComRef<Effect> EffectDeviceTest::compile(std::string_view text)
{
    ComRef<Effect> effect;
    ComRef<Buffer> errors;
    const HRESULT result = createEffect(device_, text, effect.put(), errors.put());
    EXPECT_EQ(result, D3D_OK) << (errors ? static_cast<const char*>(errors->GetBufferPointer()) : "");
    EXPECT_FALSE(errors);
    return effect;
}

rig::Image EffectDeviceTest::frame(const std::function<void()>& drawing, D3DCOLOR background)
{
    device_->Clear(0, nullptr, D3DCLEAR_TARGET, background, 1.0f, 0);
    device_->BeginScene();
    setQuadStates(device_);
    drawing();
    device_->EndScene();
    const std::optional<rig::Image> image = rig::ReadBackBuffer(device_);
    EXPECT_TRUE(image.has_value());
    // A failed read gives an empty image, so callers check its size before reading pixels.
    return image.value_or(rig::Image{});
}

}  // namespace effect_test
