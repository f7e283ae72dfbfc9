// Drawing objects: stock objects and system colours, reading objects back, and bitmaps and icons
// loaded from a module's pictures.
#include "gdi_dib_data.h"
#include "gdi_test_support.h"
#include "win/resources.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Quarters: red top-left, blue elsewhere, for every depth and header kind.
DWORD Quarter(int x, int y) { return x < 4 && y < 4 ? 0 : 1; }
const std::vector<COLORREF> kTwoColours = {kRed, kBlue};
const std::vector<BYTE> kInfo1 = MakeDib(8, 8, 1, kTwoColours, Quarter);
const std::vector<BYTE> kInfo4 = MakeDib(8, 8, 4, kTwoColours, Quarter);
const std::vector<BYTE> kInfo8 = MakeDib(8, 8, 8, kTwoColours, Quarter);
const std::vector<BYTE> kCore8 = MakeDib(8, 8, 8, kTwoColours, Quarter, true);
const std::vector<BYTE> kInfo24 = MakeDib(8, 8, 24, {}, [](int x, int y) { return Quarter(x, y) ? kBlue : kRed; });
const std::vector<BYTE> kBlackWhite = MakeDib(8, 8, 1, {kBlack, kWhite}, Quarter);
const std::vector<BYTE> kDamaged(kInfo8.begin(), kInfo8.begin() + 60);
// An icon: 4 x 4 red image over a mask that lets the right half through, as the DIB of an icon
// holds them (twice the height: the image, then the AND mask).
std::vector<BYTE> IconData() {
    std::vector<BYTE> data = MakeDib(4, 8, 24, {}, [](int, int) { return kRed; });
    data.resize(40 + 4 * 12);                                                     // the image's four rows
    for (int row = 0; row < 4; ++row) data.insert(data.end(), {0x30, 0, 0, 0});  // right half transparent
    return data;
}
const std::vector<BYTE> kIcon = IconData();

const layer::PictureResource kBitmaps[] = {
    {7001, nullptr, 8, 8, kInfo1.data(), kInfo1.size()},   {7002, nullptr, 8, 8, kInfo4.data(), kInfo4.size()},
    {7003, nullptr, 8, 8, kInfo8.data(), kInfo8.size()},   {7004, nullptr, 8, 8, kCore8.data(), kCore8.size()},
    {7005, nullptr, 8, 8, kInfo24.data(), kInfo24.size()}, {7006, nullptr, 8, 8, kBlackWhite.data(), kBlackWhite.size()},
    {7007, nullptr, 8, 8, kDamaged.data(), kDamaged.size()}, {7008, "NAMEDONLY", 8, 8, nullptr, 0},
};
const layer::PictureResource kIcons[] = {{7101, nullptr, 4, 4, kIcon.data(), kIcon.size()}};
const layer::ResourceTable kResources{.icons = kIcons, .bitmaps = kBitmaps};
const layer::ModuleResources resources{kResources};

using Objects = GdiTest;

