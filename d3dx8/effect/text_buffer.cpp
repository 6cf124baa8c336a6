/*
 * Copies a text into a COM buffer whose count starts at one, so the caller ends its life with
 * Release.
 */
#include "d3dx8/effect/text_buffer.h"

#include <new>
#include <string>

#include "d3dx8/ref_counted.h"

namespace d3dx8 {

namespace {

class TextBuffer final : public RefCounted<ID3DXBuffer> {
public:
    explicit TextBuffer(std::string_view text) : text_(text) {}

    LPVOID STDMETHODCALLTYPE GetBufferPointer() override { return text_.data(); }
    // Counts the zero that std::string keeps after its characters: "abc" gives 4, an empty text 1.
    DWORD STDMETHODCALLTYPE GetBufferSize() override { return static_cast<DWORD>(text_.size() + 1); }

private:
    std::string text_;
};

}  // namespace

ID3DXBuffer* makeTextBuffer(std::string_view text) noexcept
{
    try {
        return new TextBuffer(text);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace d3dx8
