// The interception engine and the dispatcher the slot entry points enter.
#include "rig/interception.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "rig/call_record.h"
#include "rig/interface_tables.h"
#include "rig/rig_lock.h"
#include "rig/rules.h"
#include "rig/thunks.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

namespace {

enum UnknownSlot { kQueryInterface = 0, kAddRef = 1, kRelease = 2 };

// Only an HRESULT can report failure, by its top bit: 0x80004005 is negative and fails, 1
// succeeds. A count, pointer or void result passes as success.
bool Succeeded(const MethodInfo& method, std::uint32_t result)
{
    return method.returns != Returns::HResult || static_cast<std::int32_t>(result) >= 0;
}

// One call on its way to the real function. words_ holds what that function receives, and handlers
// and edits work on it through args(), so a word changed by a handler before CallReal is what the
// real function sees.
class InterceptedCall final : public Invocation {
public:
    InterceptedCall(Api api, const MethodInfo& method, Proxy* proxy, const void* realFunction,
                    std::span<const std::uint32_t> callerArgs, Rules rules)
        : api_(api), method_(method), proxy_(proxy), realFunction_(realFunction), rules_(std::move(rules)),
          first_(proxy != nullptr ? 1 : 0)
    {
        // A method gets its object as the first word: with two arguments the words are real, a, b
        // and first_ is 1. A plain function has just a, b and first_ is 0.
        if (proxy != nullptr) words_[0] = reinterpret_cast<std::uint32_t>(proxy->real);
        std::copy(callerArgs.begin(), callerArgs.end(), words_.begin() + first_);
        UnwrapProxies(args());
    }

    Api api() const override { return api_; }
    const char* method() const override { return method_.name; }
    void* object() const override { return proxy_; }
    void* real() const override { return proxy_ != nullptr ? proxy_->real : nullptr; }
    std::span<std::uint32_t> args() override
    {
        return {words_.data() + first_, static_cast<std::size_t>(method_.argWords)};
    }

    std::uint32_t CallReal() override
    {
        // Each layer's own CallReal reaches the next one: with two layers, depth 0 runs the first,
        // depth 1 the second and depth 2 the real function. Putting depth_ back lets a handler
        // call CallReal again and pass through the same later layers.
        const std::size_t layer = depth_;
        if (layer >= rules_.layers.size()) return CallBottom();
        ++depth_;
        const std::uint32_t result = rules_.layers[layer](*this);
        depth_ = layer;
        return result;
    }

    // A chosen answer hands out nothing.
    void ClearHandedOut()
    {
        for (int i = 0; i < method_.argWords; ++i) {
            if (method_.handedOut[i] < 0 && !IsQueryInterface(i)) continue;
            if (auto* out = arg<void**>(i)) *out = nullptr;
        }
    }

    bool realCalled() const { return realCalled_; }

    // Interfaces handed out come back as proxies, whoever made them: the real method or
    // a handler that answered with objects of its own.
    std::uint32_t HandOutProxies(std::uint32_t result)
    {
        if (!Succeeded(method_, result)) return result;
        for (int i = 0; i < method_.argWords; ++i) {
            const int handed = method_.handedOut[i];
            if (handed < 0 || MethodsOf(static_cast<Api>(handed)).empty()) continue;
            if (auto* out = arg<void**>(i); out != nullptr) *out = HandOut(static_cast<Api>(handed), *out);
        }
        if (method_.returnedApi >= 0 && !MethodsOf(static_cast<Api>(method_.returnedApi)).empty())
            result = reinterpret_cast<std::uint32_t>(
                HandOut(static_cast<Api>(method_.returnedApi), reinterpret_cast<void*>(result)));
        return result;
    }

private:
    bool IsQueryInterface(int argIndex) const
    {
        return proxy_ != nullptr && method_.slot == kQueryInterface && argIndex == 1;
    }

    std::uint32_t CallBottom()
    {
        realCalled_ = true;
        std::unique_lock<std::recursive_mutex> releasing;
        // Held to the end of the function, so the real release and the proxy's count change
        // together for whoever takes this lock.
        if (proxy_ != nullptr && method_.slot == kRelease) releasing = std::unique_lock(ReleaseLock());
        std::uint32_t result =
            CallRaw(realFunction_, words_.data(), first_ + method_.argWords, method_.returns == Returns::Float);
        // The order matters: CountReferences compares with the real pointer, so it runs before
        // HandOutProxies, and the edits run last, on arguments that already hold proxies.
        if (proxy_ != nullptr) CountReferences(result);
        result = HandOutProxies(result);
        if (Succeeded(method_, result))
            for (auto& edit : rules_.edits) edit(*this);
        return result;
    }

