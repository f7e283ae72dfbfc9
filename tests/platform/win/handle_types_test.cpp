// The handle type: null forms, comparisons and the fixed 16-bit layout records rely on.
#include <gtest/gtest.h>

#include <type_traits>

#include "win/types.h"

static_assert(sizeof(HWND) == 2 && std::is_trivially_copyable_v<HWND>);
static_assert(sizeof(MAKELONG(1, 2)) == 4);
static_assert(!std::is_convertible_v<HMENU, HWND>, "handle kinds stay apart");
static_assert(std::is_convertible_v<HBRUSH, HGDIOBJ>, "GDI objects widen to HGDIOBJ");
static_assert(!std::is_convertible_v<HGDIOBJ, HBRUSH>, "narrowing a GDI object is explicit");

TEST(HandleTypes, NullFormsAndComparisons) {
    HWND none = NULL;
    HWND zero = 0;
    HWND some = HWND::FromValue(7);
    EXPECT_TRUE(none == zero);
    EXPECT_FALSE(some == NULL);
    EXPECT_TRUE(!none);
    EXPECT_TRUE(static_cast<bool>(some));
    EXPECT_EQ(HBRUSH(HGDIOBJ(HBRUSH::FromValue(9))).value(), 9);
}

TEST(HandleTypes, MessagePackingKeepsSixteenBitFields) {
    HWND control = HWND::FromValue(0xBEEF);
    LPARAM lParam = MAKELPARAM(HandleWord(control), 0x0300);
    EXPECT_EQ(LOWORD(lParam), 0xBEEF);
    EXPECT_EQ(HIWORD(lParam), 0x0300);
    EXPECT_EQ(HandleFromWord<HWND>(LOWORD(lParam)), control);
    EXPECT_EQ(RGB(1, 2, 3), 0x030201u);
}
