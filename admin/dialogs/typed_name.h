// Names as the administrator types them: cut after their last character that is not a space
// (leading spaces stay; a name of spaces becomes empty).
#pragma once

#include <string>

std::string CutTrailingSpaces(std::string name);
