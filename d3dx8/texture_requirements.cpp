// D3DXCheckTextureRequirements and D3DXCreateTexture.
#include <algorithm>
#include <bit>
#include <climits>

#include "com_ref.h"
#include "d3dx8.h"
#include "pixel_format.h"

namespace d3dx8 {

namespace {

// Used for both sides when the caller gives neither.
constexpr UINT kDefaultSize = 256;

// The answers CheckDeviceFormat needs, gathered once so that many formats can be tested against
// the same device.
struct Adapter {
    ComRef<IDirect3D8> direct3D;
    UINT ordinal;
    D3DDEVTYPE type;
    D3DFORMAT displayFormat;
};

// The adapter may be used only after true, since a failing call leaves it partly filled.
bool describeAdapter(IDirect3DDevice8* device, Adapter& adapter)
{
    D3DDEVICE_CREATION_PARAMETERS creation;
    D3DDISPLAYMODE mode;
    if (FAILED(device->GetDirect3D(adapter.direct3D.put()))) return false;
    if (FAILED(device->GetCreationParameters(&creation))) return false;
    if (FAILED(device->GetDisplayMode(&mode))) return false;
    adapter.ordinal = creation.AdapterOrdinal;
    adapter.type = creation.DeviceType;
    adapter.displayFormat = mode.Format;
    return true;
}

bool supports(const Adapter& adapter, DWORD usage, D3DFORMAT format)
{
    return SUCCEEDED(adapter.direct3D->CheckDeviceFormat(adapter.ordinal, adapter.type,
                                                         adapter.displayFormat, usage,
                                                         D3DRTYPE_TEXTURE, format));
}

// How well a supported format stands in for the wanted one: lost bits cost more than
// spare ones, colour bits more than alpha bits, a different kind most of all.
int substitutionScore(const PixelFormat& wanted, const PixelFormat& candidate)
{
    // The result can be negative. It only ranks candidates against each other and has no
    // threshold.
    int score = candidate.kind == wanted.kind ? 512 : 0;
    // Each extra channel costs 32. The caller has already dropped candidates with fewer channels,
    // so this never rewards one.
    score -= 32 * static_cast<int>(candidate.channelCount() - wanted.channelCount());
    const ChannelField PixelFormat::*const channels[] = {&PixelFormat::alpha, &PixelFormat::red,
                                                         &PixelFormat::green, &PixelFormat::blue};
    for (const auto channel : channels) {
        const int difference = (candidate.*channel).bits - (wanted.*channel).bits;
        // A lost bit costs eight times a spare one, and colour counts double. For 8 bits in all
        // four channels, a candidate of the same kind with 4 bits each scores 512 - 32 - 3 * 64 =
        // 288; one with 1 alpha bit and 5 per colour scores 512 - 56 - 3 * 48 = 312 and wins.
        const int cost = difference < 0 ? -difference * 8 : difference;
        score -= cost * (channel == &PixelFormat::alpha ? 1 : 2);
    }
    return score;
}

// The nearest supported format with at least the wanted channels; 3-byte formats
// only stand in for 3-byte formats.
D3DFORMAT substituteFormat(const Adapter& adapter, DWORD usage, D3DFORMAT format)
{
    const PixelFormat* wanted = findPixelFormat(format);
    // A format outside the table has no channels to compare, so no substitute is sought.
    if (!wanted) return D3DFMT_UNKNOWN;
    D3DFORMAT best = D3DFMT_UNKNOWN;
    // The lowest int lets the first supported candidate win even with a negative score.
    int bestScore = INT_MIN;
    for (const PixelFormat& candidate : kPixelFormats) {
        if (candidate.channelCount() < wanted->channelCount()) continue;
        if (candidate.bytes == 3 && wanted->bytes != 3) continue;
        // The device is asked last, after the cheaper table tests have ruled candidates out.
        if (!supports(adapter, usage, candidate.format)) continue;
        const int score = substitutionScore(*wanted, candidate);
        // Strictly greater, so among equal scores the earlier entry of the table stays.
        if (score > bestScore) {
            bestScore = score;
            best = candidate.format;
        }
    }
    return best;
}

// The length of a full chain down to 1 by 1, set by the longer side: 256 by 64 gives 9 levels,
// from 256 to 1.
UINT levelCountFor(UINT width, UINT height)
{
    return static_cast<UINT>(std::bit_width(std::max(width, height)));
}

}  // namespace

}  // namespace d3dx8

