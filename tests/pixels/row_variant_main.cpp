// The pixel tests' main: `--row-variant=NAME` forces that row variant for the whole
// run, so every variant the dispatcher can choose is held against the same tables. A
// variant this processor cannot run is reported and the run is skipped.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "driver/pixels/core/row_variants.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    constexpr const char* kOption = "--row-variant=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kOption, std::strlen(kOption)) != 0) continue;
        const char* name = argv[i] + std::strlen(kOption);
        bool known = false;
        for (const pixels::RowVariant variant : pixels::kRowVariants) {
            if (std::strcmp(name, pixels::RowVariantName(variant)) != 0) continue;
            known = true;
            if (!pixels::ForceRowVariant(variant)) {
                std::printf("row variant %s does not run on this processor: skipped\n", name);
                return 0;
            }
        }
        if (!known) {
            std::fprintf(stderr, "unknown row variant %s\n", name);
            return 2;
        }
    }
    std::printf("row variant: %s\n", pixels::RowVariantName(pixels::ActiveRowVariant()));
    return RUN_ALL_TESTS();
}
