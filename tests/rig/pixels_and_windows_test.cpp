// Read-back of real device pixels, PNG files of them, and the test windows.
#include <cstdio>
#include <fstream>
#include <iterator>

#include "tests/rig/device_fixture.h"

namespace {

using rig_test::DeviceTest;

TEST_F(DeviceTest, ReadsBackTheClearedBackBufferAsArgb)
{
    auto* real = static_cast<rig_test::Device*>(rig::Real(device_));
    ASSERT_EQ(real->Clear(0, nullptr, D3DCLEAR_TARGET, 0x00336699, 1.0f, 0), D3D_OK);
    const D3DRECT corner{0, 0, 10, 5};
    ASSERT_EQ(real->Clear(1, &corner, D3DCLEAR_TARGET, 0x00FF0000, 1.0f, 0), D3D_OK);
    rig::ClearRecord();
    for (const auto& read : {rig::ReadBackBuffer(device_), rig::ReadRenderTarget(device_)}) {
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->width, 64);
        EXPECT_EQ(read->height, 48);
        EXPECT_EQ(read->At(0, 0), 0xFFFF0000u);
        EXPECT_EQ(read->At(9, 4), 0xFFFF0000u);
        EXPECT_EQ(read->At(10, 4), 0xFF336699u);
        EXPECT_EQ(read->At(9, 5), 0xFF336699u);
        EXPECT_EQ(read->At(63, 47), 0xFF336699u);
    }
    EXPECT_TRUE(rig::AllCalls().empty());
}

TEST(PngWriter, WritesASignatureAndTheSize)
{
    rig::Image image{3, 2, {0xFF000000, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80FFFFFF, 0x00000000}};
    char directory[MAX_PATH];
    GetTempPathA(MAX_PATH, directory);
    const std::string path = std::string(directory) + "rig_png_writer_test.png";
    ASSERT_TRUE(rig::WritePng(path.c_str(), image));
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    file.close();
    std::remove(path.c_str());
    ASSERT_GE(bytes.size(), 24u);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 8),
              (std::vector<unsigned char>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    EXPECT_EQ(bytes[19], 3);  // width, big-endian
    EXPECT_EQ(bytes[23], 2);  // height
    EXPECT_FALSE(rig::WritePng(path.c_str(), rig::Image{}));
}

TEST(TestWindow, HasTheClientSizeAskedFor)
{
    rig::Window top(120, 90);
    ASSERT_NE(top.handle(), nullptr);
    EXPECT_TRUE(IsWindowVisible(top.handle()));
    RECT client{};
    GetClientRect(top.handle(), &client);
    EXPECT_EQ(client.right, 120);
    EXPECT_EQ(client.bottom, 90);

    rig::Window child(top.handle(), 5, 6, 40, 30);
    EXPECT_EQ(GetParent(child.handle()), top.handle());
    GetClientRect(child.handle(), &client);
    EXPECT_EQ(client.right, 40);
    EXPECT_EQ(client.bottom, 30);

    top.ResizeClient(200, 100);
    GetClientRect(top.handle(), &client);
    EXPECT_EQ(client.right, 200);
    EXPECT_EQ(client.bottom, 100);
}

}  // namespace
