// A directory of one test's own: made fresh with mkdtemp under $TMPDIR (/tmp when it is unset), so
// that no test writes to a fixed path or sees what another test or an earlier run left behind.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace testsupport {

// Makes the directory $TMPDIR/PREFIX-XXXXXX and gives its canonical path; throws when it cannot.
inline std::string MakeScratchDirectory(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    return std::filesystem::canonical(pattern).string();
}

}  // namespace testsupport

// A scratch directory for one test, removed with its contents.
class ScratchDirectory {
public:
    explicit ScratchDirectory(const std::string& prefix = "wg-test")
        : path_(testsupport::MakeScratchDirectory(prefix)) {}
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
