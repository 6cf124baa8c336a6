// Host-call fuzzer: random sequences of operations on the screen, render-target surfaces,
// the effect records and the pixel transfers, with the arguments a hostile host could
// pass (null where a pointer may be null, negative, zero and huge sizes and coordinates,
// rectangles across every edge, indices out of range, bad HFONTs, effect words and flags
// with every bit), under the rig's reference tracking. Every sequence comes from a seed;
// after it: no surface locked, nothing left referenced, and the host's recovery draws a
// frame right. A failing sequence is shrunk to a short one and printed.
//
// ZOV_FUZZ_EXECUTIONS sets the number of sequences (CI runs a few), ZOV_FUZZ_SEED the
// first seed. Each operation is printed before it runs when ZOV_FUZZ_TRACE is set, so
// that a crash names the last one.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "driver/pixels/texture_readback.h"
#include "driver/pixels/texture_upload.h"
#include "tests/reliability/host_world.h"
#include "tests/support/alive_objects.h"

namespace reliability {
namespace {

using test_support::AliveBesidesDirect3D;

// A variable that is set but is no number reads as 0, which for the number of executions means
// that no sequence runs.
int Setting(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text != nullptr ? std::atoi(text) : fallback;
}

// splitmix64: the same sequence from a seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint32_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        // Keeps bits 16 to 47 of the mixed word, so each call gives 32 bits while the state moves
        // on by 64.
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 16);
    }
    // Gives 0 to n - 1. n must be above zero, since it is the divisor.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint64_t state_;
};

// A coordinate or size as a hostile host passes it: mostly sensible, often at an
// edge, sometimes negative, zero or huge.
int HostileInt(Random& random)
{
    static constexpr int kEdges[] = {0, -1, 1, 31, 32, 33, 119, 120, 159, 160, 161, -32768, 32767, 65536,
                                     0x7FFFFFFF, static_cast<int>(0x80000000), 1 << 20, -1000};
    // One draw in three is an edge value; the others fall between -20 and 179.
    if (random.Below(3) == 0) return kEdges[random.Below(static_cast<int>(std::size(kEdges)))];
    return random.Below(200) - 20;
}

std::uint32_t HostileWord(Random& random)
{
    switch (random.Below(4)) {
    case 0: return random.Next() | random.Next() << 16;
    case 1: return 0xFFFFFFFFu;
    case 2: return 1u << random.Below(32);
    // A small number, half the time with 0x1000 added, as in 0x1009, which is the 4105 seen in the
    // sequences below.
    default: return static_cast<std::uint32_t>(random.Below(16)) | (random.Below(2) != 0 ? 0x1000u : 0u);
    }
}

// One operation with its arguments drawn when the sequence is made.
struct Operation {
    // An index into Kinds(), so it means something only as long as the order of that table stays
    // the same.
    int kind;
    // Every operation carries twelve words, whether its kind reads them or not. They hold choices
    // and never pointers: a runner turns a choice into an object of the world it is given. The
    // same operation can therefore be replayed in a fresh world, and dropping one operation leaves
    // the arguments of the others as they were, which Shrink depends on.
    std::array<std::int32_t, 12> a;
};

using Sequence = std::vector<Operation>;

// One row of the table. The runners are lambdas without captures, so they convert to plain
// function pointers and all their input has to come from the world and the operation.
// SequencesThatFoundFaults looks rows up by name, so a renamed row must be renamed there too.
struct Kind {
    const char* name;
    void (*run)(HostWorld& world, const Operation& op);
};

EffectRecord* RecordArg(HostWorld& world, std::int32_t choice)
{
    // Only the low two bits count, which also makes negative words valid: -1 gives 3. Both 2 and 3
    // stand for no record, so half of all choices pass null.
    switch (choice & 3) {
    case 0: return world.shaderRecord;
    case 1: return world.colourRecord;
    default: return nullptr;
    }
}

