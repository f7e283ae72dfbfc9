// CString as the deliverables use it.
#include <gtest/gtest.h>

#include <cstring>

#include "afx/afxwin.h"

namespace {

constexpr UINT kGreeting = 300;
constexpr UINT kMailError = 301;
const layer::StringResource kStrings[] = {
    {kGreeting, "Group Scheduling"},
    {kMailError, "Could not mail request to %1 because of a mail error."},
};
const layer::ResourceTable kResources{.strings = kStrings};
const layer::ModuleResources resources{kResources};

TEST(CStringTest, ConcatenationBuildsTheWholeText) {
    CString first("The ");
    CString text = first + "Purge" + ' ' + CString("operation");
    text += " could not";
    text += CString(" be");
    text += '.';
    EXPECT_STREQ(text, "The Purge operation could not be.");
    EXPECT_EQ(text.GetLength(), 33);
    EXPECT_EQ("<" + CString("x") + ">", CString("<x>"));
    EXPECT_TRUE(CString().IsEmpty());
    EXPECT_TRUE(CString("").IsEmpty());
    EXPECT_FALSE(text.IsEmpty());
    EXPECT_TRUE(CString(static_cast<LPCSTR>(nullptr)).IsEmpty());
}

TEST(CStringTest, GetBufferWritesThroughAndReleaseBufferSetsTheLength) {
    CString name("old");
    char* buffer = name.GetBuffer(20);
    std::strcpy(buffer, "Workgroup");
    name.ReleaseBuffer();
    EXPECT_EQ(name.GetLength(), 9);
    EXPECT_STREQ(name, "Workgroup");

    buffer = name.GetBuffer(4);  // smaller than the text: keeps it all
    EXPECT_STREQ(buffer, "Workgroup");
    name.ReleaseBuffer(4);
    EXPECT_STREQ(name, "Work");

    CString sized;
    std::memcpy(sized.GetBufferSetLength(3), "abc", 3);
    EXPECT_STREQ(sized, "abc");
}

struct CompareCase {
    const char* a;
    const char* b;
    int exact;   // sign of Compare
    int folded;  // sign of CompareNoCase
};

int Sign(int v) { return (v > 0) - (v < 0); }

TEST(CStringTest, CompareAndCompareNoCase) {
    const CompareCase cases[] = {
        {"Equipment", "Equipment", 0, 0}, {"equipment", "EQUIPMENT", 1, 0}, {"Venue", "venues", -1, -1},
        {"", "a", -1, -1},                 {"b", "A", 1, 1},                  {"\xE9", "e", 1, 1},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(Sign(CString(c.a).Compare(c.b)), c.exact);
        EXPECT_EQ(Sign(CString(c.a).CompareNoCase(c.b)), c.folded);
        EXPECT_EQ(CString(c.a) == c.b, c.exact == 0);
    }
}

TEST(CStringTest, PiecesSearchesAndCase) {
    CString text("  Reindexing:  Members ");
    text.TrimLeft();
    text.TrimRight();
    EXPECT_STREQ(text, "Reindexing:  Members");
    EXPECT_EQ(text.Find(':'), 10);
    EXPECT_EQ(text.Find("Mem"), 13);
    EXPECT_EQ(text.Find("none"), -1);
    EXPECT_EQ(text.ReverseFind('e'), 17);
    EXPECT_STREQ(text.Left(10), "Reindexing");
    EXPECT_STREQ(text.Right(7), "Members");
    EXPECT_STREQ(text.Mid(13, 3), "Mem");
    EXPECT_STREQ(text.Mid(13), "Members");
    EXPECT_STREQ(text.Mid(50), "");
    EXPECT_STREQ(text.Left(-2), "");
    text.MakeUpper();
    EXPECT_STREQ(text, "REINDEXING:  MEMBERS");
    text.MakeLower();
    EXPECT_STREQ(text, "reindexing:  members");
    EXPECT_EQ(text[0], 'r');
    text.SetAt(0, 'R');
    EXPECT_EQ(text.GetAt(0), 'R');
}

TEST(CStringTest, LoadStringReadsThisModulesTableAndFormatFormats) {
    CString title;
    EXPECT_TRUE(title.LoadString(kGreeting));
    EXPECT_STREQ(title, "Group Scheduling");
    EXPECT_FALSE(title.LoadString(999));
    EXPECT_TRUE(title.IsEmpty());

    CString formatted;
    formatted.Format("%d users captured.", 12);
    EXPECT_STREQ(formatted, "12 users captured.");
    formatted.Format("%s - %s:  %s", "9:00", "10:00", "Staff meeting");
    EXPECT_STREQ(formatted, "9:00 - 10:00:  Staff meeting");

    CString message;
    AfxFormatString1(message, kMailError, "Ann Smith");
    EXPECT_STREQ(message, "Could not mail request to Ann Smith because of a mail error.");
}

}  // namespace
