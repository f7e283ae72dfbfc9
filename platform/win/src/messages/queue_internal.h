// The message queue's parts as the rest of the layer sees them (internal).
#pragma once

#include <functional>
#include <optional>

#include "win/types.h"

namespace layer::queue {

// Drops everything queued for a window that is going away: posted messages and timers.
void ForgetWindow(HWND hwnd);

// Input waiting to be routed: mouse messages carry their screen point in pt and are routed at
// retrieval (capture, then the window under the point); keyboard messages go to the focus.
void PostInput(const MSG& msg);
bool HasInput();
// The virtual key of the last key-down message retrieved (Alt alone takes the menu bar).
UINT LastKeyDown();
// Takes the next input message that can be delivered, routed and in client coordinates.
std::optional<MSG> TakeInput(HWND filter, UINT min, UINT max, bool remove);

// Timers: the next due WM_TIMER within the filter.
std::optional<MSG> TakeTimer(HWND filter, bool remove);
std::optional<std::int64_t> NextTimerDue();
void KillWindowTimers(HWND hwnd);

// Posts at the front of the queue: the character of a translated key is retrieved next.
void PostFront(const MSG& msg);

// The user agent's turn when nothing is queued: returns true when it did something (queued input,
// moved the clock, ended a modal loop). Installed by the scripted user.
void SetIdleHandler(std::function<bool()> handler);
bool RunIdleHandler();
// The person at a real display, when there is one: waits for outside input and returns true, or
// returns false at once.
bool HasLiveUser();
bool WaitForLiveUser();

// True when the window (or a descendant, when filter is a parent) passes a GetMessage filter.
bool PassesWindowFilter(HWND message, HWND filter);
bool PassesRange(UINT message, UINT min, UINT max);

}  // namespace layer::queue
