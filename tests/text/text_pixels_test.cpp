// The pixels text leaves in the back buffer: inside its rectangle, in its colour,
// aligned as asked; changed by a shader ink; none at all under a transparent ink.
#include <algorithm>

#include "tests/text/text_test_support.h"

namespace text_test {
namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kGrey = 0x808080;

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right and bottom inclusive
    int pixels = 0;
};

// Pixels that differ from the background by more than a quarter in any channel.
Box LitBox(const rig::Image& image, std::uint32_t background)
{
    Box box;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (Near(image.At(x, y), background, 0x40)) continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x);
            box.bottom = std::max(box.bottom, y);
            ++box.pixels;
        }
    return box;
}

class TextPixels : public TextTest {
protected:
    void SetUp() override
    {
        TextTest::SetUp();
        font = NewFont("Arial", 20);
    }

    rig::Image Draw(std::uint32_t background, const std::function<void()>& draw)
    {
        Frame(background, draw);
        return BackBuffer();
    }

    HFONT font = nullptr;
};

TEST_F(TextPixels, TextLiesInsideItsRectangleInItsColour)
{
    const rig::Image image = Draw(kBlack, [&] {
        RECT rect{20, 20, 140, 80};
        screen->DrawTextRect("HHHH", -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, 0x000000FF, font, 0, 0, 0, 0,
                             0, 0, 0);
    });
    const Box box = LitBox(image, 0xFF000000);
    ASSERT_GT(box.pixels, 40);
    EXPECT_GE(box.left, 20);
    EXPECT_GE(box.top, 20);
    EXPECT_LT(box.right, 140);
    EXPECT_LT(box.bottom, 80);
    int red = 0;
    for (std::uint32_t pixel : image.pixels) {
        if (Near(pixel, 0xFF000000, 0x40)) continue;
        EXPECT_LE((pixel >> 8) & 0xFF, 0x10u);  // no green or blue: the text is red
        EXPECT_LE(pixel & 0xFF, 0x10u);
        if (Near(pixel, 0xFFFF0000, 4)) ++red;
    }
    EXPECT_GT(red, 20);
}

struct AlignCase {
    const char* name;
    bool line;       // DrawTextLine with `value` as its align word, else DrawTextRect's format
    unsigned value;
    int where;       // -1 left, 0 centre, 1 right of {10, 10, 150, 50}; 2 at its bottom
};

const AlignCase kAlignCases[] = {
    {"LineLeft", true, 0x00, -1},
    {"LineCentre", true, 0x04, 0},
    // DT_RIGHT with DT_CENTER: the fonts centre.
    {"LineRightBit", true, 0x02, 0},
    {"LineBottom", true, 0x08, 2},
    {"RectRight", false, DT_RIGHT | DT_SINGLELINE, 1},
};

class TextAlignment : public TextPixels, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignment, TextIsPlacedAsAsked)
{
    const AlignCase& c = GetParam();
    const rig::Image image = Draw(kBlack, [&] {
        RECT rect{10, 10, 150, 50};
        if (c.line)
            screen->DrawTextLine("Hil", -1, 0, 0, c.value, &rect, 0x00FFFFFF, font, 0, 0, 0, 0);
        else
            screen->DrawTextRect("Hil", -1, &rect, c.value, 0x00FFFFFF, font, 0, 0, 0, 0, 0, 0, 0);
    });
    const Box box = LitBox(image, 0xFF000000);
    ASSERT_GT(box.pixels, 20);
    EXPECT_GE(box.left, 10);
    EXPECT_LT(box.right, 150);
    switch (c.where) {
    case -1: EXPECT_LE(box.left, 14); break;
    case 0: EXPECT_NEAR((box.left + box.right) / 2.0, 80.0, 3.0); break;
    case 1: EXPECT_GE(box.right, 145); break;
    case 2:
        EXPECT_GE(box.bottom, 40);
        EXPECT_GE(box.top, 25);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TextAlignment, ::testing::ValuesIn(kAlignCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Red on grey turns into something else under the invert ink, white text as well as
// coloured (the two shader paths).
TEST_F(TextPixels, AShaderInkChangesTheTextsPixels)
{
    for (COLORREF colour : {COLORREF{0x000000FF}, COLORREF{0x00FFFFFF}}) {
        auto draw = [&](unsigned effect) {
            return Draw(kGrey, [&] {
                RECT rect{20, 20, 140, 80};
                screen->DrawTextRect("HHHH", -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, colour, font, 0,
                                     effect, 0, 0, 0, 0, 0);
            });
        };
        const rig::Image plain = draw(0);
        const rig::Image inverted = draw(2);
        const std::uint32_t textColour = 0xFF000000 | ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
        int text = 0;
        int changed = 0;
        for (std::size_t i = 0; i < plain.pixels.size(); ++i) {
            if (!Near(plain.pixels[i], textColour, 4)) continue;
            ++text;
            if (!Near(inverted.pixels[i], textColour, 0x40)) ++changed;
        }
        EXPECT_GT(text, 20) << Hex(colour);
        EXPECT_GT(changed, text / 2) << Hex(colour);
    }
}

TEST_F(TextPixels, ATransparentInkDrawsNothing)
{
    const rig::Image image = Draw(kGrey, [&] {
        RECT rect{20, 20, 140, 80};
        EXPECT_EQ(screen->DrawTextRect("HHHH", -1, &rect, 0, 0x000000FF, font, 0, 0x1000, 0x00FFFFFF, 0, 0, 0, 0), 0);
    });
    EXPECT_EQ(LitBox(image, 0xFF808080).pixels, 0);
    for (std::uint32_t pixel : image.pixels) ASSERT_TRUE(Near(pixel, 0xFF808080, 1));
}

}  // namespace
}  // namespace text_test
