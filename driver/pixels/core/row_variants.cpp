/*
 * Decides which instruction-set variant the row loops use and hands out its rows for 3-byte
 * pixels. One atomic holds the decision: ActiveRowVariant fills it on first use, ForceRowVariant
 * overwrites it, and ActiveThreeByteRows reads it at each call, so a forced variant takes effect
 * from the next call on.
 */
#include "driver/pixels/core/row_variants.h"

#include <atomic>

#include "driver/pixels/core/vector_row_tables.h"

namespace pixels {
namespace {

constexpr std::int32_t kUndecided = -1;

std::atomic<std::int32_t> activeVariant{kUndecided};

RowVariant BestVariant()
{
    if (RowVariantRuns(RowVariant::Avx2)) return RowVariant::Avx2;
    return RowVariantRuns(RowVariant::Ssse3) ? RowVariant::Ssse3 : RowVariant::Sse2;
}

}  // namespace

const char* RowVariantName(RowVariant variant)
{
    switch (variant) {
    case RowVariant::Sse2: return "sse2";
    case RowVariant::Ssse3: return "ssse3";
    case RowVariant::Avx2: return "avx2";
    }
    return "unknown";
}

bool RowVariantRuns(RowVariant variant)
{
    // The feature checks below need this when they run before static constructors have.
    __builtin_cpu_init();
    switch (variant) {
    case RowVariant::Sse2: return true;
    case RowVariant::Ssse3: return __builtin_cpu_supports("ssse3");
    case RowVariant::Avx2: return __builtin_cpu_supports("avx2");
    }
    return false;
}

RowVariant ActiveRowVariant()
{
    std::int32_t variant = activeVariant.load(std::memory_order_relaxed);
    // Threads that both find no decision work out the same variant, so storing it twice changes
    // nothing.
    if (variant == kUndecided) {
        variant = static_cast<std::int32_t>(BestVariant());
        activeVariant.store(variant, std::memory_order_relaxed);
    }
    return static_cast<RowVariant>(variant);
}

bool ForceRowVariant(RowVariant variant)
{
    if (!RowVariantRuns(variant)) return false;
    activeVariant.store(static_cast<std::int32_t>(variant), std::memory_order_relaxed);
    return true;
}

const ThreeByteRows* ActiveThreeByteRows()
{
    switch (ActiveRowVariant()) {
    case RowVariant::Sse2: return nullptr;
    case RowVariant::Ssse3: return &kSsse3Rows;
    case RowVariant::Avx2: return &kAvx2Rows;
    }
    return nullptr;
}

}  // namespace pixels
