/*
 * Holds the module's single shared set of measures, created on first call.
 */
#include "groupsched/module/schedule_view/schedule_metrics.h"

namespace teamcal {

ScheduleMetrics& SharedScheduleMetrics() {
    static ScheduleMetrics metrics;
    return metrics;
}

}  // namespace teamcal
