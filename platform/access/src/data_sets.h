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

void RegisterDataSet(WORD dataSet, const char* directory);
void RegisterHostFile(WORD dataSet, const char* logicalName, WORD handle);
WORD HostFileByName(WORD dataSet, const char* logicalName);

}  // namespace engine
