// Effect records on a screen: compiling and attaching, detaching from any screen,
// checking a text for the host, pushing a parameter, the built-in effects, the images
// of a record on texture stages and the pixel size.
#include <bit>
#include <cstring>
#include <string>
#include <string_view>

#include "driver/screen/builtin_effect_texts.h"
#include "driver/screen/effect_parameters.h"
#include "tests/drawing/drawing_test_support.h"
#include "tests/drawing/effect_texts.h"

namespace drawing_test {
namespace {

std::string Joined(std::initializer_list<const char*> lines)
{
    std::string text;
    for (const char* line : lines) {
        // The pointer comparison lets an empty first line count: an empty line followed by "a"
        // gives a newline and then a, where checking for an empty text alone would drop the
        // newline.
        if (!text.empty() || line != *lines.begin()) text += '\n';
        text += line;
    }
    return text;
}

TEST(BuiltinEffectTexts, ByteForByte)
{
    // Tabs and spaces are part of the expected bytes, and the empty first entry stands for the
    // newline the text starts with.
    const std::string grayscale = Joined({"", "texture Tex0;", "technique tech_main", "{", "    pass P0", "    {",
                                          "\t\tTexture[0] = <Tex0>;", "        PixelShader = asm {", "\t\t  ps.1.0",
                                          "\t\t  def c0,0.299f,0.587f,0.114f,0", "\t\t  tex t0",
                                          "\t\t  dp3 r0.rgb,c0,t0", "\t\t  mov r0.a,t0.a", "\t\t};", "    }", "}"});
    // The space after the shader's closing brace and semicolon belongs to the text; trimming it
    // would break the count of 195.
    const std::string invert = Joined({"", "texture Tex0;", "technique tech_main", "{", "    pass P0", "    {",
                                       "\t\tTexture[0] = <Tex0>;", "        PixelShader = asm {", "\t\t  ps.1.0",
                                       "\t\t  def c0,1,1,1,0", "\t\t  tex t0", "\t\t  sub r0,c0,t0",
                                       "\t\t  mov r0.a,t0.a", "\t\t}; ", "    }", "}"});
    EXPECT_EQ(builtin_effects::kGrayscaleText.size(), 213u);
    EXPECT_EQ(builtin_effects::kInvertText.size(), 195u);
    EXPECT_EQ(builtin_effects::kGrayscaleText, grayscale);
    EXPECT_EQ(builtin_effects::kInvertText, invert);
    EXPECT_EQ(builtin_effects::kGrayscaleText.front(), '\n');
    EXPECT_EQ(builtin_effects::kInvertText.back(), '}');
}

TEST(EffectParameterValues, ColoursByteZeroFirst)
{
    // The bytes from the lowest up are 00, 80, FF and 00; each is divided by 255, so 0x80 becomes
    // 128 / 255 = 0.5019608.
    EXPECT_EQ(ColourComponents(0xFF8000), (std::array<float, 4>{0.0f, 0.5019608f, 1.0f, 0.0f}));
    EXPECT_EQ(ColourComponents(0xFFFFFFFF), (std::array<float, 4>{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(ColourComponents(0x01000000)[3], 1.0f / 255.0f);
}

class Effects : public DrawingTest {
protected:
    // The rig hands out arguments as 32-bit words, so this works where pointers have 32 bits and
    // as long as the text still exists.
    static const char* TextArg(std::uint32_t word) { return reinterpret_cast<const char*>(word); }

    // Effects made through the interposed compiler (Direct3D 9), or pixel shaders made
    // for one-pass texts (Direct3D 8, whose compiler is linked in).
    static int Compilations(rig::Mark mark)
    {
        if (kDirect3D8) return rig::CountCalls(rig::Api::Device, "CreatePixelShader", mark);
        return rig::CountCalls(rig::Api::Function, "D3DXCreateEffect", mark);
    }

    static int LiveEffects()
    {
        int live = 0;
        // The list can hold objects that are already released, so a reference count above zero is
        // what marks a live one.
        for (const rig::Tracked& object : rig::TrackedObjects())
            if (object.api == rig::Api::Effect && object.references > 0) ++live;
        return live;
    }
};

TEST_F(Effects, BuiltinEffectsCompileOnceOnTheDevice)
{
    const rig::Mark mark = rig::Now();
    api::Effect* grayscale = screen->GetGrayscaleEffect();
    ASSERT_NE(grayscale, nullptr);
    // The second call must hand back the cached effect: four calls in this test, two compilations.
    EXPECT_EQ(screen->GetGrayscaleEffect(), grayscale);
    api::Effect* invert = screen->GetInvertEffect();
    ASSERT_NE(invert, nullptr);
    EXPECT_EQ(screen->GetInvertEffect(), invert);
    EXPECT_NE(invert, grayscale);
    EXPECT_EQ(Compilations(mark), 2);
    if (!kDirect3D8) {
        // Creations appear in call order, grayscale first. Argument 1 is the source and 2 its
        // length, which leaves out any terminator, hence the view of explicit length below.
        const rig::ArgLists creations = rig::CallArgs(rig::Api::Function, "D3DXCreateEffect", mark);
        ASSERT_EQ(creations.size(), 2u);
        EXPECT_EQ(creations[0][2], 213u);
        EXPECT_EQ(creations[1][2], 195u);
        EXPECT_EQ(std::string_view(TextArg(creations[0][1]), 213), builtin_effects::kGrayscaleText);
        const rig::ArgLists techniques = rig::CallArgs(rig::Api::Effect, "SetTechnique", mark);
        ASSERT_EQ(techniques.size(), 2u);
        EXPECT_STREQ(TextArg(techniques[0][0]), "tech_main");
    }
}

TEST_F(Effects, BuiltinEffectsWithoutDeviceTryAgain)
{
    ScreenSurface* bare = NewScreen();
    ASSERT_NE(bare, nullptr);
    const rig::Mark mark = rig::Now();
    // A failed compile is not remembered: the second call tries again, so the three calls here
    // reach D3DXCreateEffect three times, though there is no device.
    EXPECT_EQ(bare->GetGrayscaleEffect(), nullptr);
    EXPECT_EQ(bare->GetGrayscaleEffect(), nullptr);
    EXPECT_EQ(bare->GetInvertEffect(), nullptr);
    if (!kDirect3D8) {
        EXPECT_EQ(rig::CountCalls(rig::Api::Function, "D3DXCreateEffect", mark), 3);
    }
}

TEST_F(Effects, CompilingSetsTheTechniqueAndEveryParameter)
{
    EffectRecord* record = NewRecord(kParameterEffect);
    // A parameter's value is one 32-bit word, read by its type: here 1 takes the bits of a float,
    // 2 a packed colour and 7 an integer, while 3 is an image.
    ZovsAddEffectParameter(record, "fAmount", 1, std::bit_cast<std::uint32_t>(0.25f), nullptr);
    ZovsAddEffectParameter(record, "cTint", 2, 0xFF8000, nullptr);
    ZovsAddEffectParameter(record, "image", 3, 0, nullptr);
    ZovsAddEffectParameter(record, "iUnused", 7, 42, nullptr);
    record->SetFlags(0x40);
    const rig::Mark mark = rig::Now();
    screen->AttachEffect(record);
    ASSERT_NE(record->compiled, nullptr);
    auto* effect = static_cast<api::Effect*>(record->compiled);
    // No pixel-size parameter: the host's bits stay as they were.
    EXPECT_EQ(record->GetFlags(), 0x40u);
    {
        rig::QuietScope quiet;
        float amount = 0;
        ASSERT_EQ(effect->GetFloat("fAmount", &amount), D3D_OK);
        EXPECT_EQ(amount, 0.25f);
    }
    if (!kDirect3D8) {
        std::vector<std::string> calls;
        // A null method name matches every method, so the prefix keeps the setters alone.
        for (const rig::Call& call : rig::Calls(rig::Api::Effect, nullptr, mark))
            if (std::string_view(call.method).starts_with("Set"))
                calls.push_back(std::string(call.method) + " " + TextArg(call.args[0]));
        // The technique comes first, then the parameters in the order they were added. The image
        // has no setter call, since images are bound to texture stages by BindEffectImages.
        EXPECT_EQ(calls, (std::vector<std::string>{"SetTechnique tech_main", "SetFloat fAmount",
                                                   "SetFloatArray cTint", "SetInt iUnused"}));
        const rig::ArgLists arrays = rig::CallArgs(rig::Api::Effect, "SetFloatArray", mark);
        ASSERT_EQ(arrays.size(), 1u);
        EXPECT_EQ(arrays[0][2], 4u);
        const rig::ArgLists ints = rig::CallArgs(rig::Api::Effect, "SetInt", mark);
        ASSERT_EQ(ints.size(), 1u);
        EXPECT_EQ(ints[0][1], 42u);
    }
}

TEST_F(Effects, ColourParametersAsFourFloats)
{
    if (kDirect3D8) GTEST_SKIP() << "our Direct3D 8 effect has no vector getter; the pixels show it";
    std::array<float, 4> set{};
    // The recorded argument is only a pointer to the floats, so they are copied while the call
    // runs, and CallReal still sets the parameter. The lambda refers to a local, which is why the
    // rule must not act after the test body ends.
    rig::Override(rig::Api::Effect, "SetFloatArray", [&set](rig::Invocation& call) {
        std::memcpy(set.data(), call.arg<const float*>(1), sizeof set);
        return call.CallReal();
    });
    EffectRecord* record = NewRecord(kParameterEffect);
    ZovsAddEffectParameter(record, "cTint", 2, 0xFF8000, nullptr);
    screen->AttachEffect(record);
    ASSERT_NE(record->compiled, nullptr);
    EXPECT_EQ(set, (std::array<float, 4>{0.0f, 0.5019608f, 1.0f, 0.0f}));
}

TEST_F(Effects, EitherPixelSizeParameterSetsTheFlag)
{
    const struct {
        const char* text;
        bool flag;
    } cases[] = {{kPixelHeightEffect, true}, {kPixelSizeEffect, true}, {kCopyEffect, false}};
    for (const auto& c : cases) {
        EffectRecord* record = NewRecord(c.text);
        // The flag set beforehand shows that compiling adds its own bit and leaves the host's.
        record->SetFlags(kEffectFlagImages);
        screen->AttachEffect(record);
        ASSERT_NE(record->compiled, nullptr);
        EXPECT_EQ(record->GetFlags(), kEffectFlagImages | (c.flag ? kEffectFlagPixelSize : 0u));
    }
}

TEST_F(Effects, AttachingTwiceCompilesOnce)
{
    EffectRecord* record = NewRecord(kCopyEffect);
    const rig::Mark mark = rig::Now();
    screen->AttachEffect(record);
    void* compiled = record->compiled;
    ASSERT_NE(compiled, nullptr);
    // With an effect already compiled, attaching changes nothing: no new compile and no second
    // list entry.
    screen->AttachEffect(record);
    EXPECT_EQ(record->compiled, compiled);
    EXPECT_EQ(record->owner, screen);
    EXPECT_EQ(screen->effects.Count(), 1);
    EXPECT_EQ(Compilations(mark), 1);
}

TEST_F(Effects, NothingToAttach)
{
    // Four ways to fail: a null record, no text, a text the compiler rejects, and a screen that
    // has no device because it has no window. Each must leave neither effect nor owner nor list
    // entry.
    EffectRecord* noText = NewRecord(nullptr);
    EffectRecord* bad = NewRecord(kBadEffect);
    ScreenSurface* bare = NewScreen();
    EffectRecord* good = NewRecord(kCopyEffect);
    screen->AttachEffect(nullptr);
    screen->AttachEffect(noText);
    screen->AttachEffect(bad);
    bare->AttachEffect(good);
    for (EffectRecord* record : {noText, bad, good}) {
        EXPECT_EQ(record->compiled, nullptr);
        EXPECT_EQ(record->owner, nullptr);
    }
    EXPECT_EQ(screen->effects.Count(), 0);
    EXPECT_EQ(bare->effects.Count(), 0);
    EXPECT_EQ(ScreenSurface::CompileEffect(nullptr, good), nullptr);
}

TEST_F(Effects, AListThatCannotGrowLeavesTheRecordUnlisted)
{
    EffectRecord* record = NewRecord(kCopyEffect);
    // Makes the growth of the screen's list fail. AttachEffect keeps the compiled effect and the
    // owner all the same, so only the list entry is missing.
    ZovsFailCalls(kFaultGrowPointerArray, 0, 1);
    screen->AttachEffect(record);
    EXPECT_NE(record->compiled, nullptr);
    EXPECT_EQ(record->owner, screen);
    EXPECT_EQ(screen->effects.Count(), 0);
}

// Detached on another screen, the record loses its effect but stays listed where it was
// attached; attached there again it is listed twice, and the release of that screen's
// device resources detaches it through every entry without reading past the list.
TEST_F(Effects, DetachedFromAnotherScreenAndListedTwice)
{
    rig::Window otherWindow{64, 48};
    ScreenSurface* other = AttachedScreen(otherWindow);
    ASSERT_NE(other, nullptr);
    EffectRecord* record = NewRecord(kCopyEffect);
    EffectRecord* neighbour = NewRecord(kCopyEffect);
    screen->AttachEffect(record);
    screen->AttachEffect(neighbour);
    ASSERT_NE(record->compiled, nullptr);

    // Detaching clears the effect and the owner on the record itself, whichever screen is asked,
    // but the entry on the first screen stays.
    other->DetachEffect(record);
    EXPECT_EQ(record->compiled, nullptr);
    EXPECT_EQ(record->owner, nullptr);
    EXPECT_EQ(screen->effects.Count(), 2);
    EXPECT_EQ(other->effects.Count(), 0);

    // With compiled null again the record is compiled anew and appended, although its old entry is
    // still there: the count goes from 2 to 3, with the neighbour in between.
    screen->AttachEffect(record);
    ASSERT_NE(record->compiled, nullptr);
    ASSERT_EQ(screen->effects.Count(), 3);
    EXPECT_EQ(*screen->effects.Cell(0), record);
    EXPECT_EQ(*screen->effects.Cell(2), record);

    // The record turns up twice in this walk while its effect may be released only once.
    screen->ReleaseDeviceResources();
    EXPECT_EQ(record->compiled, nullptr);
    EXPECT_EQ(record->owner, nullptr);
    EXPECT_EQ(neighbour->compiled, nullptr);
    EXPECT_EQ(screen->effects.Count(), 0);
    // Every compiled effect was released once, none twice.
    EXPECT_EQ(LiveEffects(), 0);
    for (const rig::Tracked& object : rig::TrackedObjects()) EXPECT_FALSE(object.overReleased);
    // The sprite goes with the device resources; the next reset makes it again.
    EXPECT_EQ(screen->ResetDevice(), 1);
}

TEST_F(Effects, DetachingAnUnlistedRecordStillReleasesItsEffect)
{
    EffectRecord* record = NewRecord(kCopyEffect);
    ZovsFailCalls(kFaultGrowPointerArray, 0, 1);
    screen->AttachEffect(record);
    ASSERT_NE(record->compiled, nullptr);
    // The effect is released through the record, whether or not the list holds an entry; otherwise
    // it would leak here.
    screen->DetachEffect(record);
    EXPECT_EQ(record->compiled, nullptr);
    EXPECT_EQ(record->owner, nullptr);
    EXPECT_EQ(LiveEffects(), 0);
}

TEST_F(Effects, SetEffectParameterWithinTheRecordOnly)
{
    EffectRecord* record = NewRecord(kParameterEffect);
    ZovsAddEffectParameter(record, "fAmount", 1, std::bit_cast<std::uint32_t>(0.25f), nullptr);
    ZovsAddEffectParameter(record, "image", 3, 0, nullptr);
    EffectRecord* detached = NewRecord(kParameterEffect);
    ZovsAddEffectParameter(detached, "fAmount", 1, 0, nullptr);
    screen->AttachEffect(record);
    ASSERT_NE(record->compiled, nullptr);
    auto* effect = static_cast<api::Effect*>(record->compiled);

    const rig::Mark mark = rig::Now();
    // Two parameters make 0 and 1 the valid indices. Index 2 is one past the end, and a record
    // without a compiled effect is refused even for index 0.
    EXPECT_EQ(screen->SetEffectParameter(record, 2), D3DERR_INVALIDCALL);
    EXPECT_EQ(screen->SetEffectParameter(record, -1), D3DERR_INVALIDCALL);
    EXPECT_EQ(screen->SetEffectParameter(nullptr, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(screen->SetEffectParameter(detached, 0), D3DERR_INVALIDCALL);
    // An image parameter succeeds without touching the effect, which is why the count of effect
    // calls stays at zero.
    EXPECT_EQ(screen->SetEffectParameter(record, 1), D3D_OK);
    if (!kDirect3D8) {
        EXPECT_EQ(rig::CountCalls(rig::Api::Effect, nullptr, mark), 0);
    }

    // Any screen sets the record's own effect.
    ScreenSurface* bare = NewScreen();
    // The value is read from the record at the time of the call, so a direct write followed by
    // SetEffectParameter is enough, even on a screen without a device.
    record->parameters[0].value = std::bit_cast<std::uint32_t>(0.75f);
    EXPECT_EQ(bare->SetEffectParameter(record, 0), D3D_OK);
    rig::QuietScope quiet;
    float amount = 0;
    ASSERT_EQ(effect->GetFloat("fAmount", &amount), D3D_OK);
    EXPECT_EQ(amount, 0.75f);
}

class TestCompile : public Effects {
protected:
    struct Result {
        int answer;
        std::string bytes;
    };

    // The buffer starts as `size` + 2 bytes of 'x'; the answer and what is in it after.
    Result Check(ScreenSurface* on, EffectRecord* record, int size)
    {
        // The two extra bytes lie past the size told to the driver and show a write beyond it.
        std::string buffer(static_cast<std::size_t>(size) + 2, 'x');
        const int answer = on->TestCompileEffect(record, buffer.data(), size);
        return {answer, buffer};
    }

    static std::string Padded(std::string_view text, int size)
    {
        // Builds what strncpy leaves: the text cut or filled with zeros to size, then the two
        // untouched bytes. With size 5, "No .FX data" becomes "No .F" and "xx", without a
        // terminator.
        std::string bytes(text.substr(0, static_cast<std::size_t>(size)));
        bytes.resize(static_cast<std::size_t>(size), '\0');
        return bytes + "xx";
    }
};

TEST_F(TestCompile, FixedTexts)
{
    EffectRecord* noText = NewRecord(nullptr);
    EffectRecord* good = NewRecord(kCopyEffect);
    ScreenSurface* bare = NewScreen();
    // The twelve-byte case fits the text exactly and leaves no room for a terminator. The missing
    // text is checked before the missing device, so the case with neither reports the text.
    const struct {
        const char* name;
        ScreenSurface* on;
        EffectRecord* record;
        int size;
        std::string expected;
    } cases[] = {
        {"no text", screen, noText, 32, Padded("No .FX data\n", 32)},
        {"no text, short buffer", screen, noText, 5, Padded("No .FX data\n", 5)},
        {"no text, exact buffer", screen, noText, 12, Padded("No .FX data\n", 12)},
        {"no device", bare, good, 20, Padded("No D3D device\n", 20)},
        {"no device, no text", bare, noText, 20, Padded("No .FX data\n", 20)},
        {"no room at all", screen, noText, 0, "xx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result result = Check(c.on, c.record, c.size);
        EXPECT_EQ(result.answer, 0);
        EXPECT_EQ(result.bytes, c.expected);
    }
    EXPECT_EQ(screen->TestCompileEffect(noText, nullptr, 32), 0);
    EXPECT_EQ(bare->TestCompileEffect(good, nullptr, 32), 0);
}

TEST_F(TestCompile, AGoodTextClearsTheFirstByteAndKeepsNothing)
{
    EffectRecord* good = NewRecord(kCopyEffect);
    good->SetFlags(0x40);
    const Result result = Check(screen, good, 8);
    EXPECT_EQ(result.answer, 1);
    // Of the ten bytes only the first changes: success writes an empty string and does no padding.
    EXPECT_EQ(result.bytes, std::string(1, '\0') + std::string(9, 'x'));
    EXPECT_EQ(screen->TestCompileEffect(good, nullptr, 8), 1);
    // The trial effect is released again, and the record is left as if it had not been compiled.
    EXPECT_EQ(good->compiled, nullptr);
    EXPECT_EQ(good->owner, nullptr);
    EXPECT_EQ(good->GetFlags(), 0x40u);
    EXPECT_EQ(screen->effects.Count(), 0);
    EXPECT_EQ(LiveEffects(), 0);
}

TEST_F(TestCompile, WithoutCompilerMessages)
{
    EffectRecord* good = NewRecord(kCopyEffect);
    // The device refuses the shader: the compiler fails without a message.
    rig::Fail(rig::Api::Device, "CreatePixelShader", E_OUTOFMEMORY);
    const Result result = Check(screen, good, 8);
    EXPECT_EQ(result.answer, 0);
    // Eight characters of the fallback text fit, and no terminator follows. The failure rule stays
    // in force for the two later compiles as well.
    EXPECT_EQ(result.bytes, "Cannot cxx");
    EXPECT_EQ(Check(screen, good, 40).bytes, Padded("Cannot compile effect", 40));
    EXPECT_EQ(screen->TestCompileEffect(good, nullptr, 8), 0);
    EXPECT_EQ(LiveEffects(), 0);
}

TEST_F(TestCompile, TheCompilersMessages)
{
    EffectRecord* bad = NewRecord(kBadEffect);
    const Result result = Check(screen, bad, 200);
    EXPECT_EQ(result.answer, 0);
    // Cuts the buffer at its first zero; this needs a message shorter than 200 characters.
    const std::string message = result.bytes.substr(0, std::strlen(result.bytes.c_str()));
    EXPECT_FALSE(message.empty());
    EXPECT_NE(message, "Cannot compile effect");
    // strncpy: zeros up to the caller's size, and not one byte further.
    EXPECT_EQ(result.bytes.substr(message.size()), std::string(200 - message.size(), '\0') + "xx");
    const Result cut = Check(screen, bad, 4);
    EXPECT_EQ(cut.bytes, message.substr(0, 4) + "xx");
    EXPECT_EQ(bad->compiled, nullptr);
    EXPECT_EQ(LiveEffects(), 0);
}

class EffectImages : public Effects {};

// Stage 0, skip stage 2: the images go to stages 1, 3 and 4; an image parameter without
// image uses its stage up, an image of another kind unbinds its stage.
TEST_F(EffectImages, StagesAfterTheGivenOnePassingOverTheSkippedOne)
{
    api::Texture* texture = MakeTexture(4, 4, Uniform(0xFF00FF00));
    // This is not a texture surface, so it offers no texture to bind. It is not in the fixture's
    // vectors, hence the Destroy at the end of the test.
    SurfaceImpl* memory = ZovsCreateMemorySurface(4, 4, 32, 0);
    EffectRecord* record = NewRecord(kCopyEffect);
    ZovsAddEffectParameter(record, "first", 3, 0, MakeTextureSurface(texture));
    ZovsAddEffectParameter(record, "amount", 1, 0, nullptr);
    ZovsAddEffectParameter(record, "none", 3, 0, nullptr);
    ZovsAddEffectParameter(record, "memory", 3, 0, memory);
    const rig::Mark mark = rig::Now();
    // From stage 0 the first image takes 1 and the float takes none. The empty image would take 2,
    // which is skipped, so it uses up 3 with no call. The memory surface takes 4 and sets it to
    // null. The answer is the last stage used.
    EXPECT_EQ(screen->BindEffectImages(record, 0, 2), 4);
    EXPECT_EQ(StageBindings(mark), (std::vector<std::pair<int, bool>>{{1, false}, {4, true}}));
    const rig::ArgLists bindings = rig::CallArgs(rig::Api::Device, "SetTexture", mark);
    ASSERT_EQ(bindings.size(), 2u);
    EXPECT_EQ(reinterpret_cast<void*>(bindings[0][1]), texture);

    EffectRecord* none = NewRecord(kCopyEffect);
    ZovsAddEffectParameter(none, "amount", 1, 0, nullptr);
    EXPECT_EQ(screen->BindEffectImages(none, 0, 1), 0);
    // Three images after stage 5 take 6, 7 and 8; the skipped stage 0 is never met. A record
    // without images, as above, answers with the given stage itself.
    EXPECT_EQ(screen->BindEffectImages(record, 5, 0), 8);
    memory->Destroy();
}

TEST_F(EffectImages, PixelSizeNeedsAnEffectAndASize)
{
    EffectRecord* record = NewRecord(kPixelSizeEffect);
    ScreenSurface::SetEffectPixelSize(record, 16, 8);
    screen->AttachEffect(record);
    ASSERT_NE(record->compiled, nullptr);
    auto* effect = static_cast<api::Effect*>(record->compiled);
    const auto pixelSize = [effect] {
        rig::QuietScope quiet;
        // Starting from -1 keeps a getter that writes nothing from passing for a size of zero.
        float width = -1, height = -1;
        effect->GetFloat("fPixelWidth", &width);
        effect->GetFloat("fPixelHeight", &height);
        return std::pair{width, height};
    };
    // What the effect holds before any size is accepted: the call made ahead of AttachEffect had
    // no effect to set.
    const auto unset = pixelSize();
    // A zero in either dimension drops the whole call, as the values are reciprocals.
    ScreenSurface::SetEffectPixelSize(record, 0, 8);
    ScreenSurface::SetEffectPixelSize(record, 16, 0);
    EXPECT_EQ(pixelSize(), unset);
    // A negative size is accepted: 3 and -7 give 1/3 and -1/7.
    ScreenSurface::SetEffectPixelSize(record, 3, -7);
    EXPECT_EQ(pixelSize(), (std::pair{1.0f / 3.0f, -1.0f / 7.0f}));
}

}  // namespace
}  // namespace drawing_test
