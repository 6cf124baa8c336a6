// The stand-in host's memory surfaces hold whole rows of whole pixels: a 15-bit pixel
// takes two bytes like a 16-bit one, so rows never overlap and the last one stays inside.
#include <gtest/gtest.h>

#include "tests/pixel_transfer/host_surfaces.h"

namespace transfer_test {
namespace {

TEST(HostSurfaceRows, HoldWholePixelsRoundedToWords)
{
    for (const int depth : {15, 16, 24, 32}) {
        for (const int width : {1, 31, 32, 33}) {
            SCOPED_TRACE(testing::Message() << "depth " << depth << ", width " << width);
            HostSurface surface = MakeSurface(width, 2, depth);
            ASSERT_NE(surface, nullptr);
            const int pitch = ZovsSurfacePitch(surface.get());
            EXPECT_GE(pitch, width * BytesPerPixel(depth));
            EXPECT_EQ(pitch % 4, 0);
            EXPECT_EQ(ZovsSurfaceRow(surface.get(), 1) - ZovsSurfaceRow(surface.get(), 0), pitch);
        }
    }
}

}  // namespace
}  // namespace transfer_test
