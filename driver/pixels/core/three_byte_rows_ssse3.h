// The SSSE3 rows between 3-byte pixels and 4-byte words (see row_variants.h), which
// the AVX2 variant uses too.
#pragma once

#include "driver/pixels/core/row_variants.h"

namespace pixels {

extern const ThreeByteRows kSsse3ThreeByteRows;
extern const ThreeByteRows kAvx2ThreeByteRows;

}  // namespace pixels