TEST_F(Objects, StockObjectsAreWhatTheirNamesSay) {
    struct Case {
        int index;
        UINT style;
        COLORREF colour;
    } brushes[] = {{WHITE_BRUSH, BS_SOLID, kWhite},         {LTGRAY_BRUSH, BS_SOLID, RGB(192, 192, 192)},
                   {GRAY_BRUSH, BS_SOLID, RGB(128, 128, 128)}, {DKGRAY_BRUSH, BS_SOLID, RGB(64, 64, 64)},
                   {BLACK_BRUSH, BS_SOLID, kBlack},         {NULL_BRUSH, BS_NULL, 0}};
    for (const Case& c : brushes) {
        LOGBRUSH b;
        EXPECT_EQ(GetObject(GetStockObject(c.index), sizeof b, &b), static_cast<int>(sizeof b)) << c.index;
        EXPECT_EQ(b.lbStyle, c.style) << c.index;
        EXPECT_EQ(b.lbColor, c.colour) << c.index;
    }
    EXPECT_EQ(GetStockObject(HOLLOW_BRUSH), GetStockObject(NULL_BRUSH));
    Case pens[] = {{WHITE_PEN, PS_SOLID, kWhite}, {BLACK_PEN, PS_SOLID, kBlack}, {NULL_PEN, PS_NULL, 0}};
    for (const Case& c : pens) {
        LOGPEN p;
        EXPECT_EQ(GetObject(GetStockObject(c.index), sizeof p, &p), static_cast<int>(sizeof p)) << c.index;
        EXPECT_EQ(p.lopnStyle, c.style) << c.index;
        EXPECT_EQ(p.lopnColor, c.colour) << c.index;
    }
    LOGFONT f;
    EXPECT_EQ(GetObject(GetStockObject(ANSI_VAR_FONT), sizeof f, &f), static_cast<int>(sizeof f));
    EXPECT_STREQ(f.lfFaceName, "MS Sans Serif");
    EXPECT_EQ(GetObject(GetStockObject(SYSTEM_FONT), sizeof f, &f), static_cast<int>(sizeof f));
    EXPECT_STREQ(f.lfFaceName, "System");
    WORD entries = 0;
    EXPECT_EQ(GetObject(GetStockObject(DEFAULT_PALETTE), sizeof entries, &entries), 2);
    EXPECT_FALSE(GetStockObject(9)) << "no stock object 9";
    EXPECT_EQ(GetObject(GetStockObject(BLACK_PEN), 0, nullptr), static_cast<int>(sizeof(LOGPEN)));
}

TEST_F(Objects, SystemColoursAreTheDefaultScheme) {
    struct Case {
        int index;
        COLORREF colour;
    } cases[] = {{COLOR_WINDOW, kWhite},          {COLOR_WINDOWTEXT, kBlack},        {COLOR_BTNFACE, RGB(192, 192, 192)},
                 {COLOR_BTNSHADOW, RGB(128, 128, 128)}, {COLOR_HIGHLIGHT, RGB(0, 0, 128)}, {COLOR_HIGHLIGHTTEXT, kWhite},
                 {COLOR_GRAYTEXT, RGB(128, 128, 128)},  {COLOR_WINDOWFRAME, kBlack},       {COLOR_BTNHIGHLIGHT, kWhite}};
    for (const Case& c : cases) {
        EXPECT_EQ(Hex(GetSysColor(c.index)), Hex(c.colour)) << c.index;
        LOGBRUSH b;
        GetObject(GetSysColorBrush(c.index), sizeof b, &b);
        EXPECT_EQ(b.lbColor, c.colour) << c.index;
        EXPECT_TRUE(DeleteObject(GetSysColorBrush(c.index)));
        EXPECT_TRUE(GetObject(GetSysColorBrush(c.index), 0, nullptr)) << "system brushes are never deleted";
    }
}

