// A user's home for one test: a temporary directory with the host's settings file and the
// user's module directory (where EMAIL keeps email.ini), removed afterwards.
#pragma once

#include <filesystem>
#include <string>

#include "host/kvhost.h"
#include "scratch_directory.h"

namespace testsupport {

class ScratchHome {
public:
    ScratchHome() {
        root_ = MakeScratchDirectory("teamcal-home");
        kvhost_set_user_directory(root_.c_str());
    }
    ~ScratchHome() { std::filesystem::remove_all(root_); }
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;

    const std::filesystem::path& Root() const { return root_; }
    std::string SettingsFile() const { return (root_ / "TORVEX.INI").string(); }

private:
    std::filesystem::path root_;
};

}  // namespace testsupport
