// Where the schedule view's time header ends, for the box splitter, which must not be dragged
// above it. The schedule view sets the query when it is made and clears it when it goes; the
// query answers only while the module window, its schedule view and that header exist. Without
// a query there is no header.
#pragma once

#include <functional>
#include <optional>

namespace teamcal {

// The header's bottom edge in screen coordinates, or nothing.
using TimeHeaderBottomQuery = std::function<std::optional<int>()>;

void SetTimeHeaderBottomQuery(TimeHeaderBottomQuery query);
void ClearTimeHeaderBottomQuery();
std::optional<int> TimeHeaderBottom();

}  // namespace teamcal
