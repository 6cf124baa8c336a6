// The host's growable array of pointers; the host functions manage its storage.
#pragma once

#include <cstdint>

struct PointerArray {
    void** items = nullptr;
    std::int32_t count = 0;
    std::int32_t capacity = 0;
};
