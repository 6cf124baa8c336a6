// PNG files of read-back images, through Debian's stb_image_write.
#include <vector>

#include "rig/rig.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace rig::inline RIG_VERSION_NAMESPACE {

bool WritePng(const char* path, const Image& image)
{
    if (image.width <= 0 || image.height <= 0) return false;
    std::vector<std::uint8_t> rgba;
    rgba.reserve(image.pixels.size() * 4);
    for (const std::uint32_t argb : image.pixels) {
        rgba.push_back(static_cast<std::uint8_t>(argb >> 16));
        rgba.push_back(static_cast<std::uint8_t>(argb >> 8));
        rgba.push_back(static_cast<std::uint8_t>(argb));
        rgba.push_back(static_cast<std::uint8_t>(argb >> 24));
    }
    return stbi_write_png(path, image.width, image.height, 4, rgba.data(), image.width * 4) != 0;
}

}  // namespace rig
