// The drawing wrappers over the layer's device contexts and objects: what a window's OnPaint
// draws reaches its drawing log and its picture; selections give back the objects they replace.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "afx_test_support.h"
#include "win/gdi.h"

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGrey = RGB(127, 127, 127);
constexpr COLORREF kRed = RGB(255, 0, 0);

class CGridWnd : public CWnd {
public:
    WORD brushUsed = 0;
    WORD penUsed = 0;
    bool oldPenWasAPen = false;

protected:
    void OnPaint() {
        CPaintDC dc(this);
        CBrush blue(kBlue);
        brushUsed = static_cast<HBRUSH>(blue).value();
        dc.FillRect(CRect(0, 0, 10, 10), &blue);
        CPen grey(PS_SOLID, 1, kGrey);
        penUsed = static_cast<HPEN>(grey).value();
        CPen* old = dc.SelectObject(&grey);
        oldPenWasAPen = old != nullptr && old->IsKindOf(RUNTIME_CLASS(CPen));
        dc.MoveTo(0, 20);
        dc.LineTo(50, 20);
        dc.SelectObject(old);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(kRed);
        dc.TextOut(2, 30, CString("Noon"));
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CGridWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

const layer::DrawingRecord* Find(const std::vector<layer::DrawingRecord>& log, const std::string& call) {
    auto it = std::find_if(log.begin(), log.end(), [&](const layer::DrawingRecord& r) { return r.call == call; });
    return it == log.end() ? nullptr : &*it;
}

class DrawingTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(grid.CreateEx(0, AfxRegisterWndClass(0), "grid", WS_POPUP | WS_VISIBLE, 0, 0, 100, 60, HWND(), HMENU()));
    }
    void TearDown() override { grid.DestroyWindow(); }
    CGridWnd grid;
};

TEST_F(DrawingTest, OnPaintDrawsThroughThePaintContext) {
    layer::ClearDrawingLog(grid.m_hWnd);
    grid.Invalidate();
    grid.UpdateWindow();
    std::vector<layer::DrawingRecord> log = layer::DrawingLog(grid.m_hWnd);
    const layer::DrawingRecord* fill = Find(log, "FillRect");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->object, grid.brushUsed);
    const layer::DrawingRecord* line = Find(log, "LineTo");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->pen.value(), grid.penUsed);
    const layer::DrawingRecord* text = Find(log, "TextOut");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Noon");
    EXPECT_EQ(text->textColor, kRed);
    EXPECT_EQ(text->bkMode, TRANSPARENT);
    EXPECT_TRUE(grid.oldPenWasAPen) << "the replaced pen comes back as a CPen";

    layer::Picture picture = layer::WindowPicture(grid.m_hWnd);
    CPoint inside(5, 5);
    grid.ClientToScreen(&inside);
    CRect window;
    grid.GetWindowRect(&window);
    EXPECT_EQ(picture.At(inside.x - window.left, inside.y - window.top), kBlue);
    CPoint onLine(25, 20);
    grid.ClientToScreen(&onLine);
    EXPECT_EQ(picture.At(onLine.x - window.left, onLine.y - window.top), kGrey);
}

TEST_F(DrawingTest, MemoryContextsBitmapsAndBlockTransfers) {
    CClientDC client(&grid);
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&client));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&client, 20, 10));
    EXPECT_EQ(bitmap.GetBitmapSize(), CSize(20, 10));
    CBitmap* old = memory.SelectObject(&bitmap);
    ASSERT_NE(old, nullptr);
    CBrush red(kRed);
    memory.FillRect(CRect(0, 0, 20, 10), &red);
    EXPECT_EQ(memory.GetPixel(3, 3), kRed);
    EXPECT_TRUE(client.BitBlt(40, 40, 20, 10, &memory, 0, 0, SRCCOPY));
    EXPECT_EQ(client.GetPixel(45, 45), kRed);
    memory.SelectObject(old);
    EXPECT_NE(Find(layer::DrawingLog(static_cast<HBITMAP>(bitmap)), "FillRect"), nullptr);
}

TEST_F(DrawingTest, FontsMetricsPalettesAndStockObjects) {
    CClientDC dc(&grid);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(80, "MS Sans Serif", &dc));
    CFont* old = dc.SelectObject(&font);
    TEXTMETRIC metrics;
    ASSERT_TRUE(dc.GetTextMetrics(&metrics));
    EXPECT_GT(metrics.tmHeight, 0);
    EXPECT_GT(metrics.tmAveCharWidth, 0);
    CSize extent = dc.GetTextExtent(CString("Midnight"));
    EXPECT_GT(extent.cx, 0);
    EXPECT_EQ(extent, dc.GetTextExtent("Midnight", 8));
    dc.SelectObject(old);

    CGdiObject* stock = dc.SelectStockObject(NULL_BRUSH);
    ASSERT_NE(stock, nullptr);
    dc.SelectObject(stock);

    struct {
        LOGPALETTE header;
        PALETTEENTRY more[1];
    } palette;
    palette.header.palNumEntries = 2;
    palette.header.palPalEntry[0] = {255, 0, 0, PC_RESERVED};
    palette.more[0] = {0, 0, 255, PC_RESERVED};
    CPalette cpal;
    ASSERT_TRUE(cpal.CreatePalette(&palette.header));
    EXPECT_EQ(cpal.GetEntryCount(), 2);
    PALETTEENTRY entry{0, 255, 0, PC_RESERVED};
    cpal.AnimatePalette(1, 1, &entry);
    PALETTEENTRY read[2];
    EXPECT_EQ(cpal.GetPaletteEntries(0, 2, read), 2u);
    EXPECT_EQ(read[1].peGreen, 255);
}

TEST_F(DrawingTest, TemporaryContextsAndObjectsLiveUntilIdleTime) {
    CDC* dc = grid.GetDC();
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(CDC::FromHandle(dc->m_hDC), dc);
    HGDIOBJ stockPen = ::GetStockObject(BLACK_PEN);
    CGdiObject* plain = CGdiObject::FromHandle(stockPen);
    CPen* pen = CPen::FromHandle(HPEN::FromValue(stockPen.value()));
    EXPECT_TRUE(pen->IsKindOf(RUNTIME_CLASS(CPen))) << "asked as a pen, made as a pen";
    EXPECT_EQ(CGdiObject::FromHandle(stockPen), pen);
    EXPECT_NE(plain, nullptr);
    grid.ReleaseDC(dc);
    AfxDeleteTempMaps();
    EXPECT_NE(::GetStockObject(BLACK_PEN), HGDIOBJ()) << "temporary objects never delete their handles";
}

}  // namespace