    void CountReferences(std::uint32_t result)
    {
        if (method_.slot == kAddRef) CountAddRef(*proxy_);
        if (method_.slot == kRelease) CountRelease(*proxy_, result);
        if (method_.slot == kQueryInterface && Succeeded(method_, result)) {
            auto* out = arg<void**>(1);
            // Only an answer that is this same real object is wrapped here, as a proxy of the same
            // interface.
            if (out != nullptr && *out == proxy_->real) *out = HandOut(api_, *out);
        }
    }

    Api api_;
    const MethodInfo& method_;
    Proxy* proxy_;
    const void* realFunction_;
    Rules rules_;
    int first_;
    std::array<std::uint32_t, kMaxArgWords + 1> words_{};
    std::size_t depth_ = 0;
    bool realCalled_ = false;
};

// The first word of a COM object points to its table of methods.
const void* RealMethod(const Proxy& proxy, std::uint32_t slot)
{
    return (*static_cast<const void* const* const*>(proxy.real))[slot];
}

// The real object is gone: calling it would run freed memory. Recorded, reported, and
// answered as a refused call.
std::uint32_t RefuseCallAfterRelease(const Proxy& proxy, const MethodInfo& method,
                                     std::span<const std::uint32_t> args)
{
    std::fprintf(stderr, "rig: %s.%s called on %p after its real object was released\n", ApiName(proxy.api),
                 method.name, static_cast<const void*>(&proxy));
    const std::uint32_t answer =
        method.returns == Returns::HResult ? static_cast<std::uint32_t>(D3DERR_INVALIDCALL) : 0;
    EndCall(BeginCall(proxy.api, method.name, &proxy, args), answer, false);
    return answer;
}

}  // namespace

std::uint32_t Intercept(Api api, const MethodInfo& method, Proxy* proxy, const void* realFunction,
                        std::span<const std::uint32_t> callerArgs, bool quiet)
{
    Rules rules = RulesForCall(api, method.slot);
    const std::uint64_t id = quiet ? 0 : BeginCall(api, method.name, proxy, callerArgs);
    // Both are read before `rules` is moved into the call.
    const bool answered = rules.answer.has_value();
    const std::uint32_t chosen = rules.answer.value_or(0);
    InterceptedCall call(api, method, proxy, realFunction, callerArgs, std::move(rules));
    std::uint32_t result = chosen;
    if (answered) call.ClearHandedOut();
    else result = call.CallReal();
    // When CallBottom ran, it has already turned the objects into proxies; a handler that answered
    // by itself leaves that to this line.
    if (!answered && !call.realCalled()) result = call.HandOutProxies(result);
    if (method.returns == Returns::Void) result = 0;  // whatever EAX held
    EndCall(id, result, call.realCalled());
    return result;
}

std::uint64_t Dispatch(ThunkFrame* frame)
{
    auto* proxy = static_cast<Proxy*>(frame->self);
    const auto methods = MethodsOf(proxy->api);
    if (frame->slot >= methods.size()) {
        std::fprintf(stderr, "rig: %s proxy called at slot %u beyond its table\n", ApiName(proxy->api),
                     frame->slot);
        // Without a method description the number of words to pop is unknown, so there is no way
        // to return properly to the caller.
        std::abort();
    }
    const MethodInfo& method = methods[frame->slot];
    const std::span<const std::uint32_t> args{frame->args, static_cast<std::size_t>(method.argWords)};
    // RealMethod reads the real object's memory, so it runs only in the branch where that object
    // has not been released.
    const std::uint32_t result = CalledAfterRelease(*proxy)
                                     ? RefuseCallAfterRelease(*proxy, method, args)
                                     : Intercept(proxy->api, method, proxy, RealMethod(*proxy, frame->slot), args);
    // The bytes to take off the stack, object pointer included: two arguments give 4 * 3 = 12, and
    // a float result adds the flag, making 0x1000C.
    std::uint32_t popAndFlags = 4u * (1 + method.argWords);
    if (method.returns == Returns::Float) popAndFlags |= 0x10000;
    // The low half is the result, the high half the byte count and flag; 32-bit x86 returns them
    // in EAX and EDX.
    return result | static_cast<std::uint64_t>(popAndFlags) << 32;
}

}  // namespace rig
