// Painting: BeginPaint's erase and fErase, the default erase with the class brush, paint
// contexts clipped to the update area, children in their parent's picture, the screen by z-order
// and XOR outlines on the screen context.
#include "gdi_test_support.h"
#include "pump.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

struct PaintRecord {
    int erases = 0;
    BOOL fErase = -1;
    RECT rcPaint;
};

PaintRecord g_paint;
LRESULT g_eraseAnswer = 0;
const RECT kEverything{0, 0, 1000, 1000};

LRESULT CALLBACK PaintingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND: {
            ++g_paint.erases;
            // A window that erases paints its own background red.
            if (g_eraseAnswer) {
                RECT client;
                GetClientRect(hwnd, &client);
                FillRect(HandleFromWord<HDC>(LOWORD(wParam)), &client, CreateSolidBrush(kRed));
            }
            return g_eraseAnswer;
        }
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            g_paint.fErase = ps.fErase;
            g_paint.rcPaint = ps.rcPaint;
            RECT client;
            GetClientRect(hwnd, &client);
            FillRect(dc, &client, CreateSolidBrush(kBlue));  // clipped to rcPaint
            EndPaint(hwnd, &ps);
            return 0;
        }
        default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

class Painting : public GdiTest {
protected:
    void SetUp() override {
        GdiTest::SetUp();
        g_paint = PaintRecord{};
        WNDCLASS wc;
        wc.lpszClassName = "PaintingWindow";
        wc.lpfnWndProc = PaintingProc;
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    static HWND MakePainting(RECT r) {
        return CreateWindow("PaintingWindow", "", WS_POPUP | WS_VISIBLE, r.left, r.top, r.right - r.left,
                            r.bottom - r.top, NULL, NULL, NULL, nullptr);
    }
};

TEST_F(Painting, BeginPaintErasesAndFEraseSaysWhetherTheWindowDid) {
    struct Case {
        LRESULT answer;
        BOOL erase;
        int erases;
        BOOL fErase;
    } cases[] = {{0, TRUE, 1, TRUE}, {1, TRUE, 1, FALSE}, {0, FALSE, 0, FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE("answer " + std::to_string(c.answer) + " erase " + std::to_string(c.erase));
        HWND w = MakePainting(RECT{0, 0, 40, 30});
        testsupport::PumpMessages();
        HDC dc = GetDC(w);
        FillRect(dc, &kEverything, HBRUSH(GetStockObject(WHITE_BRUSH)));
        ReleaseDC(w, dc);
        g_paint = PaintRecord{};
        g_eraseAnswer = c.answer;
        RECT part{5, 5, 15, 15};
        InvalidateRect(w, &part, c.erase);
        UpdateWindow(w);
        EXPECT_EQ(g_paint.erases, c.erases);
        EXPECT_EQ(g_paint.fErase, c.fErase);
        EXPECT_EQ(g_paint.rcPaint, part);
        RECT left;
        EXPECT_FALSE(GetUpdateRect(w, &left, FALSE)) << "BeginPaint validated the window";
        // The paint context is clipped to the update area.
        EXPECT_EQ(Hex(PixelOf(w, 5, 5)), Hex(kBlue));
        EXPECT_EQ(Hex(PixelOf(w, 20, 20)), Hex(kWhite));
        DestroyWindow(w);
    }
}

TEST_F(Painting, TheDefaultEraseFillsWithTheClassBrush) {
    WNDCLASS wc;
    wc.lpszClassName = "BrushedWindow";
    wc.lpfnWndProc = DefWindowProc;
    wc.hbrBackground = HBRUSH::FromValue(COLOR_HIGHLIGHT + 1);
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND w = CreateWindow("BrushedWindow", "", WS_POPUP | WS_VISIBLE, 0, 0, 30, 30, NULL, NULL, NULL, nullptr);
    InvalidateRect(w, nullptr, TRUE);
    testsupport::PumpMessages();
    EXPECT_EQ(Hex(PixelOf(w, 10, 10)), Hex(GetSysColor(COLOR_HIGHLIGHT)));
    auto log = layer::DrawingLog(w);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().call, "FillRect");
    EXPECT_EQ(log.back().object, COLOR_HIGHLIGHT + 1);

    // Without a brush nothing is erased and the window is told so.
    HWND plain = MakeWindow(RECT{0, 0, 10, 10});
    HDC dc = GetDC(plain);
    EXPECT_EQ(SendMessage(plain, WM_ERASEBKGND, HandleWord(dc), 0), 0);
    ReleaseDC(plain, dc);
}

TEST_F(Painting, ControlColoursDefaultToTheWindowColours) {
    HWND w = MakeWindow(RECT{0, 0, 10, 10});
    HDC dc = GetDC(w);
    SetTextColor(dc, kRed);
    LRESULT brush = SendMessage(w, WM_CTLCOLOR, HandleWord(dc), MAKELPARAM(HandleWord(w), CTLCOLOR_EDIT));
    EXPECT_EQ(brush, HandleWord(GetSysColorBrush(COLOR_WINDOW)));
    EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_WINDOW));
    ReleaseDC(w, dc);
}

