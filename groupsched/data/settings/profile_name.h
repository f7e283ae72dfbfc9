// Names that become sections or keys of a settings file, written so that no name can break the
// file or meet another: '%', '=', ';', '[', ']', quotes, control characters and blanks at either
// end become "%XX" (two hex digits). A name without such characters is written as it stands.
#pragma once

#include <string>

std::string ProfileName(const char* name);
