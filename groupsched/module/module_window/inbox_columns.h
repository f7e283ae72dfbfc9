// The inbox pane's five columns: header texts and x ranges from the pane's left edge. In a line
// the description starts right of the unread icon, which lies at the first column's left.
#pragma once

#include <array>

#include "groupsched/module/module_window/pane_columns.h"

#pragma GCC visibility push(hidden)

inline constexpr std::array<PaneColumn, 5> kInboxColumns{{
    {"Inbox Description", 2, 200},
    {"Requested By", 200, 350},
    {"Date", 350, 450},
    {"Time", 450, 550},
    {"Invitee", 550, kToRightEdge},
}};

inline constexpr int kUnreadIconLeft = kInboxColumns[0].left;
inline constexpr std::array<PaneColumn, 5> kInboxLineColumns{{
    {kInboxColumns[0].title, 18, kInboxColumns[0].right},
    kInboxColumns[1],
    kInboxColumns[2],
    kInboxColumns[3],
    kInboxColumns[4],
}};

#pragma GCC visibility pop
