// ID3DXBuffer holding a zero-terminated text, such as a compilation's messages.
#pragma once

#include <string_view>

#include "d3dx8/d3dx8.h"

namespace d3dx8 {

// Null when there is no memory for it. The size counts the terminating zero.
ID3DXBuffer* makeTextBuffer(std::string_view text) noexcept;

}  // namespace d3dx8
