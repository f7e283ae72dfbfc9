// The module's local directory as OPENMODULE takes it: the current directory at that moment with
// the separator after it.
#pragma once

#include <string>

namespace teamcal {

// The layer's current directory ending in one separator; "" when it cannot be read.
std::string CurrentDirectoryWithSeparator();

}  // namespace teamcal
