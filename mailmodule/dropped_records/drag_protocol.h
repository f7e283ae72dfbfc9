// The host's drag-and-drop protocol (KVDRAG): its four message numbers, fetched once when the
// library loads, and the format ids of the three host records the message list takes.
#pragma once

#include "win/types.h"

#pragma GCC visibility push(hidden)

namespace crvmail {

struct DragMessages {
    UINT query = 0;
    UINT drop = 0;
    UINT third = 0;
    UINT fourth = 0;
};
const DragMessages& TheDragMessages();
void RegisterDragMessages();

struct DragFormats {
    WORD task = 0;
    WORD appointment = 0;
    WORD masterTask = 0;
    bool Takes(WORD format) const { return format != 0 && (format == task || format == appointment || format == masterTask); }
};
// From the format names of the module's strings.
DragFormats RegisterDragFormats();

// The private message that mails the pending drop once the host's drag has returned.
constexpr UINT WM_SEND_DROPPED_ITEM = 1124;

}  // namespace crvmail

#pragma GCC visibility pop