// Every pointer but the device is optional; those given are read as wishes and overwritten with
// what the device can do. The size is settled first because the level count depends on it. The
// pool is not considered.
HRESULT WINAPI D3DXCheckTextureRequirements(IDirect3DDevice8* device, UINT* width, UINT* height,
                                            UINT* levels, DWORD usage, D3DFORMAT* format,
                                            D3DPOOL)
{
    using namespace d3dx8;
    if (!device) return D3DERR_INVALIDCALL;
    D3DCAPS8 caps;
    if (FAILED(device->GetDeviceCaps(&caps))) return D3DERR_INVALIDCALL;

    const bool widthGiven = width && *width != D3DX_DEFAULT;
    const bool heightGiven = height && *height != D3DX_DEFAULT;
    // One given side also stands for the other. Width 300 with a default height gives 300 by 300,
    // and 512 by 512 on a device that needs powers of two.
    UINT w = widthGiven ? *width : heightGiven ? *height : kDefaultSize;
    UINT h = heightGiven ? *height : widthGiven ? *width : kDefaultSize;
    // A zero size becomes 1, which also keeps the aspect ratio divisions below from dividing by
    // zero.
    w = std::max(w, 1u);
    h = std::max(h, 1u);

    // As D3DX: conditional non-power-of-two support is not relied on.
    if (caps.TextureCaps & D3DPTEXTURECAPS_POW2) {
        w = std::bit_ceil(w);
        h = std::bit_ceil(h);
    }
    // A limit reported as 0 is taken as no limit, here and for the aspect ratio.
    if (caps.MaxTextureWidth) w = std::min<UINT>(w, caps.MaxTextureWidth);
    if (caps.MaxTextureHeight) h = std::min<UINT>(h, caps.MaxTextureHeight);
    if (caps.TextureCaps & D3DPTEXTURECAPS_SQUAREONLY) w = h = std::max(w, h);
    if (caps.MaxTextureAspectRatio) {
        const UINT ratio = caps.MaxTextureAspectRatio;
        // The short side grows and the long one is kept. With a ratio of 8, 1024 by 1 becomes 1024
        // by 128, after which the second test no longer applies.
        if (w / h > ratio) h = (w + ratio - 1) / ratio;
        if (h / w > ratio) w = (h + ratio - 1) / ratio;
    }
    if (width) *width = w;
    if (height) *height = h;

    if (levels) {
        const UINT chain = levelCountFor(w, h);
        const bool fullChain = *levels == 0 || *levels == D3DX_DEFAULT;
        // A request beyond the chain is cut down: 10 levels for 64 by 64 become 7.
        UINT count = fullChain ? chain : std::min(*levels, chain);
        // A device that cannot mipmap cannot make a chain.
        if (!(caps.TextureCaps & D3DPTEXTURECAPS_MIPMAP)) count = 1;
        *levels = count;
    }

    if (format) {
        D3DFORMAT wanted = *format;
        // Both ways of leaving the format open mean 32-bit colour with alpha, which is then tested
        // like a requested format.
        if (wanted == D3DFMT_UNKNOWN || static_cast<UINT>(wanted) == D3DX_DEFAULT)
            wanted = D3DFMT_A8R8G8B8;
        Adapter adapter;
        if (!describeAdapter(device, adapter)) return D3DERR_INVALIDCALL;
        // A supported format is kept as it is; the table is searched only when the device refuses
        // it.
        if (!supports(adapter, usage, wanted)) {
            wanted = substituteFormat(adapter, usage, wanted);
            if (wanted == D3DFMT_UNKNOWN) return D3DERR_NOTAVAILABLE;
        }
        *format = wanted;
    }
    return D3D_OK;
}

// Adjusts its own copies of size, levels and format to the device and creates the texture from
// them, so the caller may get a different size or format than asked for and must query the texture
// for the real ones.
HRESULT WINAPI D3DXCreateTexture(IDirect3DDevice8* device, UINT width, UINT height, UINT levels,
                                 DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                 IDirect3DTexture8** texture)
{
    // Checked before the device, so that the caller's pointer is already null on the later
    // failures.
    if (!texture) return D3DERR_INVALIDCALL;
    *texture = nullptr;
    if (!device) return D3DERR_INVALIDCALL;
    if (const HRESULT result = D3DXCheckTextureRequirements(device, &width, &height, &levels,
                                                            usage, &format, pool);
        FAILED(result))
        return result;
    return device->CreateTexture(width, height, levels, usage, format, pool, texture);
}
