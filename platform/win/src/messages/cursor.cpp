// The cursor shape and position.
#include "win/cursor.h"

#include "system/recorder_internal.h"
#include "win/layer.h"

namespace {
// Keeps the cursor's shape, show count and position in one process-wide state, which a reset
// returns to its defaults. Only a real change of shape is recorded as an event.
struct CursorState {
    HCURSOR current;
    int showCount = 0;
    POINT position;
};

CursorState& State() {
    static CursorState state;
    return state;
}

const layer::ResetPart reset{[] { State() = CursorState{}; }};
}  // namespace

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR old = State().current;
    if (cursor != old) {
        State().current = cursor;
        layer::record::Event("cursor", NULL, "", 0, cursor.value());
    }
    return old;
}

HCURSOR GetCursor() { return State().current; }

// Returns the count after the change: from 0, hiding twice gives -2, and two shows are needed to
// reach 0 again.
int ShowCursor(BOOL show) { return show ? ++State().showCount : --State().showCount; }

BOOL GetCursorPos(LPPOINT point) {
    if (point == nullptr) return FALSE;
    *point = State().position;
    return TRUE;
}

void SetCursorPos(int x, int y) { State().position = POINT{x, y}; }
