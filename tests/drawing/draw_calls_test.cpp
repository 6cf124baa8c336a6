// What pixels cannot show: states set only when they differ from the cache, in the
// order blending, source, destination, filter; draws joining one batch; the texture
// kept once per draw; the preconditions; a failing effect Begin.
#include <string>
#include <utility>

#include "tests/drawing/drawing_test_support.h"
#include "tests/drawing/effect_texts.h"

namespace drawing_test {
namespace {

// Whether the open batch was drawn out since `mark`: a flush (Direct3D 9), or an end
// that draws the queued quads (Direct3D 8).
bool BatchDrawn(rig::Mark mark)
{
    if (kDirect3D8) return rig::CountCalls(rig::Api::Device, "DrawIndexedPrimitiveUP", mark) > 0;
    return rig::CountCalls(rig::Api::Sprite, "Flush", mark) > 0;
}

class DrawCalls : public DrawingTest {
protected:
    // The cached-state calls the driver made since `mark`. The Direct3D 8 sprite is our
    // layer inside the driver: its begin sets its own states and ends with the pixel
    // shader (which plain draws never set), so only the calls after its last begin count.
    static std::vector<std::string> DriverStateCalls(rig::Mark mark)
    {
        rig::Mark from = mark;
        if (kDirect3D8) {
            const std::vector<rig::Call> calls = rig::AllCalls(mark);
            for (std::size_t i = 0; i < calls.size(); ++i)
                if (std::string(calls[i].method) == "SetPixelShader") from = mark + i + 1;
        }
        return CachedStateCalls(from);
    }
};

#if ZOV_D3D_VERSION == 8
// An effect whose Begin fails, noting the calls the draw makes on it.
class FailingEffect final : public ID3DXEffect {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    HRESULT STDMETHODCALLTYPE SetTechnique(LPCSTR) override { return Note("SetTechnique"); }
    HRESULT STDMETHODCALLTYPE SetFloat(LPCSTR, FLOAT) override { return Note("SetFloat"); }
    HRESULT STDMETHODCALLTYPE SetVector(LPCSTR, const D3DXVECTOR4*) override { return Note("SetVector"); }
    HRESULT STDMETHODCALLTYPE SetDword(LPCSTR, DWORD) override { return Note("SetDword"); }
    HRESULT STDMETHODCALLTYPE GetFloat(LPCSTR, FLOAT*) override { return Note("GetFloat"); }
    HRESULT STDMETHODCALLTYPE Begin(UINT* passes, DWORD) override
    {
        if (passes != nullptr) *passes = 3;
        Note("Begin");
        return D3DERR_INVALIDCALL;
    }
    HRESULT STDMETHODCALLTYPE Pass(UINT) override { return Note("Pass"); }
    HRESULT STDMETHODCALLTYPE End() override { return Note("End"); }

    HRESULT Note(const char* call)
    {
        calls.emplace_back(call);
        return D3D_OK;
    }

