/*
 * Holds the table of pixel conversions to measure and turns one row of it into images that can be
 * converted again and again. Constructing a PreparedCase sizes and fills its buffers, so the runs
 * afterwards contain only the conversion or the copy. The core and the plain loop read the same
 * source but write to separate targets and planes, which is what lets PlainMatchesCore compare
 * them. The memcpy run has its own pair of buffers and disturbs neither.
 */
#include "benchmark_cases.h"

#include <algorithm>
#include <cstring>

#include "driver/pixels/core/readback_conversion.h"
#include "driver/pixels/core/upload_conversion.h"

namespace pixel_benchmark {

using pixels::TextureFormat;
using Mode = pixels::TextureTransparencyMode;

// D3DX reads back no transparency into a colour, so only its block copies count there.
const std::vector<CaseDescription> kCases = {
    {"upload 32 -> X8R8G8B8 (block copy)", Direction::Upload, 32, TextureFormat::X8R8G8B8, Mode::Opaque, true,
     plain::Upload32ToX8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8, 0},
    {"upload 32 -> A8R8G8B8 colour key", Direction::Upload, 32, TextureFormat::A8R8G8B8, Mode::ColorKey, false,
     plain::Upload32ToA8R8G8B8Keyed, D3DFMT_X8R8G8B8, D3DFMT_A8R8G8B8, kD3DXKey},
    {"upload 24 -> A8R8G8B8 colour key", Direction::Upload, 24, TextureFormat::A8R8G8B8, Mode::ColorKey, false,
     plain::Upload24ToA8R8G8B8Keyed, D3DFMT_R8G8B8, D3DFMT_A8R8G8B8, kD3DXKey},
    {"upload 24 -> X8R8G8B8", Direction::Upload, 24, TextureFormat::X8R8G8B8, Mode::Opaque, false,
     plain::Upload24ToX8R8G8B8, D3DFMT_R8G8B8, D3DFMT_X8R8G8B8, 0},
    {"upload 16 -> R5G6B5 (block copy)", Direction::Upload, 16, TextureFormat::R5G6B5, Mode::Opaque, true,
     plain::Upload16ToR5G6B5, D3DFMT_R5G6B5, D3DFMT_R5G6B5, 0},
    {"upload 24 -> R5G6B5", Direction::Upload, 24, TextureFormat::R5G6B5, Mode::Opaque, false,
     plain::Upload24ToR5G6B5, D3DFMT_R8G8B8, D3DFMT_R5G6B5, 0},
    {"upload 16 -> A4R4G4B4 colour key", Direction::Upload, 16, TextureFormat::A4R4G4B4, Mode::ColorKey, false,
     plain::Upload16ToA4R4G4B4Keyed, D3DFMT_R5G6B5, D3DFMT_A4R4G4B4, kD3DXKey},
    {"upload 15 -> A1R5G5B5 colour key", Direction::Upload, 15, TextureFormat::A1R5G5B5, Mode::ColorKey, false,
     plain::Upload15ToA1R5G5B5Keyed, D3DFMT_X1R5G5B5, D3DFMT_A1R5G5B5, kD3DXKey},
    {"upload 32 -> A8R8G8B8 alpha plane", Direction::Upload, 32, TextureFormat::A8R8G8B8, Mode::AlphaPlane, false,
     plain::Upload32ToA8R8G8B8Plane, D3DFMT_UNKNOWN, D3DFMT_UNKNOWN, 0},
    {"upload 24 -> A8R8G8B8 alpha plane", Direction::Upload, 24, TextureFormat::A8R8G8B8, Mode::AlphaPlane, false,
     plain::Upload24ToA8R8G8B8Plane, D3DFMT_UNKNOWN, D3DFMT_UNKNOWN, 0},
    {"read-back X8R8G8B8 -> 32 (block copy)", Direction::ReadBack, 32, TextureFormat::X8R8G8B8, Mode::ColorKey, true,
     plain::ReadX8R8G8B8To32, D3DFMT_X8R8G8B8, D3DFMT_X8R8G8B8, 0},
    {"read-back A8R8G8B8 -> 32 transparent colour", Direction::ReadBack, 32, TextureFormat::A8R8G8B8, Mode::ColorKey,
     false, plain::ReadA8R8G8B8To32, D3DFMT_UNKNOWN, D3DFMT_UNKNOWN, 0},
    {"read-back A8R8G8B8 -> 24 transparent colour", Direction::ReadBack, 24, TextureFormat::A8R8G8B8, Mode::ColorKey,
     false, plain::ReadA8R8G8B8To24, D3DFMT_UNKNOWN, D3DFMT_UNKNOWN, 0},
    {"read-back X8R8G8B8 -> 24", Direction::ReadBack, 24, TextureFormat::X8R8G8B8, Mode::ColorKey, false,
     plain::ReadX8R8G8B8To24, D3DFMT_X8R8G8B8, D3DFMT_R8G8B8, 0},
    {"read-back A8R8G8B8 -> 24 alpha plane", Direction::ReadBack, 24, TextureFormat::A8R8G8B8, Mode::AlphaPlane,
     false, plain::ReadA8R8G8B8To24Plane, D3DFMT_UNKNOWN, D3DFMT_UNKNOWN, 0},
    {"read-back X8R8G8B8 -> 24 alpha plane", Direction::ReadBack, 24, TextureFormat::X8R8G8B8, Mode::AlphaPlane,
     false, plain::ReadX8R8G8B8To24Plane, D3DFMT_UNKNOWN, D3DFMT_UNKNOWN, 0},
    {"read-back R8G8B8 -> 24 (block copy)", Direction::ReadBack, 24, TextureFormat::R8G8B8, Mode::ColorKey, true,
     plain::ReadR8G8B8To24, D3DFMT_R8G8B8, D3DFMT_R8G8B8, 0},
    {"read-back R8G8B8 -> 24 alpha plane (block copy)", Direction::ReadBack, 24, TextureFormat::R8G8B8,
     Mode::AlphaPlane, true, plain::ReadR8G8B8To24Plane, D3DFMT_UNKNOWN, D3DFMT_UNKNOWN, 0},
    {"read-back R5G6B5 -> 16 (block copy)", Direction::ReadBack, 16, TextureFormat::R5G6B5, Mode::ColorKey, true,
     plain::ReadR5G6B5To16, D3DFMT_R5G6B5, D3DFMT_R5G6B5, 0},
    {"read-back R5G6B5 -> 24", Direction::ReadBack, 24, TextureFormat::R5G6B5, Mode::ColorKey, false,
     plain::ReadR5G6B5To24, D3DFMT_R5G6B5, D3DFMT_R8G8B8, 0},
    {"read-back R5G6B5 -> 24 alpha plane", Direction::ReadBack, 24, TextureFormat::R5G6B5, Mode::AlphaPlane, false,
     plain::ReadR5G6B5To24Plane, D3DFMT_UNKNOWN, D3DFMT_UNKNOWN, 0},
    {"read-back X1R5G5B5 -> 24", Direction::ReadBack, 24, TextureFormat::X1R5G5B5, Mode::ColorKey, false,
     plain::ReadX1R5G5B5To24, D3DFMT_X1R5G5B5, D3DFMT_R8G8B8, 0},
    {"read-back X1R5G5B5 -> 24 alpha plane", Direction::ReadBack, 24, TextureFormat::X1R5G5B5, Mode::AlphaPlane,
     false, plain::ReadX1R5G5B5To24Plane, D3DFMT_UNKNOWN, D3DFMT_UNKNOWN, 0},
    {"read-back A1R5G5B5 -> 24 transparent colour", Direction::ReadBack, 24, TextureFormat::A1R5G5B5, Mode::ColorKey,
     false, plain::ReadA1R5G5B5To24, D3DFMT_UNKNOWN, D3DFMT_UNKNOWN, 0},
    {"read-back A1R5G5B5 -> 24 alpha plane", Direction::ReadBack, 24, TextureFormat::A1R5G5B5, Mode::AlphaPlane,
     false, plain::ReadA1R5G5B5To24Plane, D3DFMT_UNKNOWN, D3DFMT_UNKNOWN, 0},
    {"read-back A4R4G4B4 -> 24 transparent colour", Direction::ReadBack, 24, TextureFormat::A4R4G4B4, Mode::ColorKey,
     false, plain::ReadA4R4G4B4To24, D3DFMT_UNKNOWN, D3DFMT_UNKNOWN, 0},
    {"read-back A4R4G4B4 -> 24 alpha plane", Direction::ReadBack, 24, TextureFormat::A4R4G4B4, Mode::AlphaPlane,
     false, plain::ReadA4R4G4B4To24Plane, D3DFMT_UNKNOWN, D3DFMT_UNKNOWN, 0},
    {"read-back A4R4G4B4 -> 16 transparent colour", Direction::ReadBack, 16, TextureFormat::A4R4G4B4, Mode::ColorKey,
     false, plain::ReadA4R4G4B4To16, D3DFMT_UNKNOWN, D3DFMT_UNKNOWN, 0},
    {"read-back A1R5G5B5 -> 15 transparent colour", Direction::ReadBack, 15, TextureFormat::A1R5G5B5, Mode::ColorKey,
     false, plain::ReadA1R5G5B5To15, D3DFMT_UNKNOWN, D3DFMT_UNKNOWN, 0},
    {"read-back A8R8G8B8 -> 32 alpha plane", Direction::ReadBack, 32, TextureFormat::A8R8G8B8, Mode::AlphaPlane,
     false, plain::ReadA8R8G8B8To32Plane, D3DFMT_UNKNOWN, D3DFMT_UNKNOWN, 0},
};

namespace {

// Deterministic bytes, with the transparent colour's form in every seventh pixel.
std::vector<std::uint8_t> SampleBytes(std::size_t count, int bytesPerPixel, std::uint32_t keyForm)
{
    // The seed is fixed, so equal arguments give equal bytes, and timings from one run to the next
    // are taken on the same images.
    std::vector<std::uint8_t> bytes(count);
    std::uint32_t state = 0x12345678;
    for (std::uint8_t& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        // The top byte is used because the low bits of such a generator repeat quickly: with an
        // odd multiplier and an odd increment, the lowest bit simply flips at each step.
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    // The first pixel is keyed, then each seventh one: at 3 bytes a pixel, offsets 0, 21, 42 and
    // so on. The loop condition stops before a pixel that would run past the end. The copy takes
    // the low bytes of keyForm, as the platform is little-endian, so a 2-byte pixel gets its lower
    // 16 bits.
    for (std::size_t i = 0; i + bytesPerPixel <= count; i += 7 * static_cast<std::size_t>(bytesPerPixel))
        std::memcpy(&bytes[i], &keyForm, static_cast<std::size_t>(bytesPerPixel));
    return bytes;
}

// Gives the transparent colour as a host pixel of this depth stores it, so that the keyed uploads
// meet pixels that match the key. Depths other than 15 and 16 share the 24-bit form.
std::uint32_t HostKeyForm(int depth)
{
    const pixels::TransparentForms forms = pixels::MakeTransparentForms(kTransparent);
    return depth == 15 ? forms.rgb555 : depth == 16 ? forms.rgb565 : forms.rgb24;
}

}  // namespace

// Prepares all buffers for one case. The source and target swap roles with the direction: an
// upload reads host pixels and writes texels, a read-back does the reverse.
PreparedCase::PreparedCase(const CaseDescription& description) : description_(description)
{
    const int hostBytes = pixels::BytesPerPixel(description.depth);
    const int texelBytes = pixels::BytesPerTexel(description.format);
    const bool upload = description.direction == Direction::Upload;
    // Both pitches are exactly one row of pixels, with no padding. RunPlain hands its loop a pixel
    // count and no pitch, so padding added here would make the plain loop and the core disagree
    // about where rows start.
    sourcePitch_ = kSide * (upload ? hostBytes : texelBytes);
    targetPitch_ = kSide * (upload ? texelBytes : hostBytes);
    // A texel source is keyed where its alpha is 0: the key form lands on those texels.
    source_ = SampleBytes(static_cast<std::size_t>(sourcePitch_) * kSide, upload ? hostBytes : texelBytes,
                          upload ? HostKeyForm(description.depth) : 0);
    target_.assign(static_cast<std::size_t>(targetPitch_) * kSide, 0);
    // Both targets start as zeros, so bytes that neither conversion writes still compare equal.
    plainTarget_.assign(target_.size(), 0);
    // The copy moves as many bytes as the larger side has. For a 24-bit upload to 32-bit texels
    // that is the target's 4 MiB, not the source's 3 MiB.
    copySource_ = SampleBytes(std::max(source_.size(), target_.size()), 1, 0);
    copy_.assign(copySource_.size(), 0);
    // Other modes leave both planes empty, and the runs read that emptiness as having no plane.
    if (description.mode == pixels::TextureTransparencyMode::AlphaPlane) {
        plane_ = SampleBytes(static_cast<std::size_t>(kSide) * kSide, 1, 0);
        // Both planes start with the same bytes: an upload reads its plane as alpha, so a
        // difference here would give different texels.
        plainPlane_ = plane_;
    }
}

// Converts the whole image with the pixel core, overwriting the target and, for a read-back with a
// plane, the plane.
void PreparedCase::RunCore()
{
    const std::int32_t format = static_cast<std::int32_t>(description_.format);
    // The null is explicit because data() of an empty vector need not return null.
    std::uint8_t* plane = plane_.empty() ? nullptr : plane_.data();
    if (description_.direction == Direction::Upload) {
        // The plane has one byte a pixel, so its pitch is kSide.
        const pixels::HostImageSource host{source_.data(), sourcePitch_, plane, kSide, description_.depth, kSide, kSide};
        const pixels::TextureLevelTarget level{target_.data(), targetPitch_, format, kSide, kSide};
        pixels::ConvertHostToTexture(host, {0, 0, kSide, kSide}, kTransparent, description_.mode, level);
    } else {
        const pixels::TextureLevelSource level{source_.data(), sourcePitch_, format, kSide, kSide};
        const pixels::HostImageTarget host{target_.data(), targetPitch_, plane, kSide, description_.depth, kSide, kSide};
        // No mode is passed in this direction: whether the plane pointer is null is what sets the
        // alpha-plane cases apart.
        pixels::ConvertTextureToHost(level, {0, 0, 0, 0, kSide, kSide}, kTransparent, host);
    }
}

// Runs the row's own loop over the same source as RunCore, into the separate target and plane. The
// count is 1024 * 1024 = 1048576 pixels, taken as one unbroken run.
void PreparedCase::RunPlain()
{
    std::uint8_t* plane = plainPlane_.empty() ? nullptr : plainPlane_.data();
    description_.plain({source_.data(), plainTarget_.data(), plane, static_cast<std::size_t>(kSide) * kSide,
                        kTransparent});
}

void PreparedCase::RunMemcpy()
{
    std::memcpy(copy_.data(), copySource_.data(), copySource_.size());
}

// Performs both conversions itself, so no earlier run is needed, and it leaves their results in
// the buffers.
bool PreparedCase::PlainMatchesCore()
{
    RunCore();
    RunPlain();
    // Vector equality checks the sizes and then every byte. In a case without a plane both planes
    // are empty and count as equal.
    return target_ == plainTarget_ && plane_ == plainPlane_;
}

}  // namespace pixel_benchmark
