// Names compared as the system compares them: ASCII letters without regard to case.
#pragma once

#include <string_view>

bool EqualIgnoringCase(std::string_view a, std::string_view b);
