// A fresh site directory for one test, with a host settings file whose SITEPATH names it.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "groupsched/data/settings/site_path.h"
#include "groupsched/data/state/module_state.h"
#include "scratch_directory.h"
#include "win/layer.h"

namespace testsupport {

class SiteDirectory {
public:
    SiteDirectory() {
        root_ = MakeScratchDirectory("groupsched-site");
        std::filesystem::create_directory(root_ / "site");
        std::filesystem::create_directory(root_ / "local");
        site_ = (root_ / "site").string() + "/";
        teamcal::SetHostSettingsFile((root_ / "TORVEX.INI").string());
        teamcal::SetLocalDirectory((root_ / "local").string());
    }
    ~SiteDirectory() { std::filesystem::remove_all(root_); }
    SiteDirectory(const SiteDirectory&) = delete;
    SiteDirectory& operator=(const SiteDirectory&) = delete;

    // The site path with its trailing separator.
    const std::string& Site() const { return site_; }
    std::string SiteFile(const char* name) const { return site_ + name; }
    const std::filesystem::path& Root() const { return root_; }
    void MakeSite() const {
        std::ofstream(site_ + "WGSTATUS.FIL") << "[WORKGROUP]\n";
        SetSitePath(site_.c_str());
    }
    std::string Bytes(const char* name) const {
        std::ifstream in(SiteFile(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

private:
    std::filesystem::path root_;
    std::string site_;
};

// Runs body in a child process, which starts on a fresh layer on the virtual clock (keeping the
// settings file and local directory) and ends with body's result as its exit status; the child's pid.
template <class Body>
pid_t RunChild(Body body) {
    std::string settingsFile = teamcal::HostSettingsFile();
    std::string localDirectory = teamcal::LocalDirectory();
    pid_t child = ::fork();
    if (child == 0) {
        layer::Reset();
        layer::UseVirtualClock();
        teamcal::SetHostSettingsFile(settingsFile);
        teamcal::SetLocalDirectory(localDirectory);
        int status = body();
        _exit(status);
    }
    return child;
}

// The child's exit status, -1 when it did not exit normally.
inline int WaitForChild(pid_t child) {
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// One byte through a pipe, to order steps between processes (and to say how a step went).
class Signal {
public:
    Signal() {
        if (::pipe(fds_) != 0) std::abort();
    }
    ~Signal() {
        ::close(fds_[0]);
        ::close(fds_[1]);
    }
    void Raise(char value = 1) const {
        if (::write(fds_[1], &value, 1) != 1) std::abort();
    }
    // The byte raised, -1 when the pipe failed.
    int Await() const {
        char value = 0;
        return ::read(fds_[0], &value, 1) == 1 ? value : -1;
    }

private:
    int fds_[2];
};

}  // namespace testsupport
