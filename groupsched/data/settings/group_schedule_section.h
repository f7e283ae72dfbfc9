// The module's section of the host's settings file, [GROUP SCHEDULE].
#pragma once

#include "win/windows.h"

inline constexpr const char* kGroupScheduleSection = "GROUP SCHEDULE";

// A text key of the section: the length read (0 for a null buffer).
int ReadTextSetting(const char* key, const char* defaultValue, char* buffer, int size);
BOOL WriteTextSetting(const char* key, const char* value);
