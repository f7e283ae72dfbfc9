// Where the prints go, and a new file there for each print.
#pragma once

#include <string>

namespace press {

// The print folder (see host/press.h), made with mode 0700 when missing; "" when it cannot be had.
std::string PrintFolder();

// Opens a new file "<kind>-<n>.pdf" of the folder (exclusive create, mode 0600) with the lowest n
// from 1 that is free: its descriptor, and its path in *path; -1 when none can be made.
int CreatePrintFile(const std::string& folder, const std::string& kind, std::string* path);

}  // namespace press
