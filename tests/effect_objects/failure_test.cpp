// Texts that do not compile, and device calls that fail: a message where there is one,
// no effect, and nothing left behind on the device.
#include <ostream>
#include <string>

#include "tests/effect_objects/effect_device_test.h"
#include "tests/effect_objects/shader_watch.h"

namespace effect_test {

namespace {

std::string onePass(const char* shader)
{
    return std::string(
               "technique tech_main\n"
               "{\n"
               "    pass P0\n"
               "    {\n"
               "        PixelShader = asm {\n") +
           shader +
           "        };\n"
           "    }\n"
           "}\n";
}

struct BadText {
    const char* name;
    std::string text;
    const char* message;            // exactly, line and reason
    // Major version in the high byte and minor in the low one: 0x0101 is reported as 1 and 1, that
    // is ps.1.1.
    std::uint32_t devicePsVersion;  // 0: as the device says
};

// Found by GoogleTest through the parameter's namespace, so that a failing case is printed by
// name.
void PrintTo(const BadText& bad, std::ostream* out)
{
    *out << bad.name;
}

const BadText badTexts[] = {
    {"Syntax", "texture Tex0\ntechnique tech_main\n{\n    pass P0 { }\n}\n",
     "(2): error: expected ';' after the declaration of 'Tex0' but found 'technique'\n", 0},
    {"UnknownInstruction", onePass("            ps.1.1\n            foo r0, t0\n"),
     "(7): error: unknown instruction 'foo'\n", 0},
    {"UnknownRegister", onePass("            ps.1.1\n            mov r0, q0\n"),
     "(7): error: unknown register 'q0'\n", 0},
    {"VersionAboveTheDevices", onePass("            ps.1.4\n            mov r0, c0\n"),
     "(6): error: ps.1.4 is above the highest supported version ps.1.1\n", 0x0101},
};

class BadTextTest : public EffectDeviceTest, public ::testing::WithParamInterface<BadText> {};

TEST_P(BadTextTest, GivesAMessageAndNoEffect)
{
    const BadText& bad = GetParam();
    // Has to come before the effect is created, because the compiler compares the shader's version
    // with the one the device reports.
    if (bad.devicePsVersion != 0) reportPixelShaderVersion(bad.devicePsVersion >> 8, bad.devicePsVersion & 0xFF);
    ComRef<Effect> effect;
    ComRef<Buffer> errors;
    EXPECT_EQ(createEffect(device_, bad.text, effect.put(), errors.put()), D3DXERR_INVALIDDATA);
    EXPECT_FALSE(effect);
    ASSERT_TRUE(errors);
    const std::string message(static_cast<const char*>(errors->GetBufferPointer()));
    EXPECT_EQ(message, bad.message);
    EXPECT_EQ(errors->GetBufferSize(), message.size() + 1) << "with its terminating zero";
    // A bad text is turned down before the device is asked for any shader, even when only the
    // version is wrong.
    EXPECT_EQ(rig::CountCalls(rig::Api::Device, "CreatePixelShader"), 0);

    // The error buffer is optional: leaving it out changes neither the result nor the missing
    // effect.
    EXPECT_EQ(createEffect(device_, bad.text, effect.put(), nullptr), D3DXERR_INVALIDDATA) << "without a buffer";
    EXPECT_FALSE(effect);
}

INSTANTIATE_TEST_SUITE_P(Texts, BadTextTest, ::testing::ValuesIn(badTexts),
                         [](const auto& info) { return std::string(info.param.name); });

using DeviceFailureTest = EffectDeviceTest;

// Two shaders, so that a failure can strike after one has already been created and has to be
// cleaned up.
const std::string kTwoShaderPasses =
    "technique tech_main\n"
    "{\n"
    "    pass P0 { PixelShader = asm { ps.1.1\n mov r0, c0 }; }\n"
    "    pass P1 { PixelShader = asm { ps.1.1\n mov r0, c1 }; }\n"
    "}\n";

TEST_F(DeviceFailureTest, AFailingShaderCreationAnswersItsFailureAndLeavesNothing)
{
    // The number is both how many creations succeed first and how many shaders the watch should
    // see. With 0 the first call fails and nothing was created; with 1 the first shader is made,
    // the second call fails, and the first must be gone again.
    for (const int failing : {0, 1}) {
        SCOPED_TRACE(failing == 0 ? "the first shader fails" : "the second shader fails");
        const long deviceReferences = rig::ProxyReferences(device_);
        ShaderWatch watch;
        rig::Fail(rig::Api::Device, "CreatePixelShader", E_OUTOFMEMORY, {.skip = failing, .count = 1});
        ComRef<Effect> effect;
        ComRef<Buffer> errors;
        EXPECT_EQ(createEffect(device_, kTwoShaderPasses, effect.put(), errors.put()), E_OUTOFMEMORY);
        EXPECT_FALSE(effect);
        // The text is good, so a device failure brings its own result code and no message.
        EXPECT_FALSE(errors);
        EXPECT_EQ(watch.created(), static_cast<std::size_t>(failing));
        EXPECT_EQ(watch.alive(), 0u);
        EXPECT_EQ(rig::ProxyReferences(device_), deviceReferences);
        // Removes the injected failure, so that the next round starts with a device that works.
        rig::ClearRules();
    }
}

TEST_F(DeviceFailureTest, ReleaseDeletesTheShadersAndLetsGoOfTheDevice)
{
    // Counted before the effect exists, as the level to which its release must return.
    const long deviceReferences = rig::ProxyReferences(device_);
    ShaderWatch watch;
    ComRef<Effect> effect = compile(kTwoShaderPasses);
    ASSERT_TRUE(effect);
    EXPECT_EQ(watch.created(), 2u);
    EXPECT_EQ(watch.alive(), 2u);
    EXPECT_GT(rig::ProxyReferences(device_), deviceReferences) << "the effect holds the device";
    effect.reset();
    EXPECT_EQ(watch.alive(), 0u);
    EXPECT_EQ(rig::ProxyReferences(device_), deviceReferences);
}

TEST_F(DeviceFailureTest, MissingArgumentsAreInvalidCalls)
{
    const std::string text = "technique tech_main { pass P0 { } }";
    ComRef<Effect> effect;
    EXPECT_EQ(createEffect(nullptr, text, effect.put(), nullptr), D3DERR_INVALIDCALL);
    EXPECT_EQ(createEffect(device_, text, nullptr, nullptr), D3DERR_INVALIDCALL);
#if ZOV_D3D_VERSION == 9
    // The length is 4, so it is the null text that is refused and not an empty one.
    EXPECT_EQ(D3DXCreateEffect(device_, nullptr, 4, nullptr, nullptr, 0, nullptr, effect.put(), nullptr),
              D3DERR_INVALIDCALL);
#else
    EXPECT_EQ(D3DXCreateEffect(device_, nullptr, 4, effect.put(), nullptr), D3DERR_INVALIDCALL);
#endif
    EXPECT_FALSE(effect);
}

TEST_F(DeviceFailureTest, TheEffectWorksOnTheDeviceItWasGiven)
{
    const ComRef<Effect> effect = compile(kTwoShaderPasses);
    ASSERT_TRUE(effect);
    const std::vector<rig::Call> created = rig::Calls(rig::Api::Device, "CreatePixelShader");
    ASSERT_EQ(created.size(), 2u);
    // Each creation must have come through the test's own proxy; an effect working on the device
    // behind it would escape the record and the injected failures.
    for (const rig::Call& call : created) EXPECT_EQ(call.object, device_);
#if ZOV_D3D_VERSION == 9
    // Served through the rig, which hands out its proxy of our effect.
    EXPECT_TRUE(rig::IsProxy(effect.get()));
    EXPECT_EQ(rig::CountCalls(rig::Api::Function, "D3DXCreateEffect"), 1);
    IDirect3DDevice9* owner = nullptr;
    ASSERT_EQ(effect->GetDevice(&owner), D3D_OK);
    EXPECT_EQ(owner, device_);
    // GetDevice adds a reference for its caller, which has to be given back.
    owner->Release();
#endif
}

}  // namespace

}  // namespace effect_test
