// The turn of a transformed draw, bit for bit: degrees times 0.017453292 in single
// precision, reduced by 2π in double precision when outside [0, 2π).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "driver/api/turn.h"

namespace {

TEST(Turn, ReducedIntoOneTurnBitForBit)
{
    // Bit patterns of the single-precision results of the rule. 361 degrees gives
    // 0.017453194 (0.0174532 to seven places).
    const struct {
        float degrees;
        std::uint32_t bits;
        float nearly;  // the value to seven places
    } cases[] = {
        {0.0f, 0x00000000, 0.0f},
        {360.0f, 0x00000000, 0.0f},
        {720.0f, 0x00000000, 0.0f},
        {-360.0f, 0x80000000, -0.0f},  // -0: the fmod keeps the sign, and -0 is not below 0
        {359.99f, 0x40C90E6C, 6.2830105f},
        {-90.0f, 0x4096CBE4, 4.712389f},
        {361.0f, 0x3C8EFA00, 0.0174532f},
        {90.0f, 0x3FC90FDB, 1.5707964f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        const float turn = api::ReducedTurn(c.degrees);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(turn), c.bits);
        EXPECT_NEAR(turn, c.nearly, 1e-7f);
    }
}

TEST(Turn, MinusZeroCountsAsNoTurn)
{
    const float turn = api::ReducedTurn(-360.0f);
    EXPECT_TRUE(std::signbit(turn));
    EXPECT_FALSE(turn != 0.0f);
}

TEST(Turn, LargeAnglesStayInsideOneTurn)
{
    for (const float degrees : {-1e6f, -725.5f, 1e6f, 3.4e38f, -3.4e38f}) {
        const float turn = api::ReducedTurn(degrees);
        EXPECT_GE(turn, 0.0f) << degrees;
        EXPECT_LE(turn, api::kFullTurn) << degrees;
    }
}

}  // namespace
