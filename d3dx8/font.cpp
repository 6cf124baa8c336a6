// ID3DXFont: GDI text drawn as a texture of its coverage, modulated by the colour.
#include <cstring>
#include <memory>
#include <new>

#include "com_ref.h"
#include "d3dx8.h"
#include "open_sprites.h"
#include "pixel_conversion.h"
#include "quad_geometry.h"
#include "ref_counted.h"
#include "sprite_state.h"
#include "text_cache.h"
#include "text_rasteriser.h"

namespace d3dx8 {

namespace {

constexpr std::size_t kCachedTexts = 256;

// The filters are set to point for the exact 1:1 copy of the coverage and set back
// afterwards, so that the caller's filter state holds.
class PointFiltering {
public:
    explicit PointFiltering(IDirect3DDevice8* device) : device_(device)
    {
        // Both filters must be read before either is changed; if one read fails, nothing is set
        // here and the destructor puts nothing back.
        saved_ = SUCCEEDED(device->GetTextureStageState(0, D3DTSS_MAGFILTER, &magnification_)) &&
                 SUCCEEDED(device->GetTextureStageState(0, D3DTSS_MINFILTER, &minification_));
        if (!saved_) return;
        device->SetTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_POINT);
        device->SetTextureStageState(0, D3DTSS_MINFILTER, D3DTEXF_POINT);
    }
    ~PointFiltering()
    {
        if (!saved_) return;
        device_->SetTextureStageState(0, D3DTSS_MAGFILTER, magnification_);
        device_->SetTextureStageState(0, D3DTSS_MINFILTER, minification_);
    }
    // A copy would put the filters back a second time, at the end of its own life.
    PointFiltering(const PointFiltering&) = delete;
    PointFiltering& operator=(const PointFiltering&) = delete;

private:
    IDirect3DDevice8* device_;
    bool saved_ = false;
    DWORD magnification_ = 0, minification_ = 0;
};

// White texels whose alpha is the coverage, in a managed texture.
HRESULT makeCoverageTexture(IDirect3DDevice8* device, const TextImage& image, CachedText& text)
{
    ComRef<IDirect3DTexture8> texture;
    // The call may adjust the size or format to what the device supports, so level 0 is described
    // afterwards and the code below goes by that description. The managed pool lets a cached
    // texture outlast a device reset.
    if (const HRESULT result = D3DXCreateTexture(device, image.width, image.height, 1, 0,
                                                 D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, texture.put());
        FAILED(result))
        return result;
    D3DSURFACE_DESC level;
    if (const HRESULT result = texture->GetLevelDesc(0, &level); FAILED(result)) return result;
    const PixelFormat* format = findPixelFormat(level.Format);
    // The coverage lives in alpha alone, so a format without alpha bits cannot carry it, and
    // writeArgb needs a layout marked as convertible.
    if (!format || !format->convertible || format->alpha.bits == 0) return D3DERR_NOTAVAILABLE;
    if (level.Width < image.width || level.Height < image.height) return D3DERR_NOTAVAILABLE;

    D3DLOCKED_RECT locked;
    if (const HRESULT result = texture->LockRect(0, &locked, nullptr, 0); FAILED(result))
        return result;
    // Runs over the texture's height, not the image's: rows and columns beyond the image are
    // cleared to transparent, so a 60 by 20 image in a 64 by 32 texture leaves no stray texels.
    for (UINT y = 0; y < level.Height; ++y) {
        auto* row = static_cast<std::uint8_t*>(locked.pBits) + y * locked.Pitch;
        std::memset(row, 0, std::size_t{level.Width} * format->bytes);
        if (y >= image.height) continue;
        // Coverage is one byte per pixel with no padding between rows: at width 10, row 3 starts
        // at byte 30. Texture rows are Pitch bytes apart instead.
        const std::uint8_t* coverage = image.coverage.data() + std::size_t{y} * image.width;
        for (unsigned x = 0; x < image.width; ++x)
            writeArgb(*format, std::uint32_t{coverage[x]} << 24 | 0x00FFFFFF,
                      row + std::size_t{x} * format->bytes);
    }
    texture->UnlockRect(0);

    // Filled in only on success, so a failure leaves the text without a texture. The sizes are the
    // texture's, since texture coordinates are divided by them.
    text.texture = std::move(texture);
    text.textureWidth = level.Width;
    text.textureHeight = level.Height;
    return D3D_OK;
}

// Draws a text by finding or making its coverage texture, then placing one quad. The cache lives
// as long as the font, and the held device reference keeps the device alive for its textures.
class Font final : public RefCounted<ID3DXFont> {
public:
    Font(IDirect3DDevice8* device, const LOGFONTA& description)
        : device_(ComRef<IDirect3DDevice8>::share(device)), rasteriser_(description)
    {
    }

