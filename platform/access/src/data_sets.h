// Data sets: how a (data set, name) pair names a file, and the host's files registered by name.
#pragma once

#include <optional>
#include <string>

#include "win/types.h"

namespace engine {

// A logical name as a file name: lower case, blanks as dots ("WGREQLST FIL" -> "wgreqlst.fil").
// Empty names, names with '/', '\' or "..", and names that would name "." or ".." are refused.
std::optional<std::string> FileNameOfLogicalName(const char* logicalName);

// The POSIX path of the file: data set 0 maps a full system path; another data set joins the
// logical name's file name to the directory registered for it. Empty when refused or unknown.
std::string PathInDataSet(WORD dataSet, const char* name);
// The path of the file as PathInDataSet gives it, but without a look at the disk: each name as given.
std::string SpelledPathInDataSet(WORD dataSet, const char* name);
// Opens the file with open(path) by its path as spelled, which is its path whenever the file
// exists as spelled, and only when that fails by the path that PathInDataSet gives.
template <class Open>
auto OpenInDataSet(WORD dataSet, const char* name, Open open) {
    const std::string spelled = SpelledPathInDataSet(dataSet, name);
    auto file = open(spelled);
    if (!file && !spelled.empty()) {
        const std::string mapped = PathInDataSet(dataSet, name);
        if (mapped != spelled) file = open(mapped);
    }
    return file;
}

void RegisterDataSet(WORD dataSet, const char* directory);
void RegisterHostFile(WORD dataSet, const char* logicalName, WORD handle);
WORD HostFileByName(WORD dataSet, const char* logicalName);

}  // namespace engine
