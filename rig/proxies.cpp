// The proxy registry: proxies by real object, references, and the public reference checks.
#include "rig/proxies.h"

#include <cstdio>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "rig/interface_tables.h"
#include "rig/rig_lock.h"
#include "rig/thunks.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

namespace {

// Keeps one process-wide table of forwarding proxies and the counts held through them. HandOut
// turns a real object into its proxy, trying a known one, then a spare, before making another;
// UnwrapProxies and Real go the other way. CountAddRef, CountRelease and CalledAfterRelease update
// a proxy's count and flags, which TrackedObjects copies out for the reports. RigLock guards this
// state and is not recursive, so Proxies, AliveObjects and Real leave the locking to what they
// call.
struct Registry {
    std::vector<std::unique_ptr<Proxy>> all;  // in the order they were made
    // An entry goes when a Release answers 0 or its proxy is recycled, so that a reused address
    // does not find the old proxy.
    std::unordered_map<void*, Proxy*> byReal;
    std::unordered_set<const void*> proxies;
    std::vector<Proxy*> spare;  // recycled, handed out again before any new one is made
};

// Never destroyed: a plug-in still loaded at exit calls in after static destruction.
Registry& TheRegistry()
{
    static Registry& registry = *new Registry;
    return registry;
}

// The caller must hold RigLock. The pointer is only compared, not read, so null, plain integers
// and freed addresses may be passed.
Proxy* FindLocked(const void* object)
{
    auto& registry = TheRegistry();
    return registry.proxies.contains(object) ? static_cast<Proxy*>(const_cast<void*>(object)) : nullptr;
}

}  // namespace

void* HandOut(Api api, void* real)
{
    if (real == nullptr) return nullptr;
    std::lock_guard releasing(ReleaseLock());
    std::lock_guard guard(RigLock());
    auto& registry = TheRegistry();
    if (FindLocked(real) != nullptr) return real;  // a proxy handed back through a rule
    const auto found = registry.byReal.find(real);
    if (found != registry.byReal.end() && found->second->api == api) {
        Proxy& proxy = *found->second;
        // The count reached 0 while the real object lived on, for instance kept by its device. The
        // count restarts at 1 and the misuse flags clear, but the proxy's address stays the same.
        if (proxy.references <= 0) proxy = Proxy{proxy.methods, real, api};  // a new life
        else ++proxy.references;
        return &proxy;
    }
    if (!registry.spare.empty()) {
        Proxy* reused = registry.spare.back();
        registry.spare.pop_back();
        *reused = Proxy{reused->methods, real, api};
        // A spare is still in all and in proxies, so only byReal needs an entry; the assignment
        // above also set spare back to false.
        registry.byReal[real] = reused;
        return reused;
    }
    auto proxy = std::make_unique<Proxy>(Proxy{ProxyMethodTable(), real, api});
    Proxy* made = proxy.get();
    registry.all.push_back(std::move(proxy));
    registry.byReal[real] = made;
    registry.proxies.insert(made);
    return made;
}

void UnwrapProxies(std::span<std::uint32_t> words)
{
    std::lock_guard guard(RigLock());
    for (auto& word : words) {
        if (Proxy* proxy = FindLocked(reinterpret_cast<const void*>(word)))
            word = reinterpret_cast<std::uint32_t>(proxy->real);
    }
}

Proxy* AsProxy(const void* object)
{
    std::lock_guard guard(RigLock());
    return FindLocked(object);
}

void CountAddRef(Proxy& proxy)
{
    std::lock_guard guard(RigLock());
    ++proxy.references;
}

void CountRelease(Proxy& proxy, std::uint32_t realAnswer)
{
    std::lock_guard guard(RigLock());
    // With one reference held, a first Release gives 0; a second sets the flag and leaves the
    // count at 0.
    if (proxy.references > 0) --proxy.references;
    else proxy.overReleased = true;
    if (realAnswer == 0) {
        proxy.realReleased = true;
        // Its address may come back as a new object.
        auto& byReal = TheRegistry().byReal;
        const auto found = byReal.find(proxy.real);
        // The entry may have passed to another proxy, as when HandOut met the same address under a
        // different api; that one must stay.
        if (found != byReal.end() && found->second == &proxy) byReal.erase(found);
    }
}

bool CalledAfterRelease(Proxy& proxy)
{
    std::lock_guard guard(RigLock());
    if (!proxy.realReleased) return false;
    proxy.usedAfterRelease = true;
    return true;
}

// Destroys the proxies, so no Proxy pointer or handed-out address may be used afterwards.
void ForgetProxies()
{
    std::lock_guard guard(RigLock());
    auto& registry = TheRegistry();
    registry.byReal.clear();
    registry.proxies.clear();
    registry.spare.clear();
    registry.all.clear();
}

void RecycleReleasedProxies()
{
    std::lock_guard guard(RigLock());
    auto& registry = TheRegistry();
    for (const auto& proxy : registry.all) {
        // Misused proxies are left out so that AliveObjects can still report them. Those already
        // spare are skipped, or one proxy could be handed out twice.
        if (proxy->spare || proxy->references != 0 || proxy->overReleased || proxy->usedAfterRelease) continue;
        // A real object still alive that comes back is given a proxy anew.
        const auto found = registry.byReal.find(proxy->real);
        if (found != registry.byReal.end() && found->second == proxy.get()) registry.byReal.erase(found);
        proxy->spare = true;
        registry.spare.push_back(proxy.get());
    }
}

std::vector<Tracked> TrackedObjects()
{
    std::lock_guard guard(RigLock());
    std::vector<Tracked> tracked;
    for (const auto& proxy : TheRegistry().all)
        tracked.push_back({proxy->api, proxy.get(), proxy->real, proxy->references, proxy->overReleased,
                           proxy->realReleased, proxy->usedAfterRelease});
    return tracked;
}

std::vector<void*> Proxies(Api api)
{
    std::vector<void*> found;
    for (const auto& object : TrackedObjects())
        if (object.api == api) found.push_back(object.proxy);
    return found;
}

std::string AliveObjects()
{
    std::string report;
    char line[160];
    for (const auto& object : TrackedObjects()) {
        if (object.references == 0 && !object.overReleased && !object.usedAfterRelease) continue;
        std::snprintf(line, sizeof line, "%s %p (real %p): %ld reference(s) held%s%s\n", ApiName(object.api),
                      object.proxy, object.real, object.references,
                      object.overReleased ? ", released more often than obtained" : "",
                      object.usedAfterRelease ? ", called after its real object was released" : "");
        report += line;
    }
    return report;
}

long ProxyReferences(const void* object)
{
    std::lock_guard guard(RigLock());
    const Proxy* proxy = FindLocked(object);
    return proxy != nullptr ? proxy->references : -1;
}

void* Real(void* object)
{
    const Proxy* proxy = AsProxy(object);
    return proxy != nullptr ? proxy->real : object;
}

void* ProxyFor(Api api, void* real)
{
    if (MethodsOf(api).empty()) return real;
    return HandOut(api, real);
}

bool IsProxy(const void* object)
{
    return AsProxy(object) != nullptr;
}

ULONG RefCount(void* object)
{
    // Working on the real object leaves the proxy's own count and the call record untouched. With
    // 2 references held, AddRef makes 3 and Release answers 2.
    auto* real = static_cast<IUnknown*>(Real(object));
    real->AddRef();
    return real->Release();
}

}  // namespace rig