api::Texture* TextureArg(HostWorld& world, std::int32_t choice)
{
    // The world is asked at the moment the operation runs, so an operation after a reset gets the
    // texture of that moment and not one remembered from before.
    switch (choice & 3) {
    case 0: return world.ManagedTexture();
    case 1: return world.PlainTexture();
    case 2: return world.TargetTexture();
    default: return nullptr;
    }
}

// The param of a shader ink is an effect record; other inks take any word.
std::uint32_t ParamArg(HostWorld& world, std::uint32_t effect, std::int32_t word)
{
    // The mask drops the bits above the low twelve, so 0x100D still counts as ink 13. Without it a
    // random word would be passed where the driver expects the address of a record.
    if ((effect & 0xFFF) == 13) return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(RecordArg(world, word)));
    return static_cast<std::uint32_t>(word);
}

TextureSurfaceBase* TextureSurfaceArg(HostWorld& world, std::int32_t choice)
{
    // These are the surfaces whose own methods get called, so callers must skip the null that
    // choice 3 gives.
    switch (choice & 3) {
    case 0: return world.managedSurface;
    case 1: return world.plainSurface;
    case 2: return world.copySurface;
    default: return nullptr;
    }
}

// Any surface a host could name: the driver's, its own memory surfaces, or none.
SurfaceImpl* SurfaceArg(HostWorld& world, std::int32_t choice)
{
    // The source and the destination of one operation are chosen apart and may be the same
    // surface. In "texture Blit", a[11] = 0 and a[10] = 4 blit managedSurface onto itself.
    switch (choice & 7) {
    case 0: return world.screen;
    case 1: return world.target;
    case 2: return world.readback;
    case 3: return world.picture;
    case 4: return world.managedSurface;
    case 5: return world.plainSurface;
    case 6: return world.copySurface;
    default: return nullptr;
    }
}

HFONT FontArg(std::int32_t choice)
{
    switch (choice & 3) {
    case 0: return nullptr;
    // A value that no font call returned. Choice 5 gives 0xDEAD0005.
    case 1: return reinterpret_cast<HFONT>(static_cast<std::uintptr_t>(0xDEAD0000u | (choice & 0xFFFF)));
    // Stock fonts belong to the system, so nothing has to delete them however often they are
    // drawn.
    case 2: return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    default: return static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    }
}

// The last colour has its high byte set, which a COLORREF normally leaves zero.
COLORREF kColours[4] = {0x000000FF, 0x0000FF00, 0x00FF0000, 0x80FFFFFF};

// Does nothing when called. The fuzzer needs only a function to register and to remove.
void CountLost(std::uint32_t, std::uint32_t) {}

