#include "groupsched/data/records/directory_path.h"

std::string JoinDirectory(const std::string& directory, const char* name) {
    if (directory.empty() || directory.back() == '/' || directory.back() == '\\') return directory + name;
    return directory + "/" + name;
}
