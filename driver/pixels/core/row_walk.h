// Walks one row of a conversion whose pixel loop is body: body.template
// operator()<InBytes, OutBytes, How>(in, out, first, count) converts count pixels from in
// to out, in and out pointing at the pixel numbered first (for the row's plane).
// Where one side has 3-byte pixels, the active row variant may widen or narrow that
// side through a word buffer, so that the loop itself runs on 4-byte words; otherwise
// the 3-byte side is read and written wide but for the row's last pixel.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "driver/pixels/core/pixel_codecs.h"
#include "driver/pixels/core/row_variants.h"

namespace pixels::codec {

inline constexpr std::size_t kWordBufferPixels = 256;

template <int SourceBytes, int TargetBytes, typename Body>
void WalkRow(const std::uint8_t* in, std::uint8_t* out, std::size_t count, Body body)
{
    static_assert(SourceBytes != 3 || TargetBytes != 3, "3-byte rows on both sides are copies");
    if constexpr (SourceBytes != 3 && TargetBytes != 3) {
        body.template operator()<SourceBytes, TargetBytes, Access::Exact>(in, out, 0, count);
    } else {
        if (count == 0) return;
        const ThreeByteRows* rows = ActiveThreeByteRows();
        if (rows == nullptr) {
            const std::size_t last = count - 1;
            body.template operator()<SourceBytes, TargetBytes, Access::Wide>(in, out, 0, last);
            body.template operator()<SourceBytes, TargetBytes, Access::Exact>(in + last * SourceBytes,
                                                                             out + last * TargetBytes, last, 1);
            return;
        }
        std::uint32_t words[kWordBufferPixels];
        auto* wordBytes = reinterpret_cast<std::uint8_t*>(words);
        for (std::size_t first = 0; first < count; first += kWordBufferPixels) {
            const std::size_t pixels = std::min(kWordBufferPixels, count - first);
            if constexpr (SourceBytes == 3) {
                rows->widen(in + first * 3, words, pixels);
                body.template operator()<4, TargetBytes, Access::Exact>(wordBytes, out + first * TargetBytes, first,
                                                                       pixels);
            } else {
                body.template operator()<SourceBytes, 4, Access::Exact>(in + first * SourceBytes, wordBytes, first,
                                                                       pixels);
                rows->narrow(wordBytes, out + first * 3, pixels);
            }
        }
    }
}

}  // namespace pixels::codec
