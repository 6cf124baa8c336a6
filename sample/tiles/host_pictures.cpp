/*
 * Paints a small test picture into a host memory surface and loads it into a texture surface made
 * by the plug-in. The picture is computed pixel by pixel as 0x00RRGGBB and packed into the chosen
 * depth, with transparency in a separate alpha plane or a key colour. Makers return null on
 * failure, and a null picture passes through the texture step, so callers need to test only the
 * final result. The caller owns what it gets.
 */
#include "sample/tiles/host_pictures.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "host/effect_record.h"
#include "host/standin/standin_api.h"
#include "host/surface_impl.h"

namespace sheet {

namespace {

constexpr int kTextureSurfaceType = 6;
constexpr int kManagedTextureSurfaceType = 7;

// The texel times a colour parameter.
constexpr const char* kTintEffect = R"(
texture Tex0;
float4 cTint;
technique tech_main
{
    pass P0
    {
        Texture[0] = <Tex0>;
        PixelShaderConstant[0] = <cTint>;
        PixelShader = asm {
            ps.1.1
            tex t0
            mul r0, t0, c0
        };
    }
}
)";

// 0x00RRGGBB of the picture at (x, y): four bands of colour with a white ring.
std::uint32_t PictureColour(int x, int y)
{
    // The centre of 32 pixels lies between pixels 15 and 16, hence 15.5.
    const double dx = x - 15.5, dy = y - 15.5;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (distance > 9 && distance < 13) return 0xF0F0F0;
    const std::uint32_t bands[] = {0xE03020, 0x30C040, 0x3050E0, 0xE0C020};
    const std::uint32_t shade = static_cast<std::uint32_t>(x * 3);
    // The shade is at most 93, so the XOR changes only the blue byte: at (10, 0) it is 0x1E and
    // 0xE03020 becomes 0xE0303E. Green is never zero here or in the ring, so no picture pixel
    // equals the magenta key.
    return bands[y / 8] ^ shade;
}

// Folds the four corners onto one by counting from the nearest edges: (28, 5) gives 3 + 5 = 8,
// which is inside.
bool InCorner(int x, int y)
{
    const int cx = x < kPictureSize / 2 ? x : kPictureSize - 1 - x;
    const int cy = y < kPictureSize / 2 ? y : kPictureSize - 1 - y;
    return cx + cy < 10;
}

// Solid up to distance 8, then a straight fall to zero at 16; across the ring, from 9 to 13, alpha
// drops from 223 to 95.
std::uint8_t RingAlpha(int x, int y)
{
    const double dx = x - 15.5, dy = y - 15.5;
    const double distance = std::sqrt(dx * dx + dy * dy);
    return distance < 8 ? 255 : distance > 16 ? 0 : static_cast<std::uint8_t>(255 * (16 - distance) / 8);
}

// Channels are stored blue first. The 16-bit form keeps 5, 6 and 5 bits and the 15-bit form 5
// each, so 0xF0F0F0 becomes 0xF79E or 0x7BDE. Any other depth writes nothing.
void WritePixel(std::uint8_t* row, int x, int depth, std::uint32_t rgb)
{
    const std::uint32_t r = rgb >> 16 & 0xFF, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
    switch (depth) {
    case 32:
        row[4 * x] = static_cast<std::uint8_t>(b);
        row[4 * x + 1] = static_cast<std::uint8_t>(g);
        row[4 * x + 2] = static_cast<std::uint8_t>(r);
        row[4 * x + 3] = 0;
        break;
    case 24:
        row[3 * x] = static_cast<std::uint8_t>(b);
        row[3 * x + 1] = static_cast<std::uint8_t>(g);
        row[3 * x + 2] = static_cast<std::uint8_t>(r);
        break;
    case 16: {
        const std::uint16_t word = static_cast<std::uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | b >> 3);
        std::memcpy(row + 2 * x, &word, 2);
        break;
    }
    case 15: {
        const std::uint16_t word = static_cast<std::uint16_t>((r >> 3) << 10 | (g >> 3) << 5 | b >> 3);
        std::memcpy(row + 2 * x, &word, 2);
        break;
    }
    default:
        break;
    }
}

}  // namespace

SurfaceImpl* MakePicture(int depth, Transparency transparency)
{
    SurfaceImpl* picture =
        ZovsCreateMemorySurface(kPictureSize, kPictureSize, depth, transparency == Transparency::kAlphaPlane);
    if (picture == nullptr) return nullptr;
    // A COLORREF keeps red in its low byte while WritePixel wants it high, so the two ends swap:
    // 0x0080FF would become 0xFF8000.
    const std::uint32_t key = (kKeyColour & 0xFF) << 16 | (kKeyColour & 0xFF00) | (kKeyColour >> 16 & 0xFF);
    for (int y = 0; y < kPictureSize; ++y) {
        std::uint8_t* row = ZovsSurfaceRow(picture, y);
        std::uint8_t* alpha = ZovsSurfaceAlphaRow(picture, y);
        for (int x = 0; x < kPictureSize; ++x) {
            const bool keyed = transparency == Transparency::kKeyColour && InCorner(x, y);
            WritePixel(row, x, depth, keyed ? key : PictureColour(x, y));
            if (alpha != nullptr) alpha[x] = RingAlpha(x, y);
        }
    }
    if (transparency == Transparency::kKeyColour) ZovsSetTransparentColor(picture, kKeyColour);
    return picture;
}

SurfaceImpl* MakeTextureSurface(const TileContext& context, SurfaceImpl* picture, bool managed)
{
    if (picture == nullptr) return nullptr;
    SurfaceImpl* prototype = context.plugin.Prototype(managed ? kManagedTextureSurfaceType : kTextureSurfaceType);
    if (prototype == nullptr) return nullptr;
    SurfaceImpl* surface = prototype->CreateInstance(picture->width, picture->height);
    if (surface == nullptr) return nullptr;
    // Zero means the load was refused; the new surface is still ours and must be destroyed here.
    if (surface->LoadFromSurface(picture) == 0) {
        surface->Destroy();
        return nullptr;
    }
    return surface;
}

// Either pointer may be null. A Made must not be copied, as each copy would destroy the same
// surfaces.
Made::~Made()
{
    if (texture != nullptr) texture->Destroy();
    if (picture != nullptr) picture->Destroy();
}

EffectRecord* MakeTintRecord(std::uint32_t tint)
{
    EffectRecord* record = ZovsCreateEffectRecord(kTintEffect);
    if (record == nullptr) return nullptr;
    record->colour = 0xFFFFFFFF;
    // The name must match the parameter declared in the effect text, which feeds the shader
    // constant.
    ZovsAddEffectParameter(record, "cTint", 2, tint, nullptr);
    return record;
}

// Paints straight onto the screen, so it must run before the tile's picture. Offsets (12, 0) give
// an odd sum and a light square, (12, 12) an even one and a dark square.
void DrawCheckerBackdrop(const TileContext& c)
{
    constexpr int kSquare = 12;
    for (int y = 0; y < kTileSize; y += kSquare)
        for (int x = 0; x < kTileSize; x += kSquare)
            c.screen.FillRect(c.x + x, c.y + y, kSquare, kSquare,
                              ((x + y) / kSquare) % 2 != 0 ? RGB(200, 200, 200) : RGB(90, 90, 90));
}

}  // namespace sheet
