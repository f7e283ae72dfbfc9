#include "groupsched/module/widgets/time_header_bottom.h"

#include <utility>

#include "win/layer.h"

namespace teamcal {
namespace {

TimeHeaderBottomQuery& Query() {
    static TimeHeaderBottomQuery query;
    return query;
}

const layer::ResetPart reset{[] { Query() = nullptr; }};

}  // namespace

void SetTimeHeaderBottomQuery(TimeHeaderBottomQuery query) { Query() = std::move(query); }
void ClearTimeHeaderBottomQuery() { Query() = nullptr; }

std::optional<int> TimeHeaderBottom() {
    const TimeHeaderBottomQuery& query = Query();
    return query ? query() : std::nullopt;
}

}  // namespace teamcal
