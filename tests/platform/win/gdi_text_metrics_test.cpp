// Text metrics: every face the system names, at the sizes it asks for, measures the same every
// time, nonzero, with heights as requested.
#include <cstring>

#include "gdi_test_support.h"

namespace {

using TextMetrics = GdiTest;

HFONT Font(const char* face, int height, int weight = FW_NORMAL, BYTE italic = 0) {
    return CreateFont(height, 0, 0, 0, weight, italic, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

TEXTMETRIC MetricsOf(HFONT font) {
    HDC dc = GetDC(NULL);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRIC tm;
    EXPECT_TRUE(GetTextMetrics(dc, &tm));
    SelectObject(dc, old);
    ReleaseDC(NULL, dc);
    return tm;
}

// Points to the negative height of the character at 96 dpi, as the system's callers compute it.
int PointsToHeight(int points) { return -(points * 96 + 36) / 72; }

TEST_F(TextMetrics, EveryFaceAndSizeMeasuresTheSameTwiceAndNonzero) {
    const char* faces[] = {"MS Sans Serif", "Helv", "Helvetica", "Arial", "System", "MS Serif",
                           "Times New Roman", "Courier", "Courier New", "Some Face Nobody Has"};
    for (const char* face : faces) {
        for (int points : {8, 9, 10, 12}) {
            for (int weight : {FW_NORMAL, FW_BOLD}) {
                for (int height : {PointsToHeight(points), -PointsToHeight(points) + 3}) {
                    SCOPED_TRACE(std::string(face) + " " + std::to_string(points) + "pt weight " +
                                 std::to_string(weight) + " height " + std::to_string(height));
                    TEXTMETRIC a = MetricsOf(Font(face, height, weight));
                    TEXTMETRIC b = MetricsOf(Font(face, height, weight));
                    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
                    EXPECT_GT(a.tmHeight, 0);
                    EXPECT_GT(a.tmAscent, 0);
                    EXPECT_GT(a.tmDescent, 0);
                    EXPECT_GT(a.tmAveCharWidth, 0);
                    EXPECT_GE(a.tmMaxCharWidth, a.tmAveCharWidth);
                    EXPECT_EQ(a.tmHeight, a.tmAscent + a.tmDescent);
                    EXPECT_EQ(a.tmWeight, weight);
                    if (height < 0) {
                        EXPECT_EQ(a.tmHeight - a.tmInternalLeading, -height) << "a negative height is the character's";
                    } else {
                        EXPECT_LE(std::abs(a.tmHeight - height), 1) << "a positive height is the cell's";
                    }
                }
            }
        }
    }
}

TEST_F(TextMetrics, BiggerAndBolderFontsMeasureWider) {
    for (const char* face : {"MS Sans Serif", "Times New Roman", "Courier New"}) {
        SCOPED_TRACE(face);
        TEXTMETRIC small = MetricsOf(Font(face, PointsToHeight(8)));
        TEXTMETRIC large = MetricsOf(Font(face, PointsToHeight(12)));
        TEXTMETRIC bold = MetricsOf(Font(face, PointsToHeight(12), FW_BOLD));
        EXPECT_LT(small.tmHeight, large.tmHeight);
        EXPECT_LT(small.tmAveCharWidth, large.tmAveCharWidth);
        EXPECT_LE(large.tmAveCharWidth, bold.tmAveCharWidth);
    }
}

TEST_F(TextMetrics, TheDialogAndSystemFontsGiveTheBaseUnitsOfTheEra) {
    TEXTMETRIC dialog = MetricsOf(layer::DialogFont());
    EXPECT_EQ(dialog.tmAveCharWidth, 6);
    EXPECT_EQ(dialog.tmHeight, 13);
    EXPECT_EQ(dialog.tmInternalLeading, 2);
    EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(6, 13)) << "dialogs measure with the dialog font";
    TEXTMETRIC system = MetricsOf(HFONT(GetStockObject(SYSTEM_FONT)));
    EXPECT_EQ(system.tmHeight, 16);
    EXPECT_EQ(system.tmAveCharWidth, 8);
    EXPECT_EQ(system.tmWeight, FW_BOLD);
}

TEST_F(TextMetrics, FixedPitchFacesHaveEqualWidthsAndSaySo) {
    HDC dc = GetDC(NULL);
    SelectObject(dc, Font("Courier New", -13));
    SIZE i, w;
    GetTextExtentPoint(dc, "iiii", 4, &i);
    GetTextExtentPoint(dc, "WWWW", 4, &w);
    EXPECT_EQ(i.cx, w.cx);
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0) << "the bit is set for variable pitch, as the system has it";
    SelectObject(dc, Font("Arial", -13));
    GetTextExtentPoint(dc, "iiii", 4, &i);
    GetTextExtentPoint(dc, "WWWW", 4, &w);
    EXPECT_LT(i.cx, w.cx);
    ReleaseDC(NULL, dc);
}

TEST_F(TextMetrics, TextExtentIsTheSumOfCharactersInSixteenBitForm) {
    HDC dc = GetDC(NULL);
    SelectObject(dc, layer::DialogFont());
    SIZE whole, a, b;
    GetTextExtentPoint(dc, "Members Invited:", -1, &whole);
    GetTextExtentPoint(dc, "Members ", -1, &a);
    GetTextExtentPoint(dc, "Invited:", -1, &b);
    EXPECT_EQ(whole.cx, a.cx + b.cx);
    EXPECT_EQ(whole.cy, 13);
    EXPECT_EQ(GetTextExtent(dc, "Members Invited:", 16), MAKELONG(static_cast<WORD>(whole.cx), 13));
    GetTextExtentPoint(dc, "Members Invited:", 7, &a);
    EXPECT_EQ(a.cx, GetTextExtent(dc, "Members", 7) & 0xFFFF) << "the count limits the text";
    ReleaseDC(NULL, dc);
}

}  // namespace
