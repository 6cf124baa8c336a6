// D3DXLoadSurfaceFromSurface between the formats R8G8B8 to A4R4G4B4, against the
// platform's D3DX9: exact texel for texel.
#include <gtest/gtest.h>

#include <cstring>

#include "d3d8_device.h"
#include "d3dx8/d3dx8.h"
#include "surface_cases.h"

namespace d3dx8_test {
namespace {

constexpr int kFormats[] = {D3DFMT_R8G8B8,   D3DFMT_A8R8G8B8, D3DFMT_X8R8G8B8, D3DFMT_R5G6B5,
                            D3DFMT_X1R5G5B5, D3DFMT_A1R5G5B5, D3DFMT_A4R4G4B4};

std::string formatName(int format)
{
    switch (format) {
    case D3DFMT_R8G8B8: return "R8G8B8";
    case D3DFMT_A8R8G8B8: return "A8R8G8B8";
    case D3DFMT_X8R8G8B8: return "X8R8G8B8";
    case D3DFMT_R5G6B5: return "R5G6B5";
    case D3DFMT_X1R5G5B5: return "X1R5G5B5";
    case D3DFMT_A1R5G5B5: return "A1R5G5B5";
    default: return "A4R4G4B4";
    }
}

// Every 16-bit value once; for wider texels the extremes, then scattered values.
std::vector<std::uint8_t> texelsOf(int format, unsigned count)
{
    const unsigned bytes = texelBytes(format);
    std::vector<std::uint8_t> texels(count * bytes);
    std::uint32_t state = 12345;
    for (unsigned i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        std::uint32_t value = bytes == 2 ? i : i < 2 ? (i ? 0xFFFFFFFFu : 0u) : state;
        std::memcpy(&texels[i * bytes], &value, bytes);
    }
    return texels;
}

LoadCase wholeSurface(int from, int to)
{
    LoadCase load;
    load.from = from;
    load.to = to;
    load.sourceWidth = load.destinationWidth = 256;
    load.sourceHeight = load.destinationHeight = 256;
    load.source = texelsOf(from, 256 * 256);
    return load;
}

std::uint32_t texelAt(const std::vector<std::uint8_t>& bytes, int format, unsigned index)
{
    std::uint32_t value = 0;
    std::memcpy(&value, &bytes[index * texelBytes(format)], texelBytes(format));
    return value;
}

using FormatPair = std::tuple<int, int>;

class FormatConversion : public testing::TestWithParam<FormatPair> {};

TEST_P(FormatConversion, EqualsD3dx9ToTheBit)
{
    const auto [from, to] = GetParam();
    const LoadCase load = wholeSurface(from, to);
    const LoadResult expected = platform::loadSurface(load);
    const LoadResult converted = layer::loadSurface(load);
    ASSERT_EQ(expected.result, D3D_OK);
    ASSERT_EQ(converted.result, D3D_OK);
    ASSERT_EQ(converted.destination.size(), expected.destination.size());
    for (unsigned i = 0; i < 256 * 256; ++i)
        ASSERT_EQ(texelAt(converted.destination, to, i), texelAt(expected.destination, to, i))
            << std::hex << "source texel " << texelAt(load.source, from, i);
}

TEST_P(FormatConversion, KeyedTexelsBecomeTransparentBlack)
{
    // The key is compared with the source texel widened to A8R8G8B8, the widening
    // read from D3DX9 itself. This Wine's D3DX9 only clears the alpha bits of a keyed
    // texel and keeps its colour; D3DX documents transparent black, which is what our
    // layer writes. Every other texel equals D3DX9's.
    const auto [from, to] = GetParam();
    LoadCase load = wholeSurface(from, to);
    LoadCase widening = load;
    widening.to = D3DFMT_A8R8G8B8;
    const LoadResult widened = platform::loadSurface(widening);
    load.colourKey = texelAt(widened.destination, D3DFMT_A8R8G8B8, 1000);
    const LoadResult expected = platform::loadSurface(load);
    const LoadResult converted = layer::loadSurface(load);
    ASSERT_EQ(converted.result, D3D_OK);
    unsigned keyed = 0;
    for (unsigned i = 0; i < 256 * 256; ++i) {
        const std::uint32_t ours = texelAt(converted.destination, to, i);
        if (texelAt(widened.destination, D3DFMT_A8R8G8B8, i) == load.colourKey) {
            ++keyed;
            ASSERT_EQ(ours, 0u) << "texel " << i;
        } else {
            ASSERT_EQ(ours, texelAt(expected.destination, to, i)) << "texel " << i;
        }
    }
    EXPECT_GE(keyed, 1u);
}

INSTANTIATE_TEST_SUITE_P(AllPairs, FormatConversion,
                         testing::Combine(testing::ValuesIn(kFormats), testing::ValuesIn(kFormats)),
                         [](const auto& info) {
                             return formatName(std::get<0>(info.param)) + "To" +
                                    formatName(std::get<1>(info.param));
                         });

LoadCase rectangleCase(const RECT* source, const RECT* destination)
{
    LoadCase load;
    load.from = D3DFMT_A8R8G8B8;
    load.to = D3DFMT_R5G6B5;
    load.sourceWidth = 16;
    load.sourceHeight = 12;
    load.source = texelsOf(load.from, 16 * 12);
    load.destinationWidth = 20;
    load.destinationHeight = 16;
    load.destinationBefore.assign(20 * 16 * 2, 0x77);
    load.sourceRect = source;
    load.destinationRect = destination;
    return load;
}

TEST(SurfaceRectangles, CopyWithoutScalingAsD3dx9Does)
{
    const RECT part{3, 2, 11, 9}, target{5, 4, 13, 11}, smaller{1, 1, 4, 3};
    struct Case {
        const char* name;
        const RECT* source;
        const RECT* destination;
    };
    for (const Case c : {Case{"equal sizes", &part, &target}, Case{"cropped", &part, &smaller},
                         Case{"source rectangle only", &part, nullptr}}) {
        const LoadCase load = rectangleCase(c.source, c.destination);
        const LoadResult expected = platform::loadSurface(load);
        const LoadResult converted = layer::loadSurface(load);
        EXPECT_EQ(converted.result, expected.result) << c.name;
        EXPECT_EQ(converted.destination, expected.destination) << c.name;
    }
}

TEST(SurfaceRectangles, DestinationBeyondTheSourceBecomesTransparentBlack)
{
    // Inside the destination rectangle both agree. This Wine's D3DX9 clears the rows
    // below the source a whole pitch wide, beyond the rectangle's right edge; our
    // layer writes nothing outside the rectangle.
    const RECT part{3, 2, 7, 5}, target{2, 3, 12, 10};
    LoadCase load = rectangleCase(&part, &target);
    const LoadResult expected = platform::loadSurface(load);
    const LoadResult converted = layer::loadSurface(load);
    ASSERT_EQ(converted.result, D3D_OK);
    for (unsigned y = 0; y < load.destinationHeight; ++y)
        for (unsigned x = 0; x < load.destinationWidth; ++x) {
            const unsigned i = y * load.destinationWidth + x;
            const std::uint32_t ours = texelAt(converted.destination, load.to, i);
            const bool inside = LONG(x) >= target.left && LONG(x) < target.right &&
                                LONG(y) >= target.top && LONG(y) < target.bottom;
            if (!inside) {
                ASSERT_EQ(ours, 0x7777u) << x << ", " << y;
                continue;
            }
            ASSERT_EQ(ours, texelAt(expected.destination, load.to, i)) << x << ", " << y;
            if (x >= unsigned(target.left + 4) || y >= unsigned(target.top + 3)) {
                ASSERT_EQ(ours, 0u) << x << ", " << y;
            }
        }
}

TEST(SurfaceRectangles, RefusesWhatD3dx9Refuses)
{
    // The source is 16 x 12: one column past its right, or one row past its bottom alone.
    const RECT outside{0, 0, 17, 12}, belowBottom{0, 0, 16, 13}, inverted{5, 5, 2, 2}, empty{4, 4, 4, 8};
    struct Case {
        const char* name;
        const RECT* source;
        const RECT* destination;
    };
    for (const Case c : {Case{"source outside", &outside, nullptr},
                         Case{"source bottom one row past", &belowBottom, nullptr},
                         Case{"destination outside", nullptr, &outside},
                         Case{"source inverted", &inverted, nullptr},
                         Case{"empty source", &empty, nullptr}}) {
        const LoadCase load = rectangleCase(c.source, c.destination);
        EXPECT_EQ(layer::loadSurface(load).result, platform::loadSurface(load).result) << c.name;
    }
    EXPECT_EQ(layer::loadSurface(rectangleCase(&belowBottom, nullptr)).result, D3DERR_INVALIDCALL);
}

class SurfaceLoading : public testing::Test {
protected:
    void SetUp() override
    {
        device = testDevice();
        ASSERT_NE(device, nullptr);
        ASSERT_EQ(device->CreateImageSurface(8, 8, D3DFMT_A8R8G8B8, image.put()), D3D_OK);
        D3DLOCKED_RECT locked;
        image->LockRect(&locked, nullptr, 0);
        for (unsigned y = 0; y < 8; ++y)
            for (unsigned x = 0; x < 8; ++x)
                reinterpret_cast<std::uint32_t*>(static_cast<char*>(locked.pBits) + y * locked.Pitch)[x] =
                    0xFF000000 | (x << 20) | (y << 12) | 0x55;
        image->UnlockRect();
    }

