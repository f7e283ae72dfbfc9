// The module's section of the host's settings file.
#pragma once

inline constexpr const char* kGroupScheduleSection = "GROUP SCHEDULE";
