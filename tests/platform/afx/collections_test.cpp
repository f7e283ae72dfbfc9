// Arrays and lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "afx/afxwin.h"

namespace {

class CItem : public CObject {
public:
    explicit CItem(int n) : value(n) {}
    int value;
};

std::vector<int> Values(const CObArray& items) {
    std::vector<int> out;
    for (int i = 0; i < items.GetSize(); ++i) out.push_back(static_cast<CItem*>(items[i])->value);
    return out;
}

TEST(CollectionsTest, ObArrayInsertsAndRemovesWherePartsDo) {
    CItem a(1), b(2), c(3), d(4);
    CObArray items;
    items.Add(&a);
    items.Add(&c);
    items.InsertAt(1, &b);
    items.InsertAt(3, &d);  // at the end: appends
    EXPECT_EQ(Values(items), (std::vector<int>{1, 2, 3, 4}));
    items.RemoveAt(0);
    EXPECT_EQ(Values(items), (std::vector<int>{2, 3, 4}));
    items.RemoveAt(1, 2);
    EXPECT_EQ(Values(items), (std::vector<int>{2}));
    items.InsertAt(0, &a, 2);
    EXPECT_EQ(Values(items), (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(items.GetUpperBound(), 2);
    EXPECT_THROW(items.RemoveAt(3), std::out_of_range);
    EXPECT_THROW(items.GetAt(-1), std::out_of_range);
    items.RemoveAll();
    EXPECT_EQ(items.GetSize(), 0);
}

TEST(CollectionsTest, PtrWordAndStringArrays) {
    int x = 0, y = 0;
    CPtrArray pointers;
    EXPECT_EQ(pointers.Add(&x), 0);
    EXPECT_EQ(pointers.Add(&y), 1);
    EXPECT_EQ(pointers.GetAt(1), &y);
    EXPECT_EQ(pointers.GetSize(), 2);

    CWordArray words;
    words.SetSize(3);
    EXPECT_EQ(words[2], 0);
    words[2] = 0xFFFF;
    words.SetAtGrow(5, 7);
    EXPECT_EQ(words.GetSize(), 6);
    EXPECT_EQ(words.GetAt(2), 0xFFFF);
    EXPECT_EQ(words.GetAt(5), 7);

    CStringArray names;
    names.Add("Venue");
    names.InsertAt(0, CString("Equipment"));
    names.Add("Other");
    ASSERT_EQ(names.GetSize(), 3);
    EXPECT_STREQ(names[0], "Equipment");
    EXPECT_STREQ(names[1], "Venue");
    EXPECT_STREQ(names[2], "Other");
    CStringArray copy;
    copy.Copy(names);
    names.RemoveAll();
    EXPECT_EQ(copy.GetSize(), 3);
    EXPECT_STREQ(copy.GetAt(2), "Other");
}

std::vector<std::string> Walk(const CStringList& list) {
    std::vector<std::string> out;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) out.push_back(list.GetNext(pos).str());
    return out;
}

TEST(CollectionsTest, ListsKeepPositionsAcrossInsertsAndRemoves) {
    CStringList list;
    POSITION b = list.AddTail("b");
    list.AddHead("a");
    POSITION d = list.AddTail("d");
    list.InsertBefore(d, "c");
    list.InsertAfter(d, "e");
    EXPECT_EQ(Walk(list), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    list.RemoveAt(b);
    EXPECT_STREQ(list.GetAt(d), "d");
    EXPECT_EQ(list.Find("d"), d);
    EXPECT_EQ(list.Find("b"), nullptr);
    EXPECT_EQ(list.FindIndex(2), d);
    EXPECT_EQ(list.FindIndex(9), nullptr);
    EXPECT_STREQ(list.RemoveHead(), "a");
    EXPECT_STREQ(list.RemoveTail(), "e");
    EXPECT_EQ(Walk(list), (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(list.GetCount(), 2);

    std::vector<std::string> backwards;
    for (POSITION pos = list.GetTailPosition(); pos != nullptr;) backwards.push_back(list.GetPrev(pos).str());
    EXPECT_EQ(backwards, (std::vector<std::string>{"d", "c"}));
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_THROW(list.RemoveHead(), std::out_of_range);
}

TEST(CollectionsTest, PtrAndObListsFindByValue) {
    CItem a(1), b(2);
    CObList objects;
    objects.AddTail(&a);
    objects.AddTail(&b);
    objects.AddTail(&a);
    POSITION first = objects.Find(&a);
    POSITION second = objects.Find(&a, first);
    EXPECT_NE(first, second);
    EXPECT_EQ(objects.GetAt(second), &a);
    EXPECT_EQ(objects.Find(&a, second), nullptr);

    CPtrList pointers;
    pointers.AddHead(&b);
    EXPECT_EQ(pointers.GetHead(), &b);
    EXPECT_EQ(pointers.GetTail(), &b);
}

}  // namespace
