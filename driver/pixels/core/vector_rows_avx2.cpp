// The AVX2 variant's rows: 32-byte vectors, compiled for AVX2 by attribute; only
// unaligned loads and stores.
#include "driver/pixels/core/row_vector_avx2.h"
#include "driver/pixels/core/vector_row_tables.h"
#include "driver/pixels/core/vector_rows.h"

namespace pixels {

const ThreeByteRows kAvx2Rows = vector_rows::Rows<Avx2>();

}  // namespace pixels
