#include "groupsched/data/state/local_directory.h"

#include "win/files.h"

namespace teamcal {
namespace {

constexpr int kLocalDirectorySize = 256;

}  // namespace

std::string CurrentDirectoryWithSeparator() {
    char directory[kLocalDirectorySize] = {};
    if (_getcwd(directory, kLocalDirectorySize) == nullptr) return {};
    std::string text = directory;
    if (text.empty() || text.back() != '/') text += '/';
    return text;
}

}  // namespace teamcal
