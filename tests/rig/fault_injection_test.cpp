// Chosen answers and failures: answered without the real method, with the caller's
// stack left exactly as a real call leaves it.
#include "tests/rig/device_fixture.h"

extern "C" std::uint32_t __cdecl rig_test_call(const void* function, const std::uint32_t* args, int words,
                                              int* stackDelta);

// Pushes the words, calls, and reports how far ESP ended from where it was before the
// pushes: 0 when the callee popped exactly its arguments.
asm(R"(
    .text
    .intel_syntax noprefix
    .globl _rig_test_call
_rig_test_call:
    push ebp
    mov ebp, esp
    push esi
    push edi
    mov edi, esp
    mov esi, [ebp+12]
    mov ecx, [ebp+16]
1:  test ecx, ecx
    jz 2f
    dec ecx
    push dword ptr [esi+ecx*4]
    jmp 1b
2:  call dword ptr [ebp+8]
    mov ecx, esp
    sub ecx, edi
    mov edx, [ebp+20]
    mov [edx], ecx
    mov esp, edi
    pop edi
    pop esi
    pop ebp
    ret
    .att_syntax prefix
)");

namespace {

using rig::Api;
using rig_test::DeviceTest;

struct RawCall {
    std::uint32_t result;
    int stackDelta;
};

RawCall CallSlot(void* object, const char* method, std::vector<std::uint32_t> args)
{
    args.insert(args.begin(), reinterpret_cast<std::uint32_t>(object));
    const void* function = (*static_cast<void* const* const*>(object))[rig::MethodSlot(Api::Device, method)];
    RawCall call{};
    call.result = rig_test_call(function, args.data(), static_cast<int>(args.size()), &call.stackDelta);
    return call;
}

struct FailedMethod {
    const char* method;
    int argWords;
    int outIndex;  // an interface handed out there, or -1
};

#if ZOV_D3D_VERSION == 9
constexpr FailedMethod kFailedMethods[] = {
    {"TestCooperativeLevel", 0, -1}, {"SetRenderState", 2, -1}, {"GetRenderTarget", 2, 1},
    {"Clear", 6, -1},                {"CreateTexture", 8, 6},
};
#else
constexpr FailedMethod kFailedMethods[] = {
    {"TestCooperativeLevel", 0, -1}, {"SetRenderState", 2, -1}, {"GetRenderTarget", 1, 0},
    {"Clear", 6, -1},                {"CreateTexture", 7, 6},
};
#endif

TEST_F(DeviceTest, AFailedMethodPopsItsArgumentsAndHandsOutNothing)
{
    for (const auto& failed : kFailedMethods) {
        SCOPED_TRACE(failed.method);
        rig::Fail(Api::Device, failed.method, E_OUTOFMEMORY);
        void* handedOut = reinterpret_cast<void*>(0x1234);
        std::vector<std::uint32_t> args(failed.argWords, 0);
        if (failed.outIndex >= 0) args[failed.outIndex] = reinterpret_cast<std::uint32_t>(&handedOut);
        const RawCall call = CallSlot(device_, failed.method, args);
        EXPECT_EQ(call.result, static_cast<std::uint32_t>(E_OUTOFMEMORY));
        EXPECT_EQ(call.stackDelta, 0);
        if (failed.outIndex >= 0) {
            EXPECT_EQ(handedOut, nullptr);
        }
        const auto calls = rig::Calls(Api::Device, failed.method);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_FALSE(calls[0].realCalled);
        EXPECT_EQ(calls[0].args, args);
    }
}

TEST_F(DeviceTest, AForwardedMethodPopsItsArguments)
{
    using Forwarded = std::pair<const char*, std::vector<std::uint32_t>>;
    const std::uint32_t depth = std::bit_cast<std::uint32_t>(1.0f);
    for (const auto& [method, args] : {Forwarded{"TestCooperativeLevel", {}},
                                       Forwarded{"SetRenderState", {D3DRS_LIGHTING, FALSE}},
                                       Forwarded{"Clear", {0, 0, D3DCLEAR_TARGET, 0xFF000000, depth, 0}}}) {
        SCOPED_TRACE(method);
        const RawCall call = CallSlot(device_, method, args);
        EXPECT_EQ(call.result, static_cast<std::uint32_t>(D3D_OK));
        EXPECT_EQ(call.stackDelta, 0);
    }
}

TEST_F(DeviceTest, AFailureSkipsCallsThenActsForAGivenCount)
{
    rig::Fail(Api::Device, "SetRenderState", E_FAIL, {.skip = 1, .count = 2});
    std::vector<HRESULT> answers;
    for (int i = 0; i < 4; ++i) answers.push_back(device_->SetRenderState(D3DRS_LIGHTING, FALSE));
    EXPECT_EQ(answers, (std::vector<HRESULT>{D3D_OK, E_FAIL, E_FAIL, D3D_OK}));
    std::vector<bool> real;
    for (const auto& call : rig::Calls(Api::Device, "SetRenderState")) real.push_back(call.realCalled);
    EXPECT_EQ(real, (std::vector<bool>{true, false, false, true}));
}

TEST_F(DeviceTest, ChosenAnswersOfTheLostDeviceProtocol)
{
    rig::Answer(Api::Device, "TestCooperativeLevel", static_cast<std::uint32_t>(D3DERR_DEVICENOTRESET));
    rig::Fail(Api::Device, "Present", D3DERR_DEVICELOST);
    rig::Fail(Api::Device, "Reset", D3DERR_INVALIDCALL, {.count = 1});
    EXPECT_EQ(device_->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
    EXPECT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
    D3DPRESENT_PARAMETERS parameters = parameters_;
    EXPECT_EQ(device_->Reset(&parameters), D3DERR_INVALIDCALL);
    parameters = parameters_;
    EXPECT_EQ(device_->Reset(&parameters), D3D_OK);
}

TEST_F(DeviceTest, AFailedCreateDeviceHandsOutNull)
{
    rig::Fail(Api::Direct3D, "CreateDevice", D3DERR_NOTAVAILABLE);
    rig_test::Device* second = reinterpret_cast<rig_test::Device*>(0x1234);
    D3DPRESENT_PARAMETERS parameters = parameters_;
    EXPECT_EQ(direct3D_->CreateDevice(0, D3DDEVTYPE_HAL, window_.handle(), D3DCREATE_SOFTWARE_VERTEXPROCESSING,
                                      &parameters, &second),
              D3DERR_NOTAVAILABLE);
    EXPECT_EQ(second, nullptr);
}

TEST(FunctionAnswer, Direct3DCreateAnswersNull)
{
    rig_test::InterposeThisProgram();
    rig::Reset();
    rig::Answer(Api::Function, rig::kDirect3DCreate, 0, {.count = 1});
    EXPECT_EQ(rig_test::CreateDirect3D(), nullptr);
    rig_test::Direct3D* direct3D = rig_test::CreateDirect3D();
    ASSERT_NE(direct3D, nullptr);
    EXPECT_TRUE(rig::IsProxy(direct3D));
    direct3D->Release();
    rig::Reset();
}

#if ZOV_D3D_VERSION == 9
TEST_F(DeviceTest, AChosenFloatAnswerArrivesAsAFloat)
{
    rig::Answer(Api::Device, "GetNPatchMode", std::bit_cast<std::uint32_t>(2.5f));
    EXPECT_EQ(device_->GetNPatchMode(), 2.5f);
    rig::ClearRules();
    EXPECT_EQ(device_->GetNPatchMode(), 0.0f);
}
#endif

TEST_F(DeviceTest, LaterOverridesWrapEarlierOnesAndEditsFollowSuccess)
{
    std::vector<int> order;
    rig::Override(Api::Device, "SetRenderState", [&](rig::Invocation& call) {
        order.push_back(1);
        return call.CallReal();
    });
    rig::Override(Api::Device, "SetRenderState", [&](rig::Invocation& call) {
        order.push_back(2);
        call.args()[1] = TRUE;  // the real method gets the edited argument
        return call.CallReal();
    });
    rig::EditAfter(Api::Device, "SetRenderState", [&](rig::Invocation&) { order.push_back(3); });
    EXPECT_EQ(device_->SetRenderState(D3DRS_LIGHTING, FALSE), D3D_OK);
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
    DWORD lighting = FALSE;
    static_cast<rig_test::Device*>(rig::Real(device_))->GetRenderState(D3DRS_LIGHTING, &lighting);
    EXPECT_EQ(lighting, static_cast<DWORD>(TRUE));
    EXPECT_EQ(rig::CallArgs(Api::Device, "SetRenderState"), (rig::ArgLists{{D3DRS_LIGHTING, FALSE}}));
}

}  // namespace
