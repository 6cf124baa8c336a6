// The forwarding proxies: one per real object handed out, counting the references its
// holders took through it.
#pragma once

#include <cstdint>
#include <span>

#include "rig/rig.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

struct Proxy {
    const void* const* methods;  // the shared slot entry points, where COM looks
    void* real;
    Api api;
    long references = 1;
    bool overReleased = false;
    bool realReleased = false;
    bool usedAfterRelease = false;
    bool resetFailed = false;  // devices: the last Reset failed (a Wine correction's state)
    bool spare = false;        // free for the next new object (RecycleReleasedProxies)
};

// The proxy for `real` with one more reference; the same real object keeps its proxy
// while it is alive. Null stays null.
void* HandOut(Api api, void* real);
// Replaces every word that is a proxy by its real object.
void UnwrapProxies(std::span<std::uint32_t> words);
Proxy* AsProxy(const void* object);
void CountAddRef(Proxy& proxy);
void CountRelease(Proxy& proxy, std::uint32_t realAnswer);
// True (and noted) when the real object is gone: the call must not reach it.
bool CalledAfterRelease(Proxy& proxy);
void ForgetProxies();

}  // namespace rig
