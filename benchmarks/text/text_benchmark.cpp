// DrawTextLine against the screen's own cached font drawing the same lines straight:
// the description read with GetObjectA and the cache walk must stay small beside the
// font's work; they are also timed alone. The sides alternate frame by frame; each
// frame ends by reading the back buffer, so the device has drawn it. The cache holds a
// few other fonts first, so that the walk is not a single compare.
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "benchmarks/support/benchmark_screen.h"
#include "benchmarks/support/report.h"
#include "driver/api/text_api.h"
#include "driver/screen/screen_surface.h"
#include "rig/rig.h"

namespace {

constexpr int kLines = 2000;
constexpr int kRounds = 21;
constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kOtherFonts = 4;
constexpr const char* kLine = "Twenty characters ok";  // 20
constexpr std::uint32_t kLineFormat = 0x830;  // DrawTextLine's for align 0
constexpr COLORREF kColour = 0x0040C0FF;

RECT LineRect(int i)
{
    const POINT at = bench_screen::ScatteredCorner(i, kWidth, kHeight, 200, 24);
    return RECT{at.x, at.y, at.x + 200, at.y + 24};
}

void ThroughDrawTextLine(ScreenSurface& screen, HFONT font)
{
    screen.BeginRender(1, 0);
    for (int i = 0; i < kLines; ++i) {
        RECT rect = LineRect(i);
        screen.DrawTextLine(kLine, 20, 0, 0, 0, &rect, kColour, font, 0, 0, 0, 0);
    }
    screen.EndRender();
}

// The same font draws in one batch at the states DrawTextLine leaves.
void StraightToTheFont(ScreenSurface& screen, api::Font* font)
{
    const std::uint32_t colour = 0xFF000000 | (kColour & 0xFF) << 16 | (kColour & 0xFF00) | ((kColour >> 16) & 0xFF);
    screen.device->Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1.0f, 0);
    screen.device->BeginScene();
    api::BeginSprite(screen.sprite);
    for (int i = 0; i < kLines; ++i) {
        RECT rect = LineRect(i);
        api::DrawFontText(font, screen.sprite, kLine, 20, &rect, kLineFormat, colour);
    }
    screen.sprite->End();
    screen.device->EndScene();
}

// What DrawTextLine does before the font draws: the description read from the handle
// and the walk of the screen's font cache, nothing drawn.
void FindCachedFont(ScreenSurface& screen, HFONT font)
{
    for (int i = 0; i < kLines; ++i) {
        LOGFONTA description{};
        GetObjectA(font, sizeof description, &description);
        screen.GetCachedFont(&description);
    }
}

HFONT MakeFont(int height)
{
    return CreateFontA(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, DEFAULT_QUALITY, 0, "Arial");
}

}  // namespace

int main()
{
    auto* prototype = new ScreenSurface;
    prototype->SetDefaultDepth(32);
    rig::Window window{kWidth, kHeight};
    ScreenSurface* screen = bench_screen::MakeScreen(*prototype, window, kWidth, kHeight);
    if (screen == nullptr) {
        std::printf("no device\n");
        return 1;
    }
    std::printf("Direct3D %d, %d lines of 20 characters per frame, %d rounds of frames taking turns\n",
                ZOV_D3D_VERSION, kLines, kRounds);

    std::vector<HFONT> fonts;
    for (int i = 0; i < kOtherFonts; ++i) {
        fonts.push_back(MakeFont(12 + i));
        RECT rect{0, 0, 10, 10};
        screen->BeginRender(0, 0);
        screen->DrawTextLine("x", 1, 0, 0, 0, &rect, 0, fonts.back(), 0, 0, 0, 0);
        screen->EndRender();
    }
    HFONT font = MakeFont(18);
    fonts.push_back(font);
    ThroughDrawTextLine(*screen, font);  // warms the cache
    api::Font* cached = screen->fontCache.Cell(screen->fontCache.Count() - 1)->font;

    const auto frame = [&](const std::function<void()>& draw) {
        return [&screen, draw] {
            draw();
            rig::ReadBackBuffer(screen->device);
        };
    };
    const std::function<void()> sides[] = {
        frame([&] { ThroughDrawTextLine(*screen, font); }),
        frame([&] { StraightToTheFont(*screen, cached); }),
    };
    const auto seconds = bench_report::TimeAlternately(kRounds, sides);
    const char* baseline = ZOV_D3D_VERSION == 9 ? "DrawTextLine / D3DX9 font with the sprite"
                                                : "DrawTextLine / our D3DX8 font";
    bench_report::Figure(baseline, "ratio", bench_report::Ratios(seconds[0], seconds[1]), bench_report::AtMost(1.10));
    std::vector<double> perLine;
    for (std::size_t i = 0; i < seconds[0].size(); ++i) perLine.push_back((seconds[0][i] - seconds[1][i]) * 1e6 / kLines);
    bench_report::Figure("driver cost per line", "us", perLine);
    const auto microsecondsPerLine = [](std::vector<double> frames) {
        for (double& s : frames) s *= 1e6 / kLines;
        return frames;
    };
    bench_report::Figure("DrawTextLine time per line", "us", microsecondsPerLine(seconds[0]));
    bench_report::Figure("font time per line", "us", microsecondsPerLine(seconds[1]));
    const std::function<void()> lookUp[] = {[&] { FindCachedFont(*screen, font); }};
    bench_report::Figure("description and font cache walk per line", "us",
                         microsecondsPerLine(bench_report::TimeAlternately(kRounds, lookUp)[0]));

    screen->Destroy();
    prototype->Destroy();
    for (HFONT each : fonts) DeleteObject(each);
    return 0;
}
