// Joining a file name to a directory that may or may not end in a separator.
#pragma once

#include <string>

std::string JoinDirectory(const std::string& directory, const char* name);
