// The compiler's messages as a D3DX9 buffer: the text and its terminating zero.
#pragma once

#include <d3dx9.h>

#include <string_view>

namespace effect9 {

// Null when the buffer cannot be made.
ID3DXBuffer* MakeMessageBuffer(std::string_view text);

}  // namespace effect9
