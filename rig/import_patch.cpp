// Repoints entries of a loaded module's import address table.
#include <cstdint>
#include <cstring>
#include <functional>

#include "rig/rig.h"

namespace rig::inline RIG_VERSION_NAMESPACE {

namespace {

// A module handle is the address the image is loaded at, so adding a relative address from its
// headers gives a usable pointer.
template <typename T>
T* At(HMODULE module, DWORD rva)
{
    return reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(module) + rva);
}

// The table's page may be read-only, so it is made writable for this one write and then given its
// old protection back.
void WriteEntry(void** entry, const void* value)
{
    DWORD previous = 0;
    if (!VirtualProtect(entry, sizeof *entry, PAGE_READWRITE, &previous)) return;
    *entry = const_cast<void*>(value);
    // VirtualProtect fails without a place for the old protection, so `previous` serves as both
    // input and output.
    VirtualProtect(entry, sizeof *entry, previous, &previous);
    FlushInstructionCache(GetCurrentProcess(), entry, sizeof *entry);
}

// Calls `matches` with each lookup entry of `dll`'s imports; patches those it accepts.
void* PatchWhere(HMODULE module, const char* dll, const void* replacement,
                 const std::function<bool(const IMAGE_THUNK_DATA32& lookup)>& matches)
{
    if (module == nullptr) return nullptr;
    const auto* dos = At<IMAGE_DOS_HEADER>(module, 0);
    const auto* nt = At<IMAGE_NT_HEADERS32>(module, dos->e_lfanew);
    const auto& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (directory.VirtualAddress == 0) return nullptr;
    void* original = nullptr;
    // A zero Name ends the descriptors. The loop goes on past a match, as a module may list the
    // same DLL more than once.
    for (auto* descriptor = At<IMAGE_IMPORT_DESCRIPTOR>(module, directory.VirtualAddress); descriptor->Name != 0;
         ++descriptor) {
        if (_stricmp(At<char>(module, descriptor->Name), dll) != 0) continue;
        if (descriptor->OriginalFirstThunk == 0) continue;  // names lost: nothing to match
        const auto* lookup = At<IMAGE_THUNK_DATA32>(module, descriptor->OriginalFirstThunk);
        // Two arrays in step: lookup keeps the name or ordinal, entry the address that calls go
        // through, so the third of one belongs to the third of the other.
        auto** entry = At<void*>(module, descriptor->FirstThunk);
        for (; lookup->u1.AddressOfData != 0; ++lookup, ++entry) {
            if (!matches(*lookup)) continue;
            if (original == nullptr) original = *entry;
            WriteEntry(entry, replacement);
        }
    }
    return original;
}

}  // namespace

// Answers the address found in the first matching entry, or null when nothing matches.
void* PatchImport(HMODULE module, const char* dll, const char* function, const void* replacement)
{
    return PatchWhere(module, dll, replacement, [module, function](const IMAGE_THUNK_DATA32& lookup) {
        // An ordinal import has no name; its word holds a number, not an address to read.
        if (IMAGE_SNAP_BY_ORDINAL32(lookup.u1.Ordinal)) return false;
        return std::strcmp(At<IMAGE_IMPORT_BY_NAME>(module, lookup.u1.AddressOfData)->Name, function) == 0;
    });
}

void* PatchImportByOrdinal(HMODULE module, const char* dll, std::uint16_t ordinal, const void* replacement)
{
    return PatchWhere(module, dll, replacement, [ordinal](const IMAGE_THUNK_DATA32& lookup) {
        return IMAGE_SNAP_BY_ORDINAL32(lookup.u1.Ordinal) && IMAGE_ORDINAL32(lookup.u1.Ordinal) == ordinal;
    });
}

ScopedImportPatch::ScopedImportPatch(HMODULE module, const char* dll, const char* function,
                                     const void* replacement)
    : module_(module), dll_(dll), function_(function),
      original_(PatchImport(module, dll, function, replacement))
{
}

ScopedImportPatch::~ScopedImportPatch()
{
    // Null means nothing matched, so there is nothing to put back.
    if (original_ != nullptr) PatchImport(module_, dll_.c_str(), function_.c_str(), original_);
}

}  // namespace rig
