// "Today": the layer's clock in local time, unless the host was told another day.
#include <ctime>

#include "calendar.h"
#include "host/kvhost.h"
#include "win/layer.h"

namespace {

LONG g_todayOverride = 0;

const layer::ResetPart reset{[] { g_todayOverride = 0; }};

}  // namespace

extern "C" {

void kvhost_set_today(LONG day) { g_todayOverride = day; }

LONG kvhost_today() {
    if (g_todayOverride != 0) return g_todayOverride;
    const std::time_t now = static_cast<std::time_t>(layer::NowMs() / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    return kvapi::DayOfDate({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday});
}

}  // extern "C"
