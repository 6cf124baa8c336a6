/*
 * Copies the text into a new D3DX buffer one byte longer, so a three-character message takes four
 * bytes with its zero.
 */
#include "rig/effect9/message_buffer9.h"

#include <cstring>

namespace effect9 {

ID3DXBuffer* MakeMessageBuffer(std::string_view text)
{
    ID3DXBuffer* buffer = nullptr;
    if (FAILED(D3DXCreateBuffer(static_cast<DWORD>(text.size() + 1), &buffer))) return nullptr;
    char* bytes = static_cast<char*>(buffer->GetBufferPointer());
    std::memcpy(bytes, text.data(), text.size());
    bytes[text.size()] = '\0';
    return buffer;
}

}  // namespace effect9
