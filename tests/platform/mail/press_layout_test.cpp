// The print library's lines: tabs to the next stop of eight, carriage returns dropped, long lines
// broken after a blank or at the limit.
#include <gtest/gtest.h>

#include "page_layout.h"

namespace {

using Lines = std::vector<std::string>;

struct LayoutCase {
    const char* name;
    std::string text;
    int columns;
    Lines lines;
};

class PressLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(PressLayout, GivesTheLines) {
    EXPECT_EQ(press::LayOutLines(GetParam().text, GetParam().columns), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PressLayout,
    testing::Values(LayoutCase{"Empty", "", 20, {""}},
                    LayoutCase{"Lines", "one\ntwo\r\n\nthree", 20, {"one", "two", "", "three"}},
                    LayoutCase{"TrailingLineFeed", "end\n", 20, {"end", ""}},
                    LayoutCase{"Tabs", "From:   \t\tAnna\nab\tc", 40, {"From:                   Anna", "ab      c"}},
                    LayoutCase{"BreakAfterABlank", "the plan for the review", 10, {"the plan ", "for the ", "review"}},
                    LayoutCase{"BreakAtTheLimit", "abcdefghijkl", 5, {"abcde", "fghij", "kl"}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

}  // namespace
