// Where a test writes a picture for a person to look at: into the directory that
// $WG_TEST_PICTURES names (made when missing), else into a scratch directory of the test
// program's own, removed when the program ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "scratch_directory.h"

namespace testsupport {

// The program's own scratch directory for pictures, made when the program starts, before any
// test points $TMPDIR at a directory of its own that goes with the test.
inline const ScratchDirectory& PictureScratch() {
    static const ScratchDirectory pictures("wg-pictures");
    return pictures;
}
inline const ScratchDirectory& kPictureScratchAtStart = PictureScratch();

// The path the picture NAME (a file name) is written to.
inline std::string PicturePath(const std::string& name) {
    const char* kept = std::getenv("WG_TEST_PICTURES");
    if (kept != nullptr && *kept != '\0') {
        std::filesystem::create_directories(kept);
        return (std::filesystem::path(kept) / name).string();
    }
    return PictureScratch() / name;
}

}  // namespace testsupport