TEST_F(Painting, WindowPicturesShowChildrenAndTheScreenShowsZOrder) {
    HWND back = MakeWindow(RECT{10, 10, 60, 60});
    HWND child = MakeWindow(RECT{5, 5, 15, 15}, back);
    HWND front = MakeWindow(RECT{40, 40, 80, 80});
    HDC dc = GetDC(back);
    RECT all{0, 0, 50, 50};
    FillRect(dc, &all, CreateSolidBrush(kRed));
    ReleaseDC(back, dc);
    dc = GetDC(child);
    RECT c{0, 0, 10, 10};
    FillRect(dc, &c, CreateSolidBrush(kBlue));
    ReleaseDC(child, dc);
    dc = GetDC(front);
    RECT f{0, 0, 40, 40};
    FillRect(dc, &f, GetSysColorBrush(COLOR_BTNSHADOW));
    ReleaseDC(front, dc);

    EXPECT_EQ(Hex(PixelOf(back, 0, 0)), Hex(kRed));
    EXPECT_EQ(Hex(PixelOf(back, 7, 7)), Hex(kBlue)) << "the child is over its parent";
    EXPECT_EQ(Hex(PixelOf(back, 45, 45)), Hex(kRed)) << "a window's own picture is whole under others";
    EXPECT_EQ(Hex(ScreenPixel(12, 12)), Hex(kRed));
    EXPECT_EQ(Hex(ScreenPixel(17, 17)), Hex(kBlue));
    EXPECT_EQ(Hex(ScreenPixel(55, 55)), Hex(GetSysColor(COLOR_BTNSHADOW))) << "the front window covers the back one";
    EXPECT_EQ(Hex(ScreenPixel(200, 200)), Hex(GetSysColor(COLOR_BACKGROUND)));
    BringWindowToTop(back);
    EXPECT_EQ(Hex(ScreenPixel(55, 55)), Hex(kRed));
    ShowWindow(child, SW_HIDE);
    EXPECT_EQ(Hex(PixelOf(back, 7, 7)), Hex(kRed)) << "hidden children are not drawn";
}

TEST_F(Painting, AnXorOutlineDrawnTwiceOnTheScreenLeavesItAsItWas) {
    HWND w = MakeWindow(RECT{10, 10, 110, 110});
    HDC dc = GetDC(w);
    RECT all{0, 0, 100, 100};
    FillRect(dc, &all, CreateHatchBrush(HS_DIAGCROSS, kBlue));
    ReleaseDC(w, dc);
    layer::Picture before = layer::ScreenPicture();

    HDC screen = GetDC(NULL);
    SetROP2(screen, R2_NOT);
    SelectObject(screen, GetStockObject(NULL_BRUSH));
    auto outline = [&] { Rectangle(screen, 50, 0, 54, 200); };
    outline();
    layer::Picture drawn = layer::ScreenPicture();
    EXPECT_NE(drawn.pixels, before.pixels);
    EXPECT_EQ(drawn.At(50, 100), RGB(0, 0, 0)) << "white inverted";
    EXPECT_EQ(drawn.At(50, 5), RGB(255, 255, 255) ^ GetSysColor(COLOR_BACKGROUND)) << "over the desktop too";
    EXPECT_EQ(layer::WindowPicture(w).At(40, 50), before.At(50, 60)) << "windows' own pictures are untouched";
    outline();
    EXPECT_EQ(layer::ScreenPicture().pixels, before.pixels);
    auto log = layer::ScreenDrawingLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].call, "Rectangle");
    EXPECT_EQ(log[0].rop2, R2_NOT);

    // A window painting between the outlines shows through the second one as it is now.
    PatBlt(screen, 0, 20, 300, 2, DSTINVERT);
    dc = GetDC(w);
    FillRect(dc, &all, CreateSolidBrush(kRed));
    ReleaseDC(w, dc);
    PatBlt(screen, 0, 20, 300, 2, DSTINVERT);
    EXPECT_EQ(Hex(ScreenPixel(40, 20)), Hex(kRed));
    ReleaseDC(NULL, screen);
}

TEST_F(Painting, ContextsComeAndGo) {
    HWND w = MakeWindow(RECT{0, 0, 10, 10});
    RECT one{0, 0, 1, 1};
    HDC dc = GetDC(w);
    EXPECT_TRUE(dc);
    EXPECT_EQ(ReleaseDC(w, dc), 1);
    EXPECT_EQ(ReleaseDC(w, dc), 0) << "a released context is gone";
    EXPECT_EQ(FillRect(dc, &one, GetSysColorBrush(COLOR_WINDOW)), 0);
    HDC whole = GetWindowDC(w);
    EXPECT_TRUE(whole);
    EXPECT_EQ(ReleaseDC(w, whole), 1);
    EXPECT_FALSE(GetDC(HWND::FromValue(999))) << "no context for a window that does not exist";
    HDC later = GetDC(w);
    DestroyWindow(w);
    EXPECT_EQ(FillRect(later, &one, GetSysColorBrush(COLOR_WINDOW)), 0) << "its window has gone";
    EXPECT_TRUE(layer::DrawingLog(w).empty());
}

}  // namespace