// The table that gives each operation its name and its runner. MakeSequence draws a kind below its
// size, so adding, removing or moving a row changes what every seed produces; the found sequences
// go by name and are not affected.
const std::vector<Kind>& Kinds()
{
    // A new operation joins the fuzzer by one line here.
    static const std::vector<Kind> kinds = {
        {"BeginRender", [](HostWorld& w, const Operation& o) { w.screen->BeginRender(o.a[0] & 1, o.a[1]); }},
        {"EndRender", [](HostWorld& w, const Operation&) { w.screen->EndRender(); }},
        {"FillRect", [](HostWorld& w, const Operation& o) { w.screen->FillRect(o.a[0], o.a[1], o.a[2], o.a[3], o.a[4]); }},
        {"FillGradient",
         [](HostWorld& w, const Operation& o) {
             w.screen->FillGradient(o.a[0], o.a[1], o.a[2], o.a[3], kColours, o.a[4]);
         }},
        {"DrawLine",
         [](HostWorld& w, const Operation& o) { w.screen->DrawLine(o.a[0], o.a[1], o.a[2], o.a[3], o.a[4], o.a[5]); }},
        {"SetOrigin", [](HostWorld& w, const Operation& o) { w.screen->SetOrigin(o.a[0], o.a[1]); }},
        {"FlushSprite", [](HostWorld& w, const Operation& o) { w.screen->FlushSprite(o.a[0] & 1); }},
        {"DrawTexture",
         [](HostWorld& w, const Operation& o) {
             api::Texture* texture = TextureArg(w, o.a[4]);
             if (texture == nullptr) return;  // a blit without a texture does not draw
             const auto effect = static_cast<std::uint32_t>(o.a[10]);
             // All twelve words are already in use here, so the flags are mixed from two of them.
             // They still vary with the sequence and stay the same for a given operation.
             w.screen->DrawTexture(o.a[0], o.a[1], o.a[2], o.a[3], texture, o.a[5], o.a[6], o.a[7], o.a[8],
                                   o.a[9] & 1, effect, ParamArg(w, effect, o.a[11]), static_cast<std::uint32_t>(o.a[2] ^ o.a[5]));
         }},
        {"PresentFrame", [](HostWorld& w, const Operation&) { w.screen->PresentFrame(); }},
        {"ResetDevice", [](HostWorld& w, const Operation&) { w.screen->ResetDevice(); }},
        {"ResetIfWindowResized", [](HostWorld& w, const Operation&) { w.screen->ResetIfWindowResized(); }},
        {"EnableDepthBuffer", [](HostWorld& w, const Operation& o) { w.screen->EnableDepthBuffer(o.a[0]); }},
        {"AttachEffect",
         [](HostWorld& w, const Operation& o) {
             // Attaching the same record twice, or detaching one that is not attached, is left
             // possible on purpose of the test: no runner keeps track of it.
             if (EffectRecord* record = RecordArg(w, o.a[0])) w.screen->AttachEffect(record);
         }},
        {"DetachEffect",
         [](HostWorld& w, const Operation& o) {
             if (EffectRecord* record = RecordArg(w, o.a[0])) w.screen->DetachEffect(record);
         }},
        {"TestCompileEffect",
         [](HostWorld& w, const Operation& o) {
             char buffer[16];
             EffectRecord* record = RecordArg(w, o.a[0]);
             if (record == nullptr) return;  // the host passes a record
             // With a buffer the length is kept to 0 to 15, inside its 16 bytes. Without one the
             // raw word goes through, so the driver meets null together with a negative or huge
             // length.
             const bool withBuffer = (o.a[1] & 1) != 0;
             w.screen->TestCompileEffect(record, withBuffer ? buffer : nullptr,
                                         withBuffer ? static_cast<int>(o.a[2] & 15) : o.a[2]);
         }},
        {"SetEffectParameter",
         [](HostWorld& w, const Operation& o) { w.screen->SetEffectParameter(RecordArg(w, o.a[0]), o.a[1]); }},
        {"AddDeviceLostCallback",
         [](HostWorld& w, const Operation& o) { w.screen->AddDeviceLostCallback(CountLost, o.a[0] & 7, o.a[1]); }},
        {"RemoveDeviceLostCallback",
         [](HostWorld& w, const Operation& o) {
             // The mask leaves eight values for this word, the same eight that the add uses, so a
             // removal has a fair chance of naming a registration made earlier. Half the removals
             // pass null for the function, as HostWorld::AttachWindow does.
             w.screen->RemoveDeviceLostCallback((o.a[2] & 1) != 0 ? nullptr : CountLost, o.a[0] & 7, o.a[1]);
         }},
        {"upload",
         [](HostWorld& w, const Operation& o) {
             // The runner owns the texture it gets and releases it at once. A null answer is
             // accepted, since most random sizes cannot be met.
             if (api::Texture* made = CreateTextureFromSurface(w.picture, o.a[0], o.a[1], o.a[2], o.a[3], o.a[4] & 1,
                                                               o.a[5] & 1))
                 made->Release();
         }},
        {"read back",
         [](HostWorld& w, const Operation& o) {
             api::Texture* texture = TextureArg(w, o.a[9]);
             if (texture == nullptr) return;
             CopyTextureToMemorySurface(w.readback, o.a[0], o.a[1], texture, o.a[2], o.a[3], o.a[4], o.a[5], o.a[6],
                                        o.a[7], o.a[8] & 1);
         }},
        {"render target BeginRender",
         [](HostWorld& w, const Operation& o) { w.target->BeginRender(o.a[0] & 1, o.a[1]); }},
        {"render target EndRender", [](HostWorld& w, const Operation&) { w.target->EndRender(); }},
        {"render target FillRect",
         [](HostWorld& w, const Operation& o) { w.target->FillRect(o.a[0], o.a[1], o.a[2], o.a[3], o.a[4]); }},
        {"render target FillGradient",
         [](HostWorld& w, const Operation& o) {
             w.target->FillGradient(o.a[0], o.a[1], o.a[2], o.a[3], kColours, o.a[4]);
         }},
        {"render target ReleaseTexture", [](HostWorld& w, const Operation&) { w.target->ReleaseTexture(); }},
        {"render target SetOpaque", [](HostWorld& w, const Operation& o) { w.target->SetOpaque(o.a[0]); }},
        {"render target DrawTextLine",
         [](HostWorld& w, const Operation& o) {
             // The edges are taken as drawn, so right may lie left of left and bottom above top.
             RECT rect{o.a[0], o.a[1], o.a[2], o.a[3]};
             const char* text = (o.a[4] & 1) != 0 ? "Hostile" : "";
             w.target->DrawTextLine(text, o.a[5] & 15, 0, 0, static_cast<unsigned>(o.a[6]), (o.a[7] & 1) != 0 ? &rect : nullptr,
                                    o.a[8], FontArg(o.a[9]), 0, 0, 0, 0);
         }},
        {"render target DrawTextRect",
         [](HostWorld& w, const Operation& o) {
             RECT rect{o.a[0], o.a[1], o.a[2], o.a[3]};
             w.target->DrawTextRect("Hostile\ttext", o.a[4] & 15, &rect, static_cast<unsigned>(o.a[5]), o.a[6],
                                    FontArg(o.a[7]), 0, static_cast<unsigned>(o.a[8]), 0, 0, o.a[9], o.a[10], o.a[11]);
         }},
        {"texture Blit",
         [](HostWorld& w, const Operation& o) {
             // Only the source must exist, because its method is called. The destination goes
             // through even when it is null.
             if (TextureSurfaceBase* source = TextureSurfaceArg(w, o.a[11]))
                 source->Blit(SurfaceArg(w, o.a[10]), o.a[0], o.a[1], o.a[2], o.a[3], o.a[4], o.a[5], o.a[6] & 1,
                              static_cast<unsigned>(o.a[7]), ParamArg(w, static_cast<std::uint32_t>(o.a[7]), o.a[8]),
                              static_cast<unsigned>(o.a[9]));
         }},
        {"texture BlitStretched",
         [](HostWorld& w, const Operation& o) {
             if (TextureSurfaceBase* source = TextureSurfaceArg(w, o.a[11]))
                 source->BlitStretched(SurfaceArg(w, o.a[10]), o.a[0], o.a[1], o.a[2], o.a[3], o.a[4], o.a[5], o.a[6],
                                       o.a[7], o.a[8] & 1, static_cast<unsigned>(o.a[9]),
                                       ParamArg(w, static_cast<std::uint32_t>(o.a[9]), o.a[8]),
                                       static_cast<unsigned>(o.a[2] ^ o.a[7]));
         }},
        {"texture Mirror",
         [](HostWorld& w, const Operation& o) {
             if (TextureSurfaceBase* surface = TextureSurfaceArg(w, o.a[5])) {
                 if ((o.a[4] & 1) != 0) surface->MirrorHorizontal(o.a[0], o.a[1], o.a[2], o.a[3]);
                 else surface->MirrorVertical(o.a[0], o.a[1], o.a[2], o.a[3]);
             }
         }},
        {"texture LoadFromSurface",
         [](HostWorld& w, const Operation& o) {
             // The surface to load from is chosen apart from the one loaded, so a surface can be
             // asked to load from itself.
             if (TextureSurfaceBase* surface = TextureSurfaceArg(w, o.a[0])) {
                 surface->SetOpaque(o.a[1] & 1);
                 surface->LoadFromSurface(SurfaceArg(w, o.a[2]));
             }
         }},
        {"texture new",
         [](HostWorld& w, const Operation& o) {
             // The two prototypes have different types, and the conditional needs one common type,
             // hence both casts.
             SurfaceImpl* model = (o.a[2] & 1) != 0 ? static_cast<SurfaceImpl*>(w.managedPrototype)
                                                    : static_cast<SurfaceImpl*>(w.texturePrototype);
             // Width and height go in unmasked. Refusing them with null is a right answer, and
             // nothing is left to destroy then.
             if (SurfaceImpl* made = model->CreateInstance(o.a[0], o.a[1])) {
                 made->LoadFromSurface(SurfaceArg(w, o.a[3]));
                 made->Blit(w.screen, o.a[4], o.a[5], 0, 0, o.a[6], o.a[7], 1, 0, 0, 0);
                 // Destroyed straight after it was drawn, perhaps inside a scene that an earlier
                 // BeginRender left open. This tries whether a draw outlives the surface it came
                 // from.
                 made->Destroy();
             }
         }},
        {"screen Blit",
         [](HostWorld& w, const Operation& o) {
             const auto effect = static_cast<unsigned>(o.a[7]);
             w.screen->Blit(SurfaceArg(w, o.a[10]), o.a[0], o.a[1], o.a[2], o.a[3], o.a[4], o.a[5], o.a[6] & 1, effect,
                            ParamArg(w, effect, o.a[8]), static_cast<unsigned>(o.a[9]));
         }},
        {"screen DrawSurface",
         [](HostWorld& w, const Operation& o) {
             const auto effect = static_cast<unsigned>(o.a[7]);
             w.screen->DrawSurface(SurfaceArg(w, o.a[10]), o.a[0], o.a[1], o.a[2], o.a[3], o.a[4], o.a[5], o.a[6] & 1,
                                   effect, ParamArg(w, effect, o.a[8]), static_cast<unsigned>(o.a[9]));
         }},
        {"screen DrawSurfaceStretched",
         [](HostWorld& w, const Operation& o) {
             const auto effect = static_cast<unsigned>(o.a[9]);
             // The twelve words do not suffice here either: a[8] gives the transparency by its low
             // bit and the flags as a whole.
             w.screen->DrawSurfaceStretched(SurfaceArg(w, o.a[10]), o.a[0], o.a[1], o.a[2], o.a[3], o.a[4], o.a[5],
                                            o.a[6], o.a[7], o.a[8] & 1, effect, ParamArg(w, effect, o.a[11]),
                                            static_cast<unsigned>(o.a[8]));
         }},
        {"render target DrawSurface",
         [](HostWorld& w, const Operation& o) {
             const auto effect = static_cast<unsigned>(o.a[7]);
             w.target->DrawSurface(SurfaceArg(w, o.a[10]), o.a[0], o.a[1], o.a[2], o.a[3], o.a[4], o.a[5], o.a[6] & 1,
                                   effect, ParamArg(w, effect, o.a[8]), static_cast<unsigned>(o.a[9]));
         }},
        {"render target new",
         [](HostWorld& w, const Operation& o) {
             // Sizes are masked to 0 to 2047, so -1 becomes 2047 and -32768 becomes 0. Unmasked
             // words would mostly be refused, and the bracket below would hardly run.
             if (SurfaceImpl* made = w.targetPrototype->CreateInstance(o.a[0] & 0x7FF, o.a[1] & 0x7FF)) {
                 made->BeginRender(1, 0);
                 made->FillRect(o.a[2], o.a[3], o.a[4], o.a[5], 0);
                 // The bracket is closed before the target is destroyed, whatever the fill
                 // answered.
                 made->EndRender();
                 made->Destroy();
             }
         }},
    };
    return kinds;
}

