// Display modes as the host's callback receives them: injected mode lists (empty
// formats, failing indices, equal modes, an early stop) and the platform's own list.
#include <algorithm>
#include <map>
#include <memory>

#include "tests/full_screen/full_screen_support.h"

// Beside the record's own declaration, where comparisons and messages look for them.
bool operator==(const DisplayModeInfo& a, const DisplayModeInfo& b)
{
    // The match is exact in all three fields, so 800 x 600 x 15 and 800 x 600 x 16 are different
    // modes and a wrong depth alone fails a list comparison.
    return a.width == b.width && a.height == b.height && a.depth == b.depth;
}

std::ostream& operator<<(std::ostream& out, const DisplayModeInfo& mode)
{
    return out << mode.width << " x " << mode.height << " x " << mode.depth;
}

namespace full_screen_test {
namespace {

// One index of an injected list. A failing entry still counts in GetAdapterModeCount, but
// EnumAdapterModes refuses it.
struct Mode {
    bool fails;
    UINT width, height;
    D3DFORMAT format;
};

constexpr Mode Good(UINT width, UINT height, D3DFORMAT format)
{
    return {false, width, height, format};
}
// The zero size and the unknown format are never handed out: the override returns its error before
// it reads them.
constexpr Mode kFailing = {true, 0, 0, D3DFMT_UNKNOWN};

// What the callback saw; it answers 0 at the mode numbered `stopAt` (from 1).
struct Listener {
    // Copies of the records, so the checks after the enumeration do not depend on the pointer the
    // callback was given.
    std::vector<DisplayModeInfo> modes;
    // The default 0 never stops anything, because the size compared with it has already grown to
    // at least 1.
    std::size_t stopAt = 0;
    // Taken inside the callback just before it answers 0, so a call recorded after this mark was
    // made in spite of the stop.
    rig::Mark stoppedAt = 0;
};

int __cdecl Listen(DisplayModeInfo* info, std::uint32_t user)
{
    auto& listener = *reinterpret_cast<Listener*>(user);
    listener.modes.push_back(*info);
    if (listener.modes.size() != listener.stopAt) return 1;
    listener.stoppedAt = rig::Now();
    return 0;
}

std::uint32_t UserOf(Listener& listener)
{
    // The address travels as a 32-bit word and Listen casts it back, so the round trip needs
    // pointers that fit in 32 bits. The listener must also outlive the enumeration.
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(&listener));
}

// Adapter 0's mode lists as the rig answers them: per format in the Direct3D 9 build,
// one list of every format in the Direct3D 8 build (kept under D3DFMT_UNKNOWN).
void InjectModes(std::map<D3DFORMAT, std::vector<Mode>> lists)
{
    // Both overrides run after this function has returned, so they share ownership of one map. A
    // lookup with [] adds an empty list for a format nobody injected, which makes its count 0.
    auto modes = std::make_shared<std::map<D3DFORMAT, std::vector<Mode>>>(std::move(lists));
    // The format argument of Direct3D 9 moves the later ones along: index and output are arguments
    // 2 and 3 there, 1 and 2 in Direct3D 8.
    const int formatArgs = kDirect3D8 ? 0 : 1;
    rig::Override(rig::Api::Direct3D, "GetAdapterModeCount", [=](rig::Invocation& call) {
        const auto format = kDirect3D8 ? D3DFMT_UNKNOWN : call.arg<D3DFORMAT>(1);
        return static_cast<std::uint32_t>((*modes)[format].size());
    });
    rig::Override(rig::Api::Direct3D, "EnumAdapterModes", [=](rig::Invocation& call) {
        const auto format = kDirect3D8 ? D3DFMT_UNKNOWN : call.arg<D3DFORMAT>(1);
        const auto index = call.arg<UINT>(1 + formatArgs);
        auto* out = call.arg<D3DDISPLAYMODE*>(2 + formatArgs);
        const std::vector<Mode>& list = (*modes)[format];
        // An index past the end is refused like an injected failure, and in both cases the
        // caller's structure is left unwritten.
        if (index >= list.size() || list[index].fails)
            return static_cast<std::uint32_t>(D3DERR_INVALIDCALL);
        *out = D3DDISPLAYMODE{list[index].width, list[index].height, 60, list[index].format};
        return static_cast<std::uint32_t>(D3D_OK);
    });
}

using DisplayModes = AttachedScreenTest;

// Modes that differ only in refresh rate are both reported; a failed index is skipped.
TEST_F(DisplayModes, InjectedListsAreReportedInOrderWithTheirDepths)
{
#if ZOV_D3D_VERSION == 9
    InjectModes({{D3DFMT_X1R5G5B5, {}},
                 {D3DFMT_R5G6B5, {Good(640, 480, D3DFMT_R5G6B5), kFailing, Good(640, 480, D3DFMT_R5G6B5)}},
                 {D3DFMT_X8R8G8B8, {Good(800, 600, D3DFMT_X8R8G8B8), Good(1024, 768, D3DFMT_X8R8G8B8)}}});
    const std::vector<DisplayModeInfo> expected = {{640, 480, 16}, {640, 480, 16}, {800, 600, 32},
                                                   {1024, 768, 32}};
    // Formats are asked in this order, on adapter 0, with one count query each; the empty X1R5G5B5
    // list is asked for as well. The order of the reported modes follows from it.
    const rig::ArgLists counts = {{0, D3DFMT_X1R5G5B5}, {0, D3DFMT_R5G6B5}, {0, D3DFMT_X8R8G8B8}};
#else
    InjectModes({{D3DFMT_UNKNOWN,
                  {Good(640, 480, D3DFMT_R5G6B5), Good(640, 480, D3DFMT_R5G6B5), kFailing,
                   Good(800, 600, D3DFMT_X1R5G5B5), Good(1024, 768, D3DFMT_X8R8G8B8),
                   Good(320, 240, D3DFMT_R8G8B8)}}});
    // The depth comes from the format of each mode: X1R5G5B5 gives 15, not 16, and R8G8B8 gives
    // 24.
    const std::vector<DisplayModeInfo> expected = {{640, 480, 16}, {640, 480, 16}, {800, 600, 15},
                                                   {1024, 768, 32}, {320, 240, 24}};
    const rig::ArgLists counts = {{0}};
#endif
    Listener listener;
    const rig::Mark mark = rig::Now();
    screen->EnumDisplayModes(Listen, UserOf(listener));
    EXPECT_EQ(listener.modes, expected);
    EXPECT_EQ(rig::CallArgs(rig::Api::Direct3D, "GetAdapterModeCount", mark), counts);
    // The refused index costs a call too: 0 + 3 + 2 = 5 over the three Direct3D 9 lists, 6 over
    // the single Direct3D 8 list. Ending a list at its first failure would give fewer.
    EXPECT_EQ(rig::CountCalls(rig::Api::Direct3D, "EnumAdapterModes", mark), kDirect3D8 ? 6 : 5);
}

// An answer of 0 ends the whole enumeration at once, whichever mode it comes at.
TEST_F(DisplayModes, CallbackAnswering0EndsEverything)
{
    // In the Direct3D 9 build, 1 stops inside the R5G6B5 list, 2 at its last mode and 3 in the
    // next format. Stopping at 2 therefore shows that the walk over the formats ends too, not just
    // the walk over one list.
    for (std::size_t stopAt : {1u, 2u, 3u}) {
        SCOPED_TRACE(stopAt);
        rig::ClearRules();
        // One map serves both builds: Direct3D 8 reads the list under D3DFMT_UNKNOWN, Direct3D 9
        // the lists under real formats. Both yield the same three modes in the same order.
        InjectModes({{D3DFMT_UNKNOWN, {Good(640, 480, D3DFMT_R5G6B5), Good(800, 600, D3DFMT_R5G6B5),
                                       Good(1024, 768, D3DFMT_X8R8G8B8)}},
                     {D3DFMT_R5G6B5, {Good(640, 480, D3DFMT_R5G6B5), Good(800, 600, D3DFMT_R5G6B5)}},
                     {D3DFMT_X8R8G8B8, {Good(1024, 768, D3DFMT_X8R8G8B8)}}});
        Listener listener;
        listener.stopAt = stopAt;
        screen->EnumDisplayModes(Listen, UserOf(listener));
        EXPECT_EQ(listener.modes.size(), stopAt);
        EXPECT_TRUE(rig::AllCalls(listener.stoppedAt).empty())
            << rig::Describe(rig::AllCalls(listener.stoppedAt));
    }
}

TEST_F(DisplayModes, NoModesAtAllCallsNobody)
{
    // With an empty map the count is 0 for whatever format is asked.
    InjectModes({});
    Listener listener;
    screen->EnumDisplayModes(Listen, UserOf(listener));
    EXPECT_TRUE(listener.modes.empty());
}

TEST_F(DisplayModes, NothingIsAskedWithoutDirect3DOrCallback)
{
    Listener listener;
    const rig::Mark mark = rig::Now();
    // The thread is joined before this returns, so the listener can be read without a lock and
    // both refusals fall under the one mark.
    OnThreadWithoutDirect3D([&] { screen->EnumDisplayModes(Listen, UserOf(listener)); });
    screen->EnumDisplayModes(nullptr, 0);
    EXPECT_TRUE(listener.modes.empty());
    EXPECT_TRUE(rig::AllCalls(mark).empty()) << rig::Describe(rig::AllCalls(mark));
}

// The platform's list, read here the way the driver must walk it.
TEST_F(DisplayModes, ThePlatformsOwnList)
{
    std::vector<DisplayModeInfo> expected;
    {
        rig::QuietScope quiet;
        auto* direct3D = static_cast<api::Direct3D*>(InfoOf(screen).direct3D);
        auto add = [&](const D3DDISPLAYMODE& mode) {
            // Any format not named here counts as 32, X8R8G8B8 among them.
            const int depth = mode.Format == D3DFMT_R5G6B5     ? 16
                              : mode.Format == D3DFMT_X1R5G5B5 ? 15
                              : mode.Format == D3DFMT_R8G8B8   ? 24
                                                               : 32;
            expected.push_back({static_cast<std::int32_t>(mode.Width),
                                static_cast<std::int32_t>(mode.Height), depth});
        };
#if ZOV_D3D_VERSION == 9
        for (D3DFORMAT format : {D3DFMT_X1R5G5B5, D3DFMT_R5G6B5, D3DFMT_X8R8G8B8})
            for (UINT i = 0; i < direct3D->GetAdapterModeCount(0, format); ++i) {
                D3DDISPLAYMODE mode{};
                // A refused index is passed over and the loop goes on, as in the injected case.
                if (SUCCEEDED(direct3D->EnumAdapterModes(0, format, i, &mode))) add(mode);
            }
#else
        for (UINT i = 0; i < direct3D->GetAdapterModeCount(0); ++i) {
            D3DDISPLAYMODE mode{};
            if (SUCCEEDED(direct3D->EnumAdapterModes(0, i, &mode))) add(mode);
        }
#endif
    }
    Listener listener;
    screen->EnumDisplayModes(Listen, UserOf(listener));
    EXPECT_EQ(listener.modes, expected);
    // Two empty lists would compare equal above; requiring the display's current mode to be
    // present rules that out.
    const DisplayModeInfo display = {DisplayWidth(), DisplayHeight(),
                                     CurrentDisplayMode(screen).Format == D3DFMT_R5G6B5 ? 16 : 32};
    EXPECT_NE(std::find(listener.modes.begin(), listener.modes.end(), display), listener.modes.end())
        << display;
}

}  // namespace
}  // namespace full_screen_test
