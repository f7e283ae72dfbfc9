// The outbox pane's three columns: header texts and x ranges from the pane's left edge.
#pragma once

#include <array>

#include "groupsched/module/module_window/pane_columns.h"

#pragma GCC visibility push(hidden)

inline constexpr std::array<PaneColumn, 3> kOutboxColumns{{
    {"Outbox Description", 2, 250},
    {"Date", 250, 350},
    {"Time", 350, kToRightEdge},
}};

#pragma GCC visibility pop
