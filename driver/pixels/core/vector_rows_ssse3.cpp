// The SSSE3 variant's rows: 16-byte vectors, compiled for SSSE3 by attribute, so the
// rest of the core keeps to SSE2; only unaligned loads and stores, so no vector ever
// needs an aligned stack slot.
#include "driver/pixels/core/row_vector_ssse3.h"
#include "driver/pixels/core/vector_row_tables.h"
#include "driver/pixels/core/vector_rows.h"

namespace pixels {

const ThreeByteRows kSsse3Rows = vector_rows::Rows<Ssse3>();

}  // namespace pixels