// Everything is drawn from one generator in a fixed order, first the kind and then its twelve
// words, so the seed decides the whole sequence and a longer one begins with the same operations
// as a shorter one.
Sequence MakeSequence(std::uint64_t seed, int length)
{
    Random random(seed);
    Sequence sequence;
    for (int i = 0; i < length; ++i) {
        Operation op{random.Below(static_cast<int>(Kinds().size())), {}};
        // Each word is a coin toss between a coordinate and a bit pattern, regardless of what the
        // kind does with it. Coordinates therefore turn up as flags and flags as coordinates.
        for (std::int32_t& arg : op.a) arg = random.Below(2) != 0 ? HostileInt(random) : static_cast<std::int32_t>(HostileWord(random));
        sequence.push_back(op);
    }
    return sequence;
}

// One execution: "" when every check holds.
std::string Execute(const Sequence& sequence, bool trace)
{
    std::string problems;
    {
        // The world lives in a block of its own, so that its destructor has run before
        // AliveBesidesDirect3D looks for what is left. With the world still alive, its own
        // surfaces would be reported.
        HostWorld world;
        if (!world.Build()) return "the world cannot be built\n";
        for (std::size_t i = 0; i < sequence.size(); ++i) {
            const Kind& kind = Kinds()[static_cast<std::size_t>(sequence[i].kind)];
            if (trace) {
                std::fprintf(stderr, "  op %zu: %s\n", i, kind.name);
                std::fflush(stderr);
            }
            try {
                kind.run(world, sequence[i]);
            } catch (...) {
                // An exception is noted and the sequence goes on, so the checks at the end still
                // run and may add what the exception left behind.
                problems += std::string("an exception left ") + kind.name + "\n";
            }
        }
        // The host ends what it began, then recovers as after any trouble.
        while (world.target->EndRender() > 0) {
        }
        while (world.screen->EndRender() > 0) {
        }
        // A SetOrigin in the sequence may have moved the origin, and CheckFrame looks at fixed
        // pixels.
        world.screen->SetOrigin(0, 0);
        if (world.LockedSurfaces() != 0) problems += "a host surface is left locked\n";
        // Has to come before the reset: Direct3D refuses to reset a device while resources of the
        // default pool are alive.
        world.ReleaseDefaultPool();
        if (world.screen->ResetDevice() != 1) problems += "the device cannot be reset\n";
        // The same order as in HostWorld::Build, the device made current first and the resources
        // after it. MakeResources makes only what is null by now.
        world.screen->MakeCurrent();
        if (world.MakeResources() != 1) problems += "the host's resources cannot be made again\n";
        const std::optional<rig::Image> image = world.DrawFrame();
        if (!image) problems += "no frame\n";
        else problems += world.CheckFrame(*image);
    }
    // Anything still alive here was kept by the driver, since the world has given up its own
    // objects.
    problems += AliveBesidesDirect3D();
    return problems;
}