    bool valid() const { return rasteriser_.valid(); }

    INT STDMETHODCALLTYPE DrawTextA(LPCSTR text, INT count, RECT* rect, DWORD format,
                                    D3DCOLOR colour) override
    {
        if (!text || !rect) return 0;
        // A negative count means that the text ends at its zero; otherwise exactly count
        // characters are taken, without looking for a zero.
        const std::string_view characters(text, count < 0 ? std::strlen(text)
                                                          : static_cast<std::size_t>(count));
        // Measuring returns before the cache and the device are reached; it is given the caller's
        // rectangle itself.
        if (format & DT_CALCRECT) return rasteriser_.measure(characters, *rect, format);

        const LONG width = rect->right - rect->left;
        const LONG height = rect->bottom - rect->top;
        // The key takes the rectangle's size but not its position, and leaves out the colour: both
        // are applied when the quad is drawn. The same text moved from x 10 to x 200, or turned
        // from white to red, reuses its texture.
        std::string key = TextCache::key(characters, format, width, height);
        const CachedText* drawn = cache_.find(key);
        if (!drawn) {
            CachedText made;
            // A failed text is not inserted, so the next call with the same arguments tries again.
            if (!makeText(characters, width, height, format, made)) return 0;
            drawn = &cache_.insert(std::move(key), std::move(made));
        }
        // A text without coverage has no texture: nothing is drawn, but its answer is still cached
        // and returned.
        if (drawn->texture) drawCoverage(*drawn, *rect, colour);
        return drawn->answer;
    }

private:
    bool makeText(std::string_view characters, LONG width, LONG height, DWORD format,
                  CachedText& text)
    {
        const TextImage image = rasteriser_.rasterise(characters, width, height, format);
        text.answer = image.answer;
        text.left = image.left;
        text.top = image.top;
        text.width = image.width;
        text.height = image.height;
        // Empty coverage counts as success and skips the texture; otherwise the result depends on
        // the texture being made.
        return image.coverage.empty() || SUCCEEDED(makeCoverageTexture(device_.get(), image, text));
    }

    void drawCoverage(const CachedText& text, const RECT& rect, D3DCOLOR colour)
    {
        IDirect3DDevice8* device = device_.get();
        // Quads that open sprites queued earlier go first.
        drawQueuedSprites(device);

        // Left and top stay 0 and the scale 1, so texels map 1:1 to pixels. With rect.left 100,
        // text.left 5, a width of 60 and a texture width of 64, u runs from 0 to 0.9375 and x from
        // 104.5 to 164.5.
        QuadPlacement placement{};
        placement.right = static_cast<float>(text.width);
        placement.bottom = static_cast<float>(text.height);
        placement.textureWidth = static_cast<float>(text.textureWidth);
        placement.textureHeight = static_cast<float>(text.textureHeight);
        placement.translateX = static_cast<float>(rect.left + text.left);
        placement.translateY = static_cast<float>(rect.top + text.top);
        placement.colour = colour;
        const Quad quad = placeQuad(placement);

        // Sets the same stage 0 modulation and vertex format as applySpriteState, and the filters
        // are put back on return, so a sprite batch that is still open can go on queuing after the
        // text.
        applyQuadStageState(device);
        const PointFiltering filtering(device);
        device->SetTexture(0, text.texture.get());
        // The corner order top-left, top-right, bottom-left, bottom-right is already that of a
        // two-triangle strip, so no indices are needed.
        device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad.corners, sizeof(SpriteVertex));
        device->SetTexture(0, nullptr);
    }

    ComRef<IDirect3DDevice8> device_;
    TextRasteriser rasteriser_;
    TextCache cache_{kCachedTexts};
};

}  // namespace

}  // namespace d3dx8

HRESULT WINAPI D3DXCreateFontIndirect(IDirect3DDevice8* device, const LOGFONTA* description,
                                      ID3DXFont** font)
{
    if (!font) return D3DERR_INVALIDCALL;
    *font = nullptr;
    if (!device || !description) return D3DERR_INVALIDCALL;
    auto made = std::unique_ptr<d3dx8::Font>(new (std::nothrow) d3dx8::Font(device, *description));
    if (!made) return E_OUTOFMEMORY;
    // The unique_ptr deletes the font on this path, and *font stays null. On success the caller
    // receives the initial reference.
    if (!made->valid()) return E_FAIL;
    *font = made.release();
    return D3D_OK;
}
