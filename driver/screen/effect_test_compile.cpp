// Checking an effect text for the host: compiled and let go at once, with the
// compiler's messages copied into the host's buffer.
#include <cstring>
#include <string_view>

#include "driver/api/drawing_api.h"
#include "driver/api/com_reference.h"
#include "driver/screen/screen_surface.h"

namespace {

// strncpy into a buffer of `size` bytes: at most size bytes are written, the rest after
// a shorter text are zero, and a text of size characters or more has no terminator.
void CopyText(char* buffer, int size, std::string_view text)
{
    if (buffer == nullptr || size <= 0) return;
    const std::size_t capacity = static_cast<std::size_t>(size);
    const std::size_t copied = text.size() < capacity ? text.size() : capacity;
    std::memcpy(buffer, text.data(), copied);
    std::memset(buffer + copied, 0, capacity - copied);
}

// The text ends at its first zero byte or at the buffer's end.
std::string_view MessagesOf(api::EffectMessages* messages)
{
    const auto* text = static_cast<const char*>(messages->GetBufferPointer());
    if (text == nullptr) return {};
    return {text, strnlen(text, messages->GetBufferSize())};
}

}  // namespace

int ScreenSurface::TestCompileEffect(EffectRecord* record, char* buffer, int size)
{
    if (record == nullptr || record->source == nullptr) {
        CopyText(buffer, size, "No .FX data\n");
        return 0;
    }
    if (device == nullptr) {
        CopyText(buffer, size, "No D3D device\n");
        return 0;
    }
    ComReference<api::Effect> effect;
    ComReference<api::EffectMessages> messages;
    const HRESULT result =
        api::CreateEffect(device, record->source, static_cast<UINT>(std::strlen(record->source)),
                          effect.Out(), messages.Out());
    if (result != D3D_OK) {
        CopyText(buffer, size, messages ? MessagesOf(messages.Get()) : "Cannot compile effect");
        return 0;
    }
    if (buffer != nullptr && size > 0) buffer[0] = 0;
    if (messages) CopyText(buffer, size, MessagesOf(messages.Get()));
    return 1;
}