std::string Print(const Sequence& sequence)
{
    std::string text;
    for (const Operation& op : sequence) {
        text += std::string("  ") + Kinds()[static_cast<std::size_t>(op.kind)].name + "(";
        // The words are printed as signed decimals, in the form the lists of
        // SequencesThatFoundFaults take, so a shrunk sequence can be copied there.
        for (std::size_t i = 0; i < op.a.size(); ++i) text += (i ? ", " : "") + std::to_string(op.a[i]);
        text += ")\n";
    }
    return text;
}

// Drops operations while the sequence still fails, halves first, then one by one.
Sequence Shrink(Sequence failing)
{
    // Forty operations are tried in chunks of 20, 10, 5, 2 and 1. The halving ends at 0, and a
    // sequence of one operation or none comes back unchanged.
    for (std::size_t chunk = failing.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start + chunk <= failing.size();) {
            Sequence shorter = failing;
            shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(start),
                          shorter.begin() + static_cast<std::ptrdiff_t>(start + chunk));
            // After a successful cut start stays where it is, because the operations behind the
            // cut have moved up to it. Any problem counts as failing, so the short sequence may
            // fail in another way than the long one did; the test prints both results. Every try
            // builds a whole world.
            if (!Execute(shorter, false).empty()) failing = std::move(shorter);
            else start += chunk;
        }
    }
    return failing;
}

