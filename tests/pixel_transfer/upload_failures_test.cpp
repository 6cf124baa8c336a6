// Every failure of the upload's Direct3D steps, injected: the answer is null, the
// source is unlocked, and no texture is left alive or locked (the fixture checks).
#include <functional>
#include <string>

#include "driver/pixels/texture_upload.h"
#include "tests/pixel_transfer/transfer_fixture.h"

namespace transfer_test {
namespace {

using rig::Api;

struct Failure {
    const char* name;
    int managed;
    std::function<void()> inject;
    int textureLocks;  // LockRect calls on textures the upload made
    int textureUnlocks;
};

const Failure kFailures[] = {
    {"FirstTextureManaged", 1, [] { FailTextureCreation(0); }, 0, 0},
    {"FirstTextureSystemMemory", 0, [] { FailTextureCreation(0); }, 0, 0},
    {"GetLevelDesc", 1, [] { rig::Fail(Api::Texture, "GetLevelDesc", D3DERR_INVALIDCALL); }, 0, 0},
    {"LockRect", 1, [] { rig::Fail(Api::Texture, "LockRect", D3DERR_INVALIDCALL); }, 1, 0},
    {"DefaultPoolTexture", 0, [] { FailTextureCreation(1); }, 1, 1},
    {"UpdateTexture", 0, [] { rig::Fail(Api::Device, "UpdateTexture", D3DERR_INVALIDCALL); }, 1, 1},
};

class UploadFailureTest : public TransferTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(UploadFailureTest, AnswersNullAndLeavesNothing)
{
    const Failure& failure = GetParam();
    HostSurface source = MakeSurface(4, 2, 32);
    failure.inject();
    EXPECT_EQ(CreateTextureFromSurface(source.get(), 0, 0, 4, 2, 0, failure.managed), nullptr);
    EXPECT_EQ(ZovsLockDepth(source.get()), 0);
    EXPECT_EQ(rig::CountCalls(Api::Texture, "LockRect"), failure.textureLocks);
    EXPECT_EQ(rig::CountCalls(Api::Texture, "UnlockRect"), failure.textureUnlocks);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, UploadFailureTest, ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

// When the default-pool texture cannot be made, the system-memory one goes first; when
// UpdateTexture fails, it goes before the default-pool one.
TEST_F(TransferTest, TheSystemMemoryTextureIsReleasedBeforeTheAnswerIsKnown)
{
    HostSurface source = MakeSurface(4, 2, 32);
    rig::Fail(Api::Device, "UpdateTexture", D3DERR_INVALIDCALL);
    const rig::Mark mark = rig::Now();
    EXPECT_EQ(CreateTextureFromSurface(source.get(), 0, 0, 4, 2, 0, 0), nullptr);
    std::vector<const void*> released;
    for (const rig::Call& call : rig::Calls(Api::Texture, "Release", mark)) released.push_back(call.object);
    const std::vector<rig::Call> updates = rig::Calls(Api::Device, "UpdateTexture", mark);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(released, (std::vector<const void*>{reinterpret_cast<const void*>(updates[0].args[0]),
                                                  reinterpret_cast<const void*>(updates[0].args[1])}));
}

}  // namespace
}  // namespace transfer_test
