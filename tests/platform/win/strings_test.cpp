// String functions and wsprintf: tables of formats as the system writes them.
#include <gtest/gtest.h>

#include <string>

#include "win/strings.h"

namespace {

TEST(Strings, CopyConcatenateAndLength) {
    char buffer[16] = "xxxxxxxxxxxxxxx";
    EXPECT_EQ(lstrcpy(buffer, "TEAM"), buffer);
    EXPECT_EQ(lstrcat(buffer, "CAL"), buffer);
    EXPECT_STREQ(buffer, "TEAMCAL");
    EXPECT_EQ(lstrlen(buffer), 7);
    EXPECT_EQ(lstrlen(nullptr), 0);

    struct Case {
        int n;
        const char* expected;
    };
    const Case cuts[] = {{1, ""}, {4, "CRV"}, {8, "CRVMAIL"}, {20, "CRVMAIL"}};
    for (const Case& c : cuts) {
        SCOPED_TRACE(c.n);
        std::string out(24, '#');
        EXPECT_EQ(lstrcpyn(out.data(), "CRVMAIL", c.n), out.data());
        EXPECT_STREQ(out.c_str(), c.expected);
        EXPECT_EQ(out[std::string(c.expected).size() + 1], '#');  // nothing written past the NUL
    }
    char untouched[4] = "abc";
    lstrcpyn(untouched, "xyz", 0);
    EXPECT_STREQ(untouched, "abc");
}

int Sign(int v) { return (v > 0) - (v < 0); }

TEST(Strings, ComparisonsInByteOrder) {
    struct Case {
        const char* a;
        const char* b;
        int exact;
        int folded;
    };
    const Case cases[] = {
        {"CRVMAIL.DLL", "crvmail.dll", -1, 0},
        {"abc", "abc", 0, 0},
        {"abc", "abd", -1, -1},
        {"ab", "abc", -1, -1},
        {"", "a", -1, -1},
        {"Z", "a", -1, 1},         // upper case sorts first by byte, after 'a' when folded
        {"_", "a", -1, -1},        // folding is to lower case: '_' (0x5F) stays before 'a'
        {"\xE9t\xE9", "et", 1, 1}, // bytes above 127 compare unsigned and are not folded
        {"\xC9", "\xE9", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(Sign(lstrcmp(c.a, c.b)), c.exact);
        EXPECT_EQ(Sign(lstrcmp(c.b, c.a)), -c.exact);
        EXPECT_EQ(Sign(lstrcmpi(c.a, c.b)), c.folded);
    }
}

TEST(Strings, CaseConversionInPlace) {
    char text[] = "Module#1 crvmail.dll \xE9";
    EXPECT_EQ(AnsiUpper(text), text);
    EXPECT_STREQ(text, "MODULE#1 CRVMAIL.DLL \xE9");
    EXPECT_EQ(AnsiLower(text), text);
    EXPECT_STREQ(text, "module#1 crvmail.dll \xE9");
}

struct Formatted {
    std::string text;
    int count;
};

template <class... Args>
Formatted Format(const char* format, Args... args) {
    char out[kWsprintfLimit];
    int count = wsprintf(out, format, args...);
    return {out, count};
}

TEST(Strings, WsprintfFormats) {
    const LONG bigLong = 123456789;
    const LONG negativeLong = -98765;
    const DWORD bigDword = 4000000000u;
    struct Case {
        std::string expected;
        Formatted formatted;
    };
    const Case cases[] = {
        {"Smith, Anna                     123456789 7Weekly meeting",
         Format("%-32s%6lu%2d%-.30s", "Smith, Anna", bigLong, 7, "Weekly meeting")},
        {"Conference room A                  3000000",
         Format("%-32s%10lu", "Conference room A", DWORD{3000000})},
        {"Jones                           4000000000", Format("%-32s%10lu", "Jones", bigDword)},
        {"07", Format("%02d", 7)},
        {"-7", Format("%02d", -7)},
        {"-07", Format("%03d", -7)},
        {"123", Format("%02d", 123)},
        {"abcdefghijklmnopqrstuvwxyzABCD", Format("%-.30s", "abcdefghijklmnopqrstuvwxyzABCDEFGH")},
        {"C:\\SITE\\TORVEX.INI", Format("%s\\TORVEX.INI", "C:\\SITE")},
        {"Module#10", Format("Module#%d", 10)},
        {"-98765", Format("%ld", negativeLong)},
        {"-1 -2147483648", Format("%li %ld", -1, LONG{INT32_MIN})},
        {"4294967295", Format("%lu", LONG{-1})},
        {"ff FF ffffffff", Format("%x %X %lx", 255, 255, -1)},
        {"00beef", Format("%06x", 0xBEEF)},
        {"0042", Format("%.4d", 42)},
        {"  -42|-42  |", Format("%5d|%-5d|", -42, -42)},
        {"x  |  y", Format("%-3c|%3c", 'x', 'y')},
        {"100%", Format("%d%%", 100)},
        {"  abc|ab", Format("%5s|%.2s", "abc", "abc")},
        {"(null)", Format("%s", static_cast<const char*>(nullptr))},
        {"y", Format("%y")},
        {"", Format("")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.formatted.text, c.expected);
        EXPECT_EQ(c.formatted.count, static_cast<int>(c.expected.size())) << c.expected;
    }
}

TEST(Strings, WsprintfStopsAt1024BytesWithTheNul) {
    std::string longText(3000, 'q');
    std::string out(4096, '#');
    EXPECT_EQ(wsprintf(out.data(), "<%s>", longText.c_str()), kWsprintfLimit - 1);
    EXPECT_EQ(out.substr(0, 2), "<q");
    EXPECT_EQ(out[kWsprintfLimit - 2], 'q');
    EXPECT_EQ(out[kWsprintfLimit - 1], '\0');
    EXPECT_EQ(out[kWsprintfLimit], '#');
    EXPECT_EQ(wsprintf(out.data(), "%2000d|", 5), kWsprintfLimit - 1);
    EXPECT_EQ(out[kWsprintfLimit - 2], ' ');
}

}  // namespace

TEST(MulDiv, RoundsToTheNearestAndRefusesWhatDoesNotFit) {
    struct Case {
        int value, numerator, denominator, expected;
    };
    const Case cases[] = {
        {8, 96, 72, 11},          // an 8-point font at 96 dpi
        {9, 96, 72, 12},
        {-8, 96, 72, -11},
        {7, 1, 2, 4},             // halves round away from zero
        {-7, 1, 2, -4},
        {7, 1, -2, -4},
        {1, 1, 0, -1},            // no denominator
        {0x7FFFFFFF, 4, 1, -1},   // too large
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.value, c.numerator, c.denominator), c.expected)
            << c.value << " * " << c.numerator << " / " << c.denominator;
}
