// Tab from the inbox or outbox list: the focus goes to the schedule view's workgroup list, or to
// its grid when it has no list.
#pragma once

#pragma GCC visibility push(hidden)

void FocusScheduleView();

#pragma GCC visibility pop
