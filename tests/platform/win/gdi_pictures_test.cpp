// Pictures written as PNG files: read back with libpng they have the window's size and pixels,
// and the same picture gives the same bytes.
#include <fstream>
#include <iterator>

#include "gdi_test_support.h"
#include "scratch_directory.h"

namespace {

using Pictures = GdiTest;

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(Pictures, WindowAndScreenPicturesReadBackAsDrawn) {
    ScratchDirectory dir;
    HWND w = MakeWindow(RECT{30, 40, 90, 80});
    HDC dc = GetDC(w);
    RECT r{10, 5, 20, 15};
    FillRect(dc, &r, CreateSolidBrush(RGB(12, 34, 56)));
    ReleaseDC(w, dc);

    ASSERT_TRUE(layer::WriteWindowPicture(w, dir / "window.png"));
    std::optional<layer::Picture> window = layer::ReadPicture(dir / "window.png");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->width, 60);
    EXPECT_EQ(window->height, 40);
    EXPECT_EQ(Hex(window->At(10, 5)), Hex(RGB(12, 34, 56)));
    EXPECT_EQ(Hex(window->At(9, 5)), Hex(RGB(255, 255, 255)));

    ASSERT_TRUE(layer::WriteScreenPicture(dir / "screen.png"));
    std::optional<layer::Picture> screen = layer::ReadPicture(dir / "screen.png");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->width, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(screen->height, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_EQ(Hex(screen->At(40, 45)), Hex(RGB(12, 34, 56)));
    EXPECT_EQ(Hex(screen->At(0, 0)), Hex(GetSysColor(COLOR_BACKGROUND)));

    ASSERT_TRUE(layer::WriteWindowPicture(w, dir / "again.png"));
    EXPECT_EQ(Bytes(dir / "window.png"), Bytes(dir / "again.png")) << "the same picture, the same bytes";

    // A picture taken elsewhere is written the same way as the layer's own.
    ASSERT_TRUE(layer::WritePicture(*window, dir / "copy.png"));
    EXPECT_EQ(Bytes(dir / "window.png"), Bytes(dir / "copy.png"));
}

TEST_F(Pictures, FailuresAreReportedNotThrown) {
    ScratchDirectory dir;
    HWND w = MakeWindow(RECT{0, 0, 10, 10});
    EXPECT_FALSE(layer::WriteWindowPicture(w, dir / "missing/dir/x.png"));
    EXPECT_FALSE(layer::WriteWindowPicture(HWND::FromValue(999), dir / "x.png"));
    std::ofstream(dir / "text.png") << "not a picture at all";
    EXPECT_FALSE(layer::ReadPicture(dir / "text.png"));
    EXPECT_FALSE(layer::ReadPicture(dir / "nothing.png"));
    // A truncated PNG is refused too.
    ASSERT_TRUE(layer::WriteWindowPicture(w, dir / "whole.png"));
    std::string bytes = Bytes(dir / "whole.png");
    std::ofstream(dir / "cut.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    EXPECT_FALSE(layer::ReadPicture(dir / "cut.png"));
    // A picture whose pixels do not fill its size, or have no size, is not written.
    const layer::Picture tooFew{2, 2, std::vector<COLORREF>(3)};
    const layer::Picture empty{};
    EXPECT_FALSE(layer::WritePicture(tooFew, dir / "short.png"));
    EXPECT_FALSE(layer::WritePicture(empty, dir / "empty.png"));
    EXPECT_FALSE(std::ifstream(dir / "short.png"));
}

}  // namespace
