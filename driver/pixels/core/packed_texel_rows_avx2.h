// The AVX2 rows between 3-byte pixels and 2-byte texels (see row_variants.h).
#pragma once

#include "driver/pixels/core/row_variants.h"

namespace pixels {

// R5G6B5, X1R5G5B5, A1R5G5B5, A4R4G4B4.
extern const PackedTexelRows kAvx2PackedTexelRows[kPackedTexelFormatCount];

}  // namespace pixels