    IDirect3DDevice8* device = nullptr;
    ComRef<IDirect3DSurface8> image;
};

TEST_F(SurfaceLoading, RefusesFiltersItDoesNotImplement)
{
    ComRef<IDirect3DSurface8> copy;
    device->CreateImageSurface(8, 8, D3DFMT_A8R8G8B8, copy.put());
    for (const DWORD filter : {DWORD(0), DWORD(2), DWORD(D3DX_FILTER_NONE | 0x80000), DWORD(D3DX_DEFAULT)})
        EXPECT_EQ(D3DXLoadSurfaceFromSurface(copy.get(), nullptr, nullptr, image.get(), nullptr,
                                             nullptr, filter, 0),
                  D3DERR_INVALIDCALL)
            << filter;
    EXPECT_EQ(D3DXLoadSurfaceFromSurface(nullptr, nullptr, nullptr, image.get(), nullptr, nullptr,
                                         D3DX_FILTER_NONE, 0),
              D3DERR_INVALIDCALL);
    EXPECT_EQ(D3DXLoadSurfaceFromSurface(copy.get(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                         D3DX_FILTER_NONE, 0),
              D3DERR_INVALIDCALL);
}

TEST_F(SurfaceLoading, ReachesSurfacesThatCannotBeLocked)
{
    // Into a default-pool texture and back out of it: both ends go through system memory.
    ComRef<IDirect3DTexture8> texture;
    ASSERT_EQ(device->CreateTexture(8, 8, 1, 0, D3DFMT_R5G6B5, D3DPOOL_DEFAULT, texture.put()), D3D_OK);
    ComRef<IDirect3DSurface8> level, back, expected;
    texture->GetSurfaceLevel(0, level.put());
    D3DLOCKED_RECT locked;
    ASSERT_TRUE(FAILED(level->LockRect(&locked, nullptr, D3DLOCK_READONLY)));
    device->CreateImageSurface(8, 8, D3DFMT_R5G6B5, back.put());
    device->CreateImageSurface(8, 8, D3DFMT_R5G6B5, expected.put());
    ASSERT_EQ(D3DXLoadSurfaceFromSurface(level.get(), nullptr, nullptr, image.get(), nullptr, nullptr,
                                         D3DX_FILTER_NONE, 0),
              D3D_OK);
    ASSERT_EQ(D3DXLoadSurfaceFromSurface(back.get(), nullptr, nullptr, level.get(), nullptr, nullptr,
                                         D3DX_FILTER_NONE, 0),
              D3D_OK);
    ASSERT_EQ(D3DXLoadSurfaceFromSurface(expected.get(), nullptr, nullptr, image.get(), nullptr,
                                         nullptr, D3DX_FILTER_NONE, 0),
              D3D_OK);
    D3DLOCKED_RECT a, b;
    back->LockRect(&a, nullptr, D3DLOCK_READONLY);
    expected->LockRect(&b, nullptr, D3DLOCK_READONLY);
    for (unsigned y = 0; y < 8; ++y)
        EXPECT_EQ(std::memcmp(static_cast<char*>(a.pBits) + y * a.Pitch,
                              static_cast<char*>(b.pBits) + y * b.Pitch, 16),
                  0)
            << "row " << y;
    back->UnlockRect();
    expected->UnlockRect();
}

TEST_F(SurfaceLoading, OneSurfaceCanBeSourceAndDestination)
{
    const RECT from{0, 0, 4, 4}, to{4, 4, 8, 8};
    ASSERT_EQ(D3DXLoadSurfaceFromSurface(image.get(), nullptr, &to, image.get(), nullptr, &from,
                                         D3DX_FILTER_NONE, 0),
              D3D_OK);
    D3DLOCKED_RECT locked;
    image->LockRect(&locked, nullptr, D3DLOCK_READONLY);
    const auto texel = [&](unsigned x, unsigned y) {
        return reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(locked.pBits) +
                                                      y * locked.Pitch)[x];
    };
    EXPECT_EQ(texel(4, 4), texel(0, 0));
    EXPECT_EQ(texel(7, 7), texel(3, 3));
    image->UnlockRect();
}

}  // namespace
}  // namespace d3dx8_test
