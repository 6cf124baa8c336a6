// The binary interface the host relies on: exports by ordinal, host imports by ordinal
// only, and every operation at its fixed position of the surface operation table.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <set>
#include <string>

#include "tests/support/pe_image.h"
#include "host/surface_impl.h"
#include "rig/rig.h"
#include "tests/support/plugin_constants.h"

namespace {

// Positions each class may override; every other position must reach the host's base.
const std::set<int> kScreenPositions = {0,  1,  2,  5,  6,  7,  8,  9,  10, 11, 14, 15, 16, 17,
                                        18, 19, 23, 24, 32, 33, 35, 38, 39, 43, 44, 45, 48, 49,
                                        64, 73, 74, 75, 76, 77, 78, 79, 80, 82, 83, 84, 85, 86,
                                        87, 88, 89, 90, 91, 93, 94, 95, 96, 97, 98};
const std::set<int> kRenderTargetPositions = {0,  1,  2,  14, 15, 16, 32, 33, 34, 38, 39, 43, 45, 48,
                                              49, 71, 74, 75, 77, 78, 81, 87, 88, 89, 90, 97, 98};
const std::set<int> kTexturePositions = {0, 1, 2, 14, 15, 16, 32, 33, 34, 38, 39, 40, 41, 71, 92};

// `type` is the number handed to Prototype, and `kindOffset` is added to test::kFirstKind to get
// the value expected from position 15. Types 6 and 7 differ in kind but share one set of
// positions.
struct SurfaceKind {
    int type;
    int kindOffset;
    const std::set<int>* positions;
};
const SurfaceKind kKinds[] = {
    {4, 0, &kScreenPositions},
    {5, 1, &kRenderTargetPositions},
    {6, 2, &kTexturePositions},
    {7, 3, &kTexturePositions},
};

// Reads the first pointer of the object, which is where the compiler keeps the address of the
// virtual function table. The result can then be indexed by position without naming a method.
void* const* OperationTable(SurfaceImpl* object)
{
    return *reinterpret_cast<void* const* const*>(object);
}

// The argument types are deduced from the call, so integer literals travel as int. Under
// __thiscall on 32-bit x86 the callee removes its arguments from the stack, so a call must pass
// exactly as many as the operation takes, even when their values do not matter.
template <typename Result, typename... Args>
Result CallSlot(SurfaceImpl* object, int position, Args... args)
{
    using Function = Result(__thiscall*)(SurfaceImpl*, Args...);
    return reinterpret_cast<Function>(OperationTable(object)[position])(object, args...);
}

class PluginBinary : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(plugin_.loaded());
        // This only looks up a module that is already in the process and takes no reference to it.
        // The host is there because the plug-in imports it, so the load must be checked first.
        host_ = GetModuleHandleA("ZOVS2.dll");
        ASSERT_NE(host_, nullptr);
    }

    // Not interposed: the tables and imports are exactly the plug-in's own.
    rig::Plugin plugin_{rig::LoadOptions{0, false, true}};
    HMODULE host_ = nullptr;
};

TEST_F(PluginBinary, ExportsTheThreeEntriesAtOrdinalsTwoToFour)
{
    EXPECT_EQ(pe::ExportBase(plugin_.module()), 2u);
    const auto exports = pe::ExportsByName(plugin_.module());
    EXPECT_EQ(exports.size(), 3u);
    EXPECT_EQ(exports.at("SEInitialize"), 2u);
    EXPECT_EQ(exports.at("SEFree"), 3u);
    EXPECT_EQ(exports.at("SEGetSIPrototype"), 4u);
}

