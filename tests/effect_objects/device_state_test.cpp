// What a pass sets on the device, and what Begin saves and End puts back.
#include <array>
#include <vector>

#include "tests/effect_objects/effect_device_test.h"
#include "tests/effect_objects/platform_assembler.h"

namespace effect_test {

namespace {

// The pass writes just three things: texture stage 0, constant c1 and the pixel shader. Tex0 is
// declared without a value, so binding it puts null on stage 0. Stage 1 and c2 stay out of it,
// which lets the tests tell what a pass touches from what it leaves alone.
constexpr const char* kStateEffect =
    "texture Tex0;\n"
    "float4 Colour = {0.25, 0.5, 0.75, 1};\n"
    "technique tech_main\n"
    "{\n"
    "    pass P0\n"
    "    {\n"
    "        Texture[0] = <Tex0>;\n"
    "        PixelShaderConstant[1] = <Colour>;\n"
    "        PixelShader = asm {\n"
    "            ps.1.1\n"
    "            tex t0\n"
    "            mul r0, t0, c1\n"
    "        };\n"
    "    }\n"
    "}\n";

constexpr std::array<float, 4> kColour{0.25f, 0.5f, 0.75f, 1.0f};
// Placed in c1, which the pass overwrites; kOtherConstant goes in c2, which it does not. All three
// colours are sums of powers of two, so floats hold them exactly and comparing for equality is
// sound.
constexpr std::array<float, 4> kFoundConstant{0.5f, 0.5f, 0.5f, 0.5f};
constexpr std::array<float, 4> kOtherConstant{0.125f, 0.125f, 0.125f, 0.125f};

// Gives the device a known shader, textures and constants before each test, so that "unchanged",
// "set by the pass" and "restored" are three distinguishable results.
class DeviceStateTest : public EffectDeviceTest {
protected:
    void SetUp() override
    {
        EffectDeviceTest::SetUp();
        // A fatal failure in the base SetUp returns from that function only; without this check
        // the code below would run with no device.
        if (HasFatalFailure()) return;
        const std::vector<std::uint32_t> tokens = assembleWithPlatform("ps.1.1\nmov r0, v0\n");
        ASSERT_FALSE(tokens.empty());
        foundShader_ = createPixelShader(device_, tokens);
        ASSERT_NE(foundShader_, 0u);
        const std::uint32_t white = 0xFFFFFFFF;
        foundTexture_ = ComRef<Texture>::adopt(makeTexture(device_, 1, 1, {&white, 1}));
        ASSERT_TRUE(foundTexture_);
        setPixelShader(device_, foundShader_);
        setTexture(device_, 0, foundTexture_.get());
        setTexture(device_, 1, foundTexture_.get());
        setPixelShaderConstant(device_, 1, kFoundConstant);
        setPixelShaderConstant(device_, 2, kOtherConstant);
    }

    void TearDown() override
    {
        // The device is null when the base SetUp failed early. The shader and texture are taken
        // off the device before they are deleted and released.
        if (device_) {
            setPixelShader(device_, 0);
            setTexture(device_, 0, nullptr);
            setTexture(device_, 1, nullptr);
            deletePixelShader(device_, foundShader_);
        }
        // The texture goes before the base TearDown, which releases the device that made it.
        foundTexture_.reset();
        EffectDeviceTest::TearDown();
    }

    ShaderId foundShader_ = 0;
    ComRef<Texture> foundTexture_;
};

TEST_F(DeviceStateTest, APassSetsItsShaderItsConstantsAndTheTexturesOfItsParameters)
{
    const ComRef<Effect> effect = compile(kStateEffect);
    ASSERT_TRUE(effect);
    // The lambda runs after the pass is applied and before End, the one moment when the pass's own
    // state can be seen on the device.
    runPasses(effect.get(), 0, [&](UINT) {
        EXPECT_NE(currentPixelShader(device_), foundShader_);
        EXPECT_NE(currentPixelShader(device_), 0u);
        EXPECT_EQ(textureOn(device_, 0), nullptr) << "Tex0 has no texture";
        EXPECT_EQ(textureOn(device_, 1), foundTexture_.get()) << "a stage the pass does not bind";
        EXPECT_EQ(pixelShaderConstant(device_, 1), kColour);
        EXPECT_EQ(pixelShaderConstant(device_, 2), kOtherConstant);
    });
}

#if ZOV_D3D_VERSION == 9
TEST_F(DeviceStateTest, ATextureSetOnTheParameterIsBoundByThePass)
{
    const ComRef<Effect> effect = compile(kStateEffect);
    ASSERT_TRUE(effect);
    const std::uint32_t black = 0xFF000000;
    const ComRef<Texture> texture = ComRef<Texture>::adopt(makeTexture(device_, 1, 1, {&black, 1}));
    ASSERT_TRUE(texture);
    ASSERT_EQ(effect->SetTexture("Tex0", texture.get()), D3D_OK);
    runPasses(effect.get(), 0, [&](UINT) { EXPECT_EQ(textureOn(device_, 0), texture.get()); });
    // By now End has run, so stage 0 holds the fixture's texture again and not the one bound
    // through the parameter.
    EXPECT_EQ(textureOn(device_, 0), foundTexture_.get());
}
#endif

TEST_F(DeviceStateTest, EndPutsBackWhatBeginFound)
{
    const ComRef<Effect> effect = compile(kStateEffect);
    ASSERT_TRUE(effect);
    ASSERT_EQ(runPasses(effect.get(), 0, [](UINT) {}), D3D_OK);
    EXPECT_EQ(currentPixelShader(device_), foundShader_);
    EXPECT_EQ(textureOn(device_, 0), foundTexture_.get());
    EXPECT_EQ(textureOn(device_, 1), foundTexture_.get());
    EXPECT_EQ(pixelShaderConstant(device_, 1), kFoundConstant);
    EXPECT_EQ(pixelShaderConstant(device_, 2), kOtherConstant);
}

TEST_F(DeviceStateTest, WithoutSavingEndLeavesWhatThePassesSet)
{
    const ComRef<Effect> effect = compile(kStateEffect);
    ASSERT_TRUE(effect);
    // Noted inside the pass, to compare with what is still set after End.
    ShaderId passShader = 0;
    ASSERT_EQ(runPasses(effect.get(), D3DXFX_DONOTSAVESTATE, [&](UINT) { passShader = currentPixelShader(device_); }),
              D3D_OK);
    EXPECT_EQ(currentPixelShader(device_), passShader);
    EXPECT_EQ(textureOn(device_, 0), nullptr);
    EXPECT_EQ(pixelShaderConstant(device_, 1), kColour);
    setPixelShader(device_, foundShader_);  // before the effect and its shader go
}

}  // namespace

}  // namespace effect_test
