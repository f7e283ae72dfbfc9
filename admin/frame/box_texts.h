// The main window's box texts that are put together from names.
#pragma once

#include <string>
#include <vector>

// The pattern with the name in place of its %s.
std::string WithName(const char* pattern, const std::string& name);
// Why a user who owns resources cannot be deleted: the resources one a line, as many as fit
// before the closing lines within the box's limit.
std::string OwnerCannotGoText(const std::string& user, const std::vector<std::string>& resources);