class HostCallFuzz : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The hooks have to be in place before a test makes its first world. The rig's rules are
        // shared between tests, so those an earlier test set are dropped.
        InterposeOnce();
        rig::ClearRules();
    }
};

TEST_F(HostCallFuzz, HostileSequencesLeaveTheDriverSound)
{
    const int executions = Setting("ZOV_FUZZ_EXECUTIONS", 20);
    const int firstSeed = Setting("ZOV_FUZZ_SEED", 1);
    const bool trace = std::getenv("ZOV_FUZZ_TRACE") != nullptr;
    int failures = 0;
    // Seeds run upwards from the first. With the table of kinds unchanged, a failure at seed 7
    // comes back with ZOV_FUZZ_SEED=7 and ZOV_FUZZ_EXECUTIONS=1.
    for (int seed = firstSeed; seed < firstSeed + executions; ++seed) {
        std::fprintf(stderr, "seed %d\n", seed);
        std::fflush(stderr);
        const Sequence sequence = MakeSequence(static_cast<std::uint64_t>(seed), 40);
        const std::string problems = Execute(sequence, trace);
        if (problems.empty()) continue;
        ++failures;
        const Sequence shortest = Shrink(sequence);
        // The short sequence is executed once more, because Shrink returns the operations and not
        // the problems they gave.
        ADD_FAILURE() << "seed " << seed << ": " << problems << "shrunk to " << shortest.size()
                      << " operations:\n" << Print(shortest) << "which give:\n" << Execute(shortest, false);
    }
    std::printf("%d executions from seed %d, %d failing\n", executions, firstSeed, failures);
}

