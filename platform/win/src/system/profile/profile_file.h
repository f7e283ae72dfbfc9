// Reading and replacing whole profile files (internal).
#pragma once

#include <optional>
#include <string>

#include "system/profile/profile_document.h"

namespace layer::profile {

// The document of the file at path: empty when the file does not exist, nullopt when it exists
// but cannot be read.
std::optional<Document> LoadMapped(const std::string& path);
// Appends everything left to read from fd to bytes; false on a read error.
bool ReadAll(int fd, std::string& bytes);
// Writes bytes to a new file beside path and renames it over path, keeping path's mode.
bool Replace(const std::string& path, const std::string& bytes);

}  // namespace layer::profile