    std::vector<std::string> calls;
    ULONG references = 1;
};
#endif

TEST_F(DrawCalls, StatesReachTheDeviceOnlyWhenTheyChange)
{
    api::Texture* texture = MakeTexture(32, 32, Uniform(0xFF808080));
    api::Texture* copied = MakeTexture(32, 32, Uniform(0xFF808080), D3DPOOL_DEFAULT, D3DFMT_X8R8G8B8);
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(screen->textureFilter, 2);
    const struct {
        const char* name;
        api::Texture* texture;
        int dw;
        int transparent;
        std::uint32_t effect, flags;
        bool batchDrawn;
        std::vector<std::string> states;
        std::vector<std::string> states8;  // when the Direct3D 8 cache reset makes them differ
    } steps[] = {
        {"first", texture, 32, 1, 0, 0, false, {}, {}},
        {"the same", texture, 32, 1, 0, 0, false, {}, {}},
        {"additive", texture, 32, 1, 9, 0, true, {"dest=2"}, {"dest=2"}},
        {"subtractive", texture, 32, 1, 11, 0, true, {"src=1", "dest=4"}, {"src=1", "dest=4"}},
        {"opaque tiles", texture, 32, 0, 0, 0x20, true, {"blend=0"}, {"blend=0"}},
        {"scaled copy", texture, 64, 1, 0, 0x04, true, {"blend=1", "src=2", "dest=1", "mag=1", "min=1"},
         {"src=2", "dest=1", "mag=1", "min=1"}},
        {"the same scaled copy", texture, 64, 1, 0, 0x04, false, {}, {}},
        {"smooth", texture, 64, 1, 0, 0x06, true, {"mag=2", "min=2"}, {"src=2", "dest=1"}},
        {"fast path", copied, 32, 0, 0, 0, true, {}, {}},
    };
    screen->BeginRender(1, 0);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const rig::Mark mark = rig::Now();
        EXPECT_EQ(screen->DrawTexture(0, 0, step.dw, 32, step.texture, 0, 0, 32, 32, step.transparent, step.effect,
                                      0, step.flags),
                  1);
        EXPECT_EQ(DriverStateCalls(mark), kDirect3D8 ? step.states8 : step.states)
            << rig::Describe(rig::AllCalls(mark));
        EXPECT_EQ(BatchDrawn(mark), step.batchDrawn);
    }
    screen->EndRender();
}

TEST_F(DrawCalls, EachDrawKeepsTheTextureOnce)
{
    api::Texture* texture = MakeTexture(32, 32, Uniform(0xFF808080));
    ASSERT_NE(texture, nullptr);
    const long references = rig::ProxyReferences(texture);
    screen->BeginRender(0, 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(screen->DrawTexture(0, 0, 32, 32, texture, 0, 0, 32, 32, 1, 0, 0, 0), 1);
    EXPECT_EQ(screen->DrawTexture(0, 0, 32, 32, texture, 0, 0, 32, 32, 1, 0, 0, 0x10), 1);
    EXPECT_EQ(screen->DrawTexture(0, 0, 32, 32, texture, 0, 0, 32, 32, 1, 1, 128, 0), 1);
    ASSERT_EQ(screen->sceneTextures.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(*screen->sceneTextures.Cell(i), texture);
    if (!kDirect3D8) {
        // The platform's sprite holds its own references on the real texture.
        EXPECT_EQ(rig::ProxyReferences(texture), references + 3);
    }
    screen->EndRender();
    EXPECT_EQ(rig::ProxyReferences(texture), references);
    EXPECT_EQ(screen->sceneTextures.Count(), 0);
}

TEST_F(DrawCalls, NoDrawWithoutDeviceSpriteOrTarget)
{
    api::Texture* texture = MakeTexture(32, 32, Uniform(0xFF808080));
    ASSERT_NE(texture, nullptr);
    ScreenSurface* bare = NewScreen();
    ASSERT_NE(bare, nullptr);
    bare->BeginRender(0, 0);
    rig::Mark mark = rig::Now();
    EXPECT_EQ(bare->DrawTexture(0, 0, 32, 32, texture, 0, 0, 32, 32, 1, 0, 0, 0), 0);
    // Outside a scene, no render target pushed.
    EXPECT_EQ(screen->DrawTexture(0, 0, 32, 32, texture, 0, 0, 32, 32, 1, 0, 0, 0), 0);
    EXPECT_EQ(screen->DrawTexture(0, 0, 32, 32, texture, 0, 0, 32, 32, 0, 0, 0, 0), 0);
    EXPECT_EQ(rig::Describe(rig::AllCalls(mark)), "");
    screen->BeginRender(0, 0);
    api::Sprite* sprite = std::exchange(screen->sprite, nullptr);
    mark = rig::Now();
    EXPECT_EQ(screen->DrawTexture(0, 0, 32, 32, texture, 0, 0, 32, 32, 1, 0, 0, 0), 0);
    screen->sprite = sprite;
    EXPECT_EQ(rig::Describe(rig::AllCalls(mark)), "");
    EXPECT_EQ(screen->sceneTextures.Count(), 0);
    EXPECT_FALSE(screen->spriteOpen);
    screen->EndRender();
    bare->EndRender();
}

TEST_F(DrawCalls, AFailingBeginStillEndsClearsAndKeeps)
{
    api::Texture* texture = MakeTexture(32, 32, Uniform(0xFF808080));
    api::Texture* image = MakeTexture(4, 4, Uniform(0xFF00FF00));
    ASSERT_NE(texture, nullptr);
    EffectRecord* record = NewRecord(kCopyEffect);
    record->colour = 0xFFFFFFFF;
    ZovsAddEffectParameter(record, "first", 3, 0, MakeTextureSurface(image));
    ZovsAddEffectParameter(record, "second", 3, 0, MakeTextureSurface(image));
    record->SetFlags(kEffectFlagImages);
#if ZOV_D3D_VERSION == 8
    // Not listed: the record lets the stand-in effect go when it is detached.
    FailingEffect effect;
    record->compiled = &effect;
#else
    screen->AttachEffect(record);
    ASSERT_NE(record->compiled, nullptr);
    rig::Fail(rig::Api::Effect, "Begin", D3DERR_INVALIDCALL);
#endif
    SpriteLog& sprites = LogSprites();
    screen->BeginRender(0, 0);
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(screen->DrawTexture(0, 0, 32, 32, texture, 0, 0, 32, 32, 1, kShader, RecordParam(record), 0), 1);
#if ZOV_D3D_VERSION == 8
    EXPECT_EQ(effect.calls, (std::vector<std::string>{"Begin", "End"}));
#else
    EXPECT_EQ(rig::CountCalls(rig::Api::Effect, "Begin", mark), 1);
    EXPECT_EQ(rig::CountCalls(rig::Api::Effect, "BeginPass", mark), 0);
    EXPECT_EQ(rig::CountCalls(rig::Api::Effect, "End", mark), 1);
#endif
    EXPECT_TRUE(sprites.draws.empty());
    EXPECT_EQ(StageBindings(mark), (std::vector<std::pair<int, bool>>{{1, false}, {2, false}, {2, true}, {1, true}}));
    EXPECT_EQ(screen->sceneTextures.Count(), 1);
    screen->EndRender();
#if ZOV_D3D_VERSION == 8
    screen->DetachEffect(record);
    EXPECT_EQ(effect.references, 0u);
#endif
}

}  // namespace
}  // namespace drawing_test
