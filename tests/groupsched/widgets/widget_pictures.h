// Where the widget tests write their pictures for a person to look at:
// $GROUPSCHED_WIDGET_PICTURES, else the test's temporary directory.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace widgettest {

inline std::string PictureDirectory() {
    const char* set = std::getenv("GROUPSCHED_WIDGET_PICTURES");
    std::string directory = set != nullptr && *set != '\0' ? set : testing::TempDir();
    if (!directory.empty() && directory.back() != '/') directory += '/';
    return directory;
}

}  // namespace widgettest
