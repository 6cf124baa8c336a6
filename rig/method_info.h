// What the interception needs to know of one method or function, derived from its
// declared type: its table slot, how many 32-bit words of arguments the callee pops,
// what it returns and which arguments hand out interfaces we proxy.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "rig/d3d_version.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

inline constexpr int kMaxArgWords = 16;

enum class Returns : std::uint8_t { Word, HResult, Void, Float };

struct MethodInfo {
    const char* name;
    int slot;      // position in the method table; for functions their index
    int argWords;  // after `this` for methods
    Returns returns;
    std::array<std::int8_t, kMaxArgWords> handedOut;  // Api per argument, or -1
    std::int8_t returnedApi;                          // an interface returned by value, or -1
};

namespace detail {

template <typename R>
constexpr Returns ReturnsOf()
{
    if constexpr (std::is_void_v<R>) return Returns::Void;
    else if constexpr (std::is_same_v<R, HRESULT>) return Returns::HResult;
    else if constexpr (std::is_floating_point_v<R>) return Returns::Float;
    else return Returns::Word;
}

template <typename R>
constexpr int ReturnedApi()
{
    if constexpr (std::is_pointer_v<R>) return kHandedOutApi<R*>;
    else return -1;
}

template <typename A>
inline constexpr std::size_t kStackSize = std::is_reference_v<A> ? sizeof(void*) : sizeof(A);

// Every argument is one stack word, so argument index and word index agree.
template <typename R, typename... A>
constexpr MethodInfo Describe(const char* name, int slot)
{
    static_assert(((kStackSize<A> <= 4) && ...), "wider arguments need word bookkeeping");
    static_assert(sizeof...(A) <= kMaxArgWords);
    MethodInfo info{name, slot, static_cast<int>(sizeof...(A)), ReturnsOf<R>(), {}, ReturnedApi<R>()};
    info.handedOut.fill(-1);
    int index = 0;
    ((info.handedOut[index++] = static_cast<std::int8_t>(kHandedOutApi<A>)), ...);
    return info;
}

template <typename M>
struct MemberTraits;
template <typename C, typename R, typename... A>
struct MemberTraits<R (__stdcall C::*)(A...)> {
    static MethodInfo Describe(const char* name, int slot) { return detail::Describe<R, A...>(name, slot); }
};

template <typename F>
struct FunctionTraits;
template <typename R, typename... A>
struct FunctionTraits<R __stdcall(A...)> {
    static MethodInfo Describe(const char* name, int index) { return detail::Describe<R, A...>(name, index); }
};

// GCC represents a pointer to a virtual member as 1 + the byte offset of its slot.
template <typename M>
int SlotOf(M member)
{
    struct {
        std::uintptr_t pointer;
        std::ptrdiff_t adjustment;
    } raw;
    static_assert(sizeof(raw) == sizeof(member));
    std::memcpy(&raw, &member, sizeof raw);
    return static_cast<int>((raw.pointer - 1) / sizeof(void*));
}

}  // namespace detail

template <typename M>
MethodInfo DescribeMethod(const char* name, M member)
{
    return detail::MemberTraits<M>::Describe(name, detail::SlotOf(member));
}

}  // namespace rig
