#include "driver/screen/display_depth.h"

namespace {

constexpr int kFormatR8G8B8 = 20;
constexpr int kFormatA8R8G8B8 = 21;
constexpr int kFormatR5G6B5 = 23;
constexpr int kFormatX1R5G5B5 = 24;

}  // namespace

int FormatToDepth(int format)
{
    switch (format) {
    case kFormatR8G8B8: return 24;
    case kFormatR5G6B5: return 16;
    case kFormatX1R5G5B5: return 15;
    default: return 32;
    }
}

int DepthToFormat(int)
{
    return kFormatA8R8G8B8;
}
