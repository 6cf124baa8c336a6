// Lines per second of both sides, their frames alternating, and the ratio of the two:
// our D3DX8 font on Direct3D 8 and D3DX9's font on Direct3D 9, the same face, size,
// line, rectangles and format, first with no sprite on either side, then inside an
// open batch of each layer's sprite. Each frame ends by reading the back buffer.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "benchmarks/support/report.h"
#include "font_frames.h"

namespace font_benchmark {

LOGFONTA lineFont()
{
    LOGFONTA description{};
    description.lfHeight = 18;
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfQuality = DEFAULT_QUALITY;
    lstrcpynA(description.lfFaceName, "Arial", LF_FACESIZE);
    return description;
}

RECT lineRect(int index)
{
    const int x = (index * 37) % (kTargetWidth - 200);
    const int y = (index * 53) % (kTargetHeight - 24);
    return RECT{x, y, x + 200, y + 24};
}

}  // namespace font_benchmark

int main()
{
    using namespace font_benchmark;
    auto ours = makeD3d8Fonts();
    auto platform = makeD3d9Fonts();
    if (!ours->ready() || !platform->ready()) {
        std::fprintf(stderr, "no device or font\n");
        return 1;
    }
    constexpr int kRounds = 15;
    std::printf("%d lines of %d characters a frame, %d rounds of frames taking turns\n", kLines, kLineLength,
                kRounds);
    for (const bool withSprite : {false, true}) {
        const std::function<void()> sides[] = {
            [&] { ours->drawFrame(withSprite); },
            [&] { platform->drawFrame(withSprite); },
        };
        const auto seconds = bench_report::TimeAlternately(kRounds, sides);
        const auto perSecond = [](const std::vector<double>& frames) {
            std::vector<double> rates;
            for (const double s : frames) rates.push_back(kLines / s);
            return rates;
        };
        const char* use = withSprite ? ", in a sprite batch" : ", no sprite";
        bench_report::Figure(std::string("our font, Direct3D 8") + use, "lines/s", perSecond(seconds[0]));
        bench_report::Figure(std::string("D3DX9 font, Direct3D 9") + use, "lines/s", perSecond(seconds[1]));
        bench_report::Figure(std::string("our font speed / D3DX9 font speed") + use, "ratio",
                             bench_report::Ratios(seconds[1], seconds[0]), bench_report::AtLeast(0.8));
    }
    return 0;
}