TEST_F(Objects, CreatedObjectsReadBackAsCreated) {
    LOGPEN p;
    GetObject(CreatePen(PS_DOT, 1, kRed), sizeof p, &p);
    EXPECT_EQ(p.lopnStyle, static_cast<UINT>(PS_DOT));
    EXPECT_EQ(p.lopnColor, kRed);
    LOGBRUSH b;
    GetObject(CreateHatchBrush(HS_FDIAGONAL, kBlue), sizeof b, &b);
    EXPECT_EQ(b.lbStyle, BS_HATCHED);
    EXPECT_EQ(b.lbHatch, HS_FDIAGONAL);
    EXPECT_FALSE(CreateHatchBrush(9, kBlue));
    LOGFONT f;
    HFONT font = CreateFont(-12, 0, 0, 0, FW_BOLD, 1, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Helv");
    EXPECT_EQ(GetObject(font, sizeof f, &f), static_cast<int>(sizeof f));
    EXPECT_EQ(f.lfHeight, -12);
    EXPECT_EQ(f.lfWeight, FW_BOLD);
    EXPECT_EQ(f.lfItalic, 1);
    EXPECT_STREQ(f.lfFaceName, "Helv");
    HDC dc = GetDC(NULL);
    SelectObject(dc, font);
    char face[LF_FACESIZE];
    EXPECT_EQ(GetTextFace(dc, sizeof face, face), 4);
    EXPECT_STREQ(face, "Helv");
    ReleaseDC(NULL, dc);
    BITMAP bm;
    EXPECT_EQ(GetObject(CreateBitmap(10, 3, 1, 32, nullptr), sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 10);
    EXPECT_EQ(bm.bmHeight, 3);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    EXPECT_FALSE(CreateBitmap(0, 3, 1, 1, nullptr));
}

TEST_F(Objects, LoadBitmapReadsEveryDepthAndHeaderKind) {
    HWND w = MakeWindow(RECT{0, 0, 100, 20});
    HDC dc = GetDC(w);
    HDC mem = CreateCompatibleDC(dc);
    int x = 0;
    for (WORD id : {7001, 7002, 7003, 7004, 7005}) {
        SCOPED_TRACE(id);
        HBITMAP b = LoadBitmap(resources.instance(), MAKEINTRESOURCE(id));
        ASSERT_TRUE(b);
        BITMAP info;
        GetObject(b, sizeof info, &info);
        EXPECT_EQ(info.bmWidth, 8);
        EXPECT_EQ(info.bmBitsPixel, 32) << "a colour bitmap of the screen";
        HGDIOBJ old = SelectObject(mem, b);
        BitBlt(dc, x, 0, 8, 8, mem, 0, 0, SRCCOPY);
        SelectObject(mem, old);
        EXPECT_EQ(Hex(PixelOf(w, x + 1, 1)), Hex(kRed)) << "top-left quarter (rows are bottom-up)";
        EXPECT_EQ(Hex(PixelOf(w, x + 6, 6)), Hex(kBlue));
        EXPECT_EQ(Hex(PixelOf(w, x + 1, 6)), Hex(kBlue));
        x += 10;
    }
    BITMAP mono;
    GetObject(LoadBitmap(resources.instance(), MAKEINTRESOURCE(7006)), sizeof mono, &mono);
    EXPECT_EQ(mono.bmBitsPixel, 1) << "black and white pictures make monochrome bitmaps";
    EXPECT_FALSE(LoadBitmap(resources.instance(), MAKEINTRESOURCE(7007))) << "damaged";
    EXPECT_FALSE(LoadBitmap(resources.instance(), "NAMEDONLY")) << "no data";
    EXPECT_FALSE(LoadBitmap(resources.instance(), MAKEINTRESOURCE(7999)));
    DeleteDC(mem);
    ReleaseDC(w, dc);
}

TEST_F(Objects, DrawIconKeepsWhatIsUnderTheMask) {
    HWND w = MakeWindow(RECT{0, 0, 40, 40});
    HDC dc = GetDC(w);
    RECT all{0, 0, 40, 40};
    FillRect(dc, &all, GetSysColorBrush(COLOR_BTNFACE));
    HICON icon = LoadIcon(resources.instance(), MAKEINTRESOURCE(7101));
    ASSERT_TRUE(icon);
    EXPECT_TRUE(DrawIcon(dc, 2, 2, icon));
    EXPECT_EQ(Hex(PixelOf(w, 2, 2)), Hex(kRed));
    EXPECT_EQ(Hex(PixelOf(w, 3, 5)), Hex(kRed));
    EXPECT_EQ(Hex(PixelOf(w, 5, 2)), Hex(RGB(192, 192, 192) ^ kRed)) << "under the mask the image is XORed in";
    EXPECT_EQ(Hex(PixelOf(w, 6, 2)), Hex(RGB(192, 192, 192))) << "beside the icon";
    EXPECT_TRUE(DrawIcon(dc, 10, 2, LoadIcon(NULL, IDI_HAND)));
    EXPECT_EQ(Hex(PixelOf(w, 10 + 16, 2 + 16)), Hex(kRed)) << "the stock stop sign";
    EXPECT_EQ(layer::DrawingLog(w).back().call, "DrawIcon");
    EXPECT_FALSE(DrawIcon(dc, 0, 0, HICON::FromValue(999)));
    ReleaseDC(w, dc);
}

}  // namespace
