// The engine's tree checker run on a key file as it stands on disk.
#pragma once

#include <string>

namespace engine_test {

// The first fault of the key file's tree, or empty when the tree is sound.
std::string KeyFileFault(const std::string& path);

}  // namespace engine_test