// Sequences the fuzzer once shrank from a failing one, run again every time, by kind
// name: textures kept by a draw into a render target outside a scene stopped the next
// reset; word-broken text in a rectangle narrower than a character, measured, drawn
// unclipped and drawn into a rectangle of huge height (this Wine's D3DX9 font never
// returned until the rig corrected it).
struct FoundStep {
    // A name and not an index, so that the steps still mean the same after rows are added to the
    // table.
    const char* kind;
    std::array<std::int32_t, 12> a;
};

TEST_F(HostCallFuzz, SequencesThatFoundFaults)
{
    // The words are kept as printed, unused ones included. In the first DrawTexture, a[4] is 4105,
    // whose low two bits are 1, so PlainTexture is drawn. The effect in a[10] is 162 and not 13,
    // so a[11] goes through as a plain word. The flags are 139 ^ 1048576, which is 1048715. None
    // of the sequences ends its BeginRender; Execute does that.
    const std::vector<std::vector<FoundStep>> found = {
        {{"render target BeginRender", {87, -37940786, -15, -1, 140, -1000, 32, -1716181940, 78, -1, 2, 9}},
         {"DrawTexture", {22, 22, 139, 62, 4105, 1048576, 6, 129, 16, 159, 162, -541105214}}},
        {{"render target BeginRender", {-1, 2137887808, 6, 38, -1, -85112586, -3749, 138, 1, 163, 4105, 32}},
         {"render target DrawTextRect",
          {13, 120, 19, -1, 119, -440697835, 15, -340549881, 4105, 88, 66, -1644360930}}},
        {{"render target BeginRender", {-1, 2137887808, 6, 38, -1, -85112586, -3749, 138, 1, 163, 4105, 32}},
         {"render target DrawTextRect",
          {-1, 105, -1, -1, 161, -604279972, 1996410418, 82, 512, 1073741824, -1, 2147483647}},
         {"render target DrawTextRect",
          {4104, -2147483648, 4106, -1000, -38800876, 23, 161, 119, 92, 160, -112343083, 4194304}}},
    };
    for (const std::vector<FoundStep>& steps : found) {
        Sequence sequence;
        for (const FoundStep& step : steps) {
            std::size_t kind = 0;
            while (kind < Kinds().size() && std::string(Kinds()[kind].name) != step.kind) ++kind;
            // A name that is not in the table leaves kind equal to the size. The test stops here
            // instead of indexing past the end.
            ASSERT_LT(kind, Kinds().size()) << step.kind;
            sequence.push_back({static_cast<int>(kind), step.a});
        }
        EXPECT_EQ(Execute(sequence, false), "") << Print(sequence);
    }
}

}  // namespace
}  // namespace reliability
