// Reading and replacing whole profile files (internal).
#pragma once

#include <optional>
#include <string>

#include "profile_document.h"

namespace layer::profile {

// The document of the file a system name maps to: empty when the name is NULL or the file does
// not exist, nullopt when it exists but cannot be read.
std::optional<Document> Load(const char* fileName);
std::optional<Document> LoadMapped(const std::string& path);
// Writes bytes to a new file beside path and renames it over path, keeping path's mode.
bool Replace(const std::string& path, const std::string& bytes);

}  // namespace layer::profile
