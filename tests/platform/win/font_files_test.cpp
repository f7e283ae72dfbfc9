// The layer's fonts as a program that draws text itself finds them.
#include <gtest/gtest.h>

#include <filesystem>

#include "win/font_files.h"

namespace {

TEST(FontFiles, EachFaceHasTheFileTheLayerDrawsItWith) {
    EXPECT_TRUE(layer::fonts::FontFileFor("Courier New", false).ends_with("/DejaVuSansMono.ttf"));
    EXPECT_TRUE(layer::fonts::FontFileFor("courier new", true).ends_with("/DejaVuSansMono-Bold.ttf"));
    EXPECT_TRUE(layer::fonts::FontFileFor("MS Sans Serif", false).ends_with("/DejaVuSans.ttf"));
    EXPECT_TRUE(layer::fonts::FontFileFor("Times New Roman", false).ends_with("/DejaVuSerif.ttf"));
    EXPECT_TRUE(std::filesystem::exists(layer::fonts::FontFileFor("Courier New", false)));
}

TEST(FontFiles, TextOfTheSystemsCharacterSetBecomesUtf8) {
    EXPECT_EQ(layer::fonts::Utf8Of("plain"), "plain");
    EXPECT_EQ(layer::fonts::Utf8Of("Caf\xE9"), "Caf\xC3\xA9");
    EXPECT_EQ(layer::fonts::Utf8Of("\x80 5"), "\xE2\x82\xAC 5") << "the euro sign of Windows-1252";
    EXPECT_EQ(layer::fonts::Utf8Of("\x81"), "?") << "a byte without a character";
}

}  // namespace
