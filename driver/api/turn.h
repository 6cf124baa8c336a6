// Turns of the transformed draw: degrees to radians in single precision, reduced into
// [0, 2π) bit for bit as the host's callers have always had them.
#pragma once

#include <cmath>

namespace api {

inline constexpr float kFullTurn = 6.2831855f;  // 2π in single precision

// The product in single precision; the reduction in double precision, by 2π widened from
// single; -0 stays -0, which counts as no turn.
inline float ReducedTurn(float degrees)
{
    float turn = degrees * 0.017453292f;
    if (turn < 0.0f || turn >= kFullTurn) {
        turn = static_cast<float>(std::fmod(static_cast<double>(turn), 6.2831854820251465));
        if (turn < 0.0f) turn += kFullTurn;
    }
    return turn;
}

}  // namespace api
