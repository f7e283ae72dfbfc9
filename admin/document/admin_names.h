// The rules that every name the administrator gives (workgroup, user, resource) must pass.
#pragma once

#include <string>

// Empty, or made of spaces (code 32) only; tabs and other characters are not blank.
bool IsBlankName(const std::string& name);
// Fits the site's 32-byte name fields (at most 31 characters), holds no control character and does
// not end in a space. The membership keys pad names with spaces: "Sales " would share the keys
// of "Sales", and a character below the space sorts before the padding, where no walk finds it.
bool IsStorableName(const std::string& name);
