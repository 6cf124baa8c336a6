// Parameters by name: their values reach the constants they are bound to, and the
// setters and getters check names and types.
#include <array>
#include <functional>
#include <ostream>
#include <string>

#include "tests/effect_objects/effect_device_test.h"

namespace effect_test {

namespace {

// The one parameter "Value" bound to c0, which the shader writes out.
std::string constantEffect(const char* declaration)
{
    // The declaration must name its parameter Value, since the pass binds c0 by that name. The
    // shader only copies c0 to its output, so the drawn colour is the constant itself.
    return std::string(declaration) +
           "\ntechnique tech_main\n"
           "{\n"
           "    pass P0\n"
           "    {\n"
           "        PixelShaderConstant[0] = <Value>;\n"
           "        PixelShader = asm {\n"
           "            ps.1.1\n"
           "            mov r0, c0\n"
           "        };\n"
           "    }\n"
           "}\n";
}

struct ConstantCase {
    const char* name;
    const char* declaration;
    std::function<HRESULT(Effect*)> set;  // null: the default stands
    // Red, green and blue as 0xRRGGBB; alpha is masked off before the comparison.
    std::uint32_t expectedRgb;
};

void PrintTo(const ConstantCase& example, std::ostream* out)
{
    *out << example.name;
}

// Each component times 255 gives a byte: 0.2 is 51 (0x33), 0.4 is 102 (0x66), 0.6 is 153 (0x99)
// and 0.8 is 204 (0xCC). A single value fills only the first component, so 0.6 alone shows as
// 0x990000. Integers arrive as numbers and not as raw bits: 1 becomes 1.0, full red.
const ConstantCase constantCases[] = {
    {"Float4Default", "float4 Value = {0.2, 0.4, 0.6, 1};", nullptr, 0x336699},
    {"Float4Set", "float4 Value = {0.2, 0.4, 0.6, 1};",
     [](Effect* effect) { return setFloat4(effect, "Value", {1.0f, 0.8f, 0.0f, 1.0f}); }, 0xFFCC00},
    {"FloatDefault", "float Value = 0.6;", nullptr, 0x990000},
    {"FloatSet", "float Value = 0.6;", [](Effect* effect) { return effect->SetFloat("Value", 0.2f); }, 0x330000},
    {"IntSet", "int Value = 0;", [](Effect* effect) { return setInteger(effect, "Value", 1); }, 0xFF0000},
    {"DwordSet", "dword Value = 0;", [](Effect* effect) { return setInteger(effect, "Value", 1); }, 0xFF0000},
};

class ConstantTest : public EffectDeviceTest, public ::testing::WithParamInterface<ConstantCase> {};

TEST_P(ConstantTest, TheParameterReachesItsConstant)
{
    const ConstantCase& example = GetParam();
    const ComRef<Effect> effect = compile(constantEffect(example.declaration));
    ASSERT_TRUE(effect);
    // An empty function tests as false, which leaves the declared default in place.
    if (example.set) {
        ASSERT_EQ(example.set(effect.get()), D3D_OK);
    }
    // The frame starts out black, so the expected colour can only come from the quad drawn inside
    // the pass.
    const rig::Image image = frame([&] {
        EXPECT_EQ(runPasses(effect.get(), 0, [&](UINT) { drawQuad(device_, kWidth, kHeight); }), D3D_OK);
    });
    // Fatal, because frame answers an empty image when reading back fails, and the pixel lookup
    // below needs a real one.
    ASSERT_EQ(image.width, kWidth);
    EXPECT_EQ(image.At(kWidth / 2, kHeight / 2) & 0xFFFFFF, example.expectedRgb);
}

INSTANTIATE_TEST_SUITE_P(Parameters, ConstantTest, ::testing::ValuesIn(constantCases),
                         [](const auto& info) { return std::string(info.param.name); });

using ParameterTest = EffectDeviceTest;

// A setter changes the parameter and not the device. The new value reaches c0 only when the pass
// is applied again, by CommitChanges in Direct3D 9 and by a second Pass in Direct3D 8.
TEST_F(ParameterTest, AValueSetDuringAPassReachesTheDeviceWhenThePassIsAppliedAgain)
{
    const ComRef<Effect> effect = compile(constantEffect("float4 Value = {0.2, 0.4, 0.6, 1};"));
    ASSERT_TRUE(effect);
    UINT passes = 0;
    ASSERT_EQ(effect->Begin(&passes, 0), D3D_OK);
#if ZOV_D3D_VERSION == 9
    ASSERT_EQ(effect->BeginPass(0), D3D_OK);
    ASSERT_EQ(setFloat4(effect.get(), "Value", {0.5f, 0.25f, 0.125f, 1.0f}), D3D_OK);
    // Still the default, although the setter has already succeeded.
    EXPECT_EQ(pixelShaderConstant(device_, 0), (std::array<float, 4>{0.2f, 0.4f, 0.6f, 1.0f}));
    ASSERT_EQ(effect->CommitChanges(), D3D_OK);
    EXPECT_EQ(pixelShaderConstant(device_, 0), (std::array<float, 4>{0.5f, 0.25f, 0.125f, 1.0f}));
    EXPECT_EQ(effect->EndPass(), D3D_OK);
    EXPECT_EQ(effect->CommitChanges(), D3DERR_INVALIDCALL) << "outside a pass";
#else
    ASSERT_EQ(effect->Pass(0), D3D_OK);
    ASSERT_EQ(setFloat4(effect.get(), "Value", {0.5f, 0.25f, 0.125f, 1.0f}), D3D_OK);
    EXPECT_EQ(pixelShaderConstant(device_, 0), (std::array<float, 4>{0.2f, 0.4f, 0.6f, 1.0f}));
    // This interface is driven here by Pass alone, so applying the same pass again takes the place
    // of a commit.
    ASSERT_EQ(effect->Pass(0), D3D_OK);
    EXPECT_EQ(pixelShaderConstant(device_, 0), (std::array<float, 4>{0.5f, 0.25f, 0.125f, 1.0f}));
#endif
    EXPECT_EQ(effect->End(), D3D_OK);
}

// One parameter of each type, so that every setter and getter can be tried on the wrong ones. Only
// Width has a default.
constexpr const char* kDeclarations =
    "float Width = 0.5;\n"
    "float4 Colour;\n"
    "int Count;\n"
    "dword Mask;\n"
    "texture Tex;\n"
    "technique tech_main { pass P0 { } }\n";

struct GetFloatCase {
    const char* name;  // null: no name at all
    bool found;
};

// Names are case-sensitive and the type must be a float: "width" fails like a missing name, and an
// int is not converted. A null name is refused in the same way.
TEST_F(ParameterTest, GetFloatAnswersOnlyForADeclaredFloat)
{
    const ComRef<Effect> effect = compile(kDeclarations);
    ASSERT_TRUE(effect);
    const GetFloatCase cases[] = {
        {"Width", true}, {"Missing", false}, {"width", false}, {"Colour", false},
        {"Count", false}, {"Mask", false},   {"Tex", false},   {nullptr, false},
    };
    for (const GetFloatCase& example : cases) {
        // A value that no parameter holds, so that finding it again proves a failed call left the
        // output alone.
        float value = -1.0f;
        const HRESULT result = effect->GetFloat(example.name, &value);
        const char* shown = example.name ? example.name : "(null)";
        if (example.found) {
            EXPECT_EQ(result, D3D_OK) << shown;
            // 0.5 has an exact float form, so plain equality will do.
            EXPECT_EQ(value, 0.5f) << shown;
        } else {
            EXPECT_EQ(result, D3DERR_INVALIDCALL) << shown;
            EXPECT_EQ(value, -1.0f) << shown;
        }
    }
    ASSERT_EQ(effect->SetFloat("Width", 0.25f), D3D_OK);
    float value = 0;
    EXPECT_EQ(effect->GetFloat("Width", &value), D3D_OK);
    EXPECT_EQ(value, 0.25f);
}

struct SetterCase {
    const char* what;
    std::function<HRESULT(Effect*)> call;
    HRESULT expected;
};

TEST_F(ParameterTest, SettersCheckTheNameAndTheType)
{
    const ComRef<Effect> effect = compile(kDeclarations);
    ASSERT_TRUE(effect);
    // Neither family of setters converts between floats and integers: SetFloat refuses Count, and
    // the integer setter refuses Width. Within a family there is some room: four floats are
    // accepted for a single float, and an int and a dword share one setter. Technique names are
    // case-sensitive too, hence the refusal of "Tech_Main".
    const SetterCase cases[] = {
        {"SetFloat of a float", [](Effect* e) { return e->SetFloat("Width", 1.0f); }, D3D_OK},
        {"SetFloat of a float4", [](Effect* e) { return e->SetFloat("Colour", 1.0f); }, D3DERR_INVALIDCALL},
        {"SetFloat of an int", [](Effect* e) { return e->SetFloat("Count", 1.0f); }, D3DERR_INVALIDCALL},
        {"SetFloat of a texture", [](Effect* e) { return e->SetFloat("Tex", 1.0f); }, D3DERR_INVALIDCALL},
        {"SetFloat of no parameter", [](Effect* e) { return e->SetFloat("Missing", 1.0f); }, D3DERR_INVALIDCALL},
        {"four floats of a float4", [](Effect* e) { return setFloat4(e, "Colour", {1, 1, 1, 1}); }, D3D_OK},
        {"four floats of a float", [](Effect* e) { return setFloat4(e, "Width", {1, 1, 1, 1}); }, D3D_OK},
        {"four floats of an int", [](Effect* e) { return setFloat4(e, "Count", {1, 1, 1, 1}); },
         D3DERR_INVALIDCALL},
        {"integer of an int", [](Effect* e) { return setInteger(e, "Count", 3); }, D3D_OK},
        {"integer of a dword", [](Effect* e) { return setInteger(e, "Mask", 3); }, D3D_OK},
        {"integer of a float", [](Effect* e) { return setInteger(e, "Width", 3); }, D3DERR_INVALIDCALL},
        {"integer of a texture", [](Effect* e) { return setInteger(e, "Tex", 3); }, D3DERR_INVALIDCALL},
        {"integer of no name", [](Effect* e) { return setInteger(e, nullptr, 3); }, D3DERR_INVALIDCALL},
#if ZOV_D3D_VERSION == 9
        {"SetTexture of a texture", [](Effect* e) { return e->SetTexture("Tex", nullptr); }, D3D_OK},
        {"SetTexture of a float", [](Effect* e) { return e->SetTexture("Width", nullptr); }, D3DERR_INVALIDCALL},
#endif
        {"SetTechnique of the technique", [](Effect* e) { return e->SetTechnique("tech_main"); }, D3D_OK},
        {"SetTechnique of no technique", [](Effect* e) { return e->SetTechnique("Tech_Main"); },
         D3DERR_INVALIDCALL},
        {"SetTechnique of no name", [](Effect* e) { return e->SetTechnique(nullptr); }, D3DERR_INVALIDCALL},
    };
    // All cases run on one effect, one after another. Only the result codes are checked, so values
    // stored by earlier cases do not matter.
    for (const SetterCase& example : cases) EXPECT_EQ(example.call(effect.get()), example.expected) << example.what;
}

// Walks through the allowed order of calls: choose a technique, Begin, passes, End. A call out of
// turn is refused and leaves the effect usable, which the successful calls after each refusal
// show.
TEST_F(ParameterTest, BeginCountsThePassesOfTheSelectedTechnique)
{
    const ComRef<Effect> effect = compile(
        "technique first { pass A { } }\n"
        "technique second { pass A { } pass B { } }\n");
    ASSERT_TRUE(effect);
    UINT passes = 0;
    ASSERT_EQ(effect->Begin(&passes, 0), D3D_OK);
    EXPECT_EQ(passes, 1u) << "the first technique until another is selected";
    EXPECT_EQ(effect->Begin(&passes, 0), D3DERR_INVALIDCALL) << "begun twice";
    // The technique is fixed between Begin and End; the same call succeeds once End has run.
    EXPECT_EQ(effect->SetTechnique("second"), D3DERR_INVALIDCALL) << "while begun";
    EXPECT_EQ(effect->End(), D3D_OK);
    EXPECT_EQ(effect->End(), D3DERR_INVALIDCALL) << "not begun";

    ASSERT_EQ(effect->SetTechnique("second"), D3D_OK);
    ASSERT_EQ(effect->Begin(&passes, 0), D3D_OK);
    EXPECT_EQ(passes, 2u);
#if ZOV_D3D_VERSION == 9
    // Passes count from 0, so with two of them index 2 is the first one out of range.
    EXPECT_EQ(effect->BeginPass(2), D3DERR_INVALIDCALL);
    EXPECT_EQ(effect->EndPass(), D3DERR_INVALIDCALL) << "no pass begun";
    EXPECT_EQ(effect->BeginPass(1), D3D_OK);
    // Passes do not nest: the one begun has to end before another begins.
    EXPECT_EQ(effect->BeginPass(0), D3DERR_INVALIDCALL) << "inside a pass";
    EXPECT_EQ(effect->EndPass(), D3D_OK);
#else
    EXPECT_EQ(effect->Pass(2), D3DERR_INVALIDCALL);
    EXPECT_EQ(effect->Pass(1), D3D_OK);
    // Direct3D 8 has no call to end a pass, so one may follow another directly and in any order.
    EXPECT_EQ(effect->Pass(0), D3D_OK);
#endif
    EXPECT_EQ(effect->End(), D3D_OK);
}

}  // namespace

}  // namespace effect_test
