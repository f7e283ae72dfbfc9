// Where a test writes a picture for a person to look at: into the directory that
// $WG_TEST_PICTURES names (made when missing), else into a scratch directory of the test
// program's own, removed when the program ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "scratch_directory.h"

namespace testsupport {

// The path the picture NAME (a file name) is written to.
inline std::string PicturePath(const std::string& name) {
    const char* kept = std::getenv("WG_TEST_PICTURES");
    if (kept != nullptr && *kept != '\0') {
        std::filesystem::create_directories(kept);
        return (std::filesystem::path(kept) / name).string();
    }
    static const ScratchDirectory pictures("wg-pictures");
    return pictures / name;
}

}  // namespace testsupport
