// The caption of TEAMCAL's boxes and of its dialogs that carry the module's name.
#pragma once

namespace teamcal {

inline constexpr char kGroupSchedulingCaption[] = "Group Scheduling";

}  // namespace teamcal
