// The module's name: the caption of its window, of its boxes and of its dialogs that carry it.
#pragma once

namespace teamcal {

inline constexpr char kGroupSchedulingCaption[] = "Group Scheduling";

}  // namespace teamcal
