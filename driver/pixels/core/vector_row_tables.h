// The rows of the SSSE3 and AVX2 row variants (see row_variants.h).
#pragma once

#include "driver/pixels/core/row_variants.h"

namespace pixels {

extern const ThreeByteRows kSsse3Rows;
extern const ThreeByteRows kAvx2Rows;

}  // namespace pixels
