// Reads the export and import tables of a module loaded in this process.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pe {

// Walks the PE structures of a mapped module, taking its HMODULE as the address where the image
// starts. Headers reaches the NT headers, whose data directories give ExportsByName, ExportBase
// and Imports the RVAs of their tables, and At turns each RVA into a typed pointer. Those pointers
// look straight into the image, so they last only while the module stays loaded, whereas the
// returned maps and vectors hold their own copies of the names.
struct Import {
    std::string dll;
    bool byOrdinal;
    std::uint16_t ordinal;  // when byOrdinal
    std::string name;       // otherwise
};

inline const IMAGE_NT_HEADERS* Headers(HMODULE module)
{
    auto* base = reinterpret_cast<const std::uint8_t*>(module);
    auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    return reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
}

template <typename T>
const T* At(HMODULE module, DWORD rva)
{
    return reinterpret_cast<const T*>(reinterpret_cast<const std::uint8_t*>(module) + rva);
}

inline DWORD ExportBase(HMODULE module)
{
    const auto& dir = Headers(module)->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    return At<IMAGE_EXPORT_DIRECTORY>(module, dir.VirtualAddress)->Base;
}

// Exported name -> export ordinal.
inline std::map<std::string, DWORD> ExportsByName(HMODULE module)
{
    const auto& dir = Headers(module)->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    const auto* exports = At<IMAGE_EXPORT_DIRECTORY>(module, dir.VirtualAddress);
    const auto* names = At<DWORD>(module, exports->AddressOfNames);
    const auto* ordinals = At<WORD>(module, exports->AddressOfNameOrdinals);
    std::map<std::string, DWORD> result;
    // Names and name ordinals are parallel arrays. The stored ordinals are relative to Base: with
    // Base 5, a stored 2 is export ordinal 7. Exports without a name don't appear.
    for (DWORD i = 0; i < exports->NumberOfNames; ++i)
        result[At<char>(module, names[i])] = exports->Base + ordinals[i];
    return result;
}

inline std::vector<Import> Imports(HMODULE module)
{
    const auto& dir = Headers(module)->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    std::vector<Import> result;
    for (auto* desc = At<IMAGE_IMPORT_DESCRIPTOR>(module, dir.VirtualAddress); desc->Name != 0;
         ++desc) {
        const std::string dll = At<char>(module, desc->Name);
        // The loader overwrites FirstThunk's entries with function addresses, so the names and
        // ordinals are read from the untouched lookup table when there is one.
        const DWORD lookup = desc->OriginalFirstThunk != 0 ? desc->OriginalFirstThunk : desc->FirstThunk;
        for (auto* thunk = At<IMAGE_THUNK_DATA32>(module, lookup); thunk->u1.AddressOfData != 0;
             ++thunk) {
            // The top bit marks an import by ordinal, with the number in the low 16 bits:
            // 0x80000011 is ordinal 17.
            if (IMAGE_SNAP_BY_ORDINAL32(thunk->u1.Ordinal))
                result.push_back({dll, true, static_cast<std::uint16_t>(IMAGE_ORDINAL32(thunk->u1.Ordinal)), {}});
            else
                result.push_back({dll, false, 0,
                                  At<IMAGE_IMPORT_BY_NAME>(module, thunk->u1.AddressOfData)->Name});
        }
    }
    return result;
}

// Where a call through `code` really lands: follows an import thunk (jmp [address]).
inline const void* FollowImportThunk(const void* code)
{
    auto* bytes = static_cast<const std::uint8_t*>(code);
    if (bytes[0] == 0xFF && bytes[1] == 0x25) {
        // In 32-bit code the four bytes after FF 25 are the slot's absolute address, so one read
        // finds the slot and a second the target.
        const void* const* slot = *reinterpret_cast<const void* const* const*>(bytes + 2);
        return *slot;
    }
    return code;
}

inline bool Contains(HMODULE module, const void* address)
{
    auto* base = reinterpret_cast<const std::uint8_t*>(module);
    auto* p = static_cast<const std::uint8_t*>(address);
    // The end is exclusive: base + SizeOfImage is already outside.
    return p >= base && p < base + Headers(module)->OptionalHeader.SizeOfImage;
}

}  // namespace pe