TEST_F(PluginBinary, ImportsTheHostByOrdinalOnlyAndNoRuntimeDlls)
{
    const std::string forbidden = test::kDirect3DVersion == 9 ? "d3d8.dll" : "d3d9.dll";
    bool hostImported = false;
    for (const pe::Import& import : pe::Imports(plugin_.module())) {
        std::string dll = import.dll;
        // Windows ignores case in DLL names, and an import table may hold any spelling. The names
        // searched for below are all lower case.
        std::transform(dll.begin(), dll.end(), dll.begin(), ::tolower);
        EXPECT_EQ(dll.find("gcc"), std::string::npos) << dll;
        EXPECT_EQ(dll.find("stdc++"), std::string::npos) << dll;
        EXPECT_EQ(dll.find("pthread"), std::string::npos) << dll;
        EXPECT_NE(dll, forbidden);
        // A search for part of the name is needed because D3DX 9 DLLs carry a number after this
        // prefix.
        if (test::kDirect3DVersion == 8) EXPECT_EQ(dll.find("d3dx9"), std::string::npos) << dll;
        if (dll == "zovs2.dll") {
            hostImported = true;
            EXPECT_TRUE(import.byOrdinal) << import.name;
        }
    }
    // Without this, a plug-in that imported nothing from the host would pass the loop above.
    EXPECT_TRUE(hostImported);
}

TEST_F(PluginBinary, EveryPositionIsOverriddenOnlyWhereTheClassMayOverrideIt)
{
    for (const SurfaceKind& kind : kKinds) {
        SurfaceImpl* object = plugin_.Prototype(kind.type);
        ASSERT_NE(object, nullptr) << kind.type;
        void* const* table = OperationTable(object);
        for (int position = 0; position < kSurfaceOperationCount; ++position) {
            // An entry for an inherited operation can point to an import jump inside the plug-in's
            // own image. It has to be followed first, or the containment test below would take it
            // for an override.
            const void* target = pe::FollowImportThunk(table[position]);
            if (pe::Contains(plugin_.module(), target)) {
                // The set permits an override but does not demand one. A listed position that is
                // left alone goes to the other branch and must reach the host.
                EXPECT_TRUE(kind.positions->count(position))
                    << "type " << kind.type << " overrides position " << position;
            } else {
                // The host exports position p at ordinal 1000 + p, so position 15 is ordinal 1015.
                // Position 64 is the one exception.
                const int ordinal = position == 64 ? 844 : 1000 + position;
                EXPECT_EQ(target, reinterpret_cast<const void*>(
                                      GetProcAddress(host_, MAKEINTRESOURCEA(ordinal))))
                    << "type " << kind.type << " position " << position;
            }
        }
    }
}

TEST_F(PluginBinary, SharedAndConstantOperationsAnswerAtTheirPositions)
{
    for (const SurfaceKind& kind : kKinds) {
        SurfaceImpl* object = plugin_.Prototype(kind.type);
        ASSERT_NE(object, nullptr);
        SCOPED_TRACE(kind.type);
        EXPECT_EQ(CallSlot<int>(object, 15), test::kFirstKind + kind.kindOffset);
        // Starting from 5 and passing 8 shows that the 32 read afterwards was set by the
        // operation, and is neither the old value nor the argument.
        object->depth = 5;
        EXPECT_EQ(CallSlot<int>(object, 14, 8), 1);
        EXPECT_EQ(object->depth, 32);
        EXPECT_EQ((CallSlot<int>(object, 32, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10)), 0);
        EXPECT_EQ((CallSlot<int>(object, 38, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)), 0);
    }
    SurfaceImpl* screen = plugin_.Prototype(4);
    EXPECT_EQ(CallSlot<int>(screen, 19), 1);
    EXPECT_EQ(CallSlot<int>(screen, 23), 0);
    // There is no result to compare here; the call only has to accept its one argument and return.
    CallSlot<void>(screen, 24, 77);
    EXPECT_EQ((CallSlot<int>(screen, 35, 1, 2, 3, 4, 5, 6)), 0);
    EXPECT_EQ((CallSlot<int>(screen, 44, 1, 2, 3, 4, 5)), 0);
    EXPECT_EQ(CallSlot<int>(screen, 85), 1);
    // Positions 87 and 89 are in the sets of types 4 and 5 but not in the texture set, so types 6
    // and 7 are left out.
    for (SurfaceImpl* object : {screen, plugin_.Prototype(5)}) {
        EXPECT_EQ(CallSlot<int>(object, 87), 1);
        EXPECT_EQ(CallSlot<int>(object, 89), 1);
    }
}

}  // namespace
