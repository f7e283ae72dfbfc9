// Dragging one of the user's records out of the organiser onto a window, by the KVDRAG protocol:
// the record goes in a movable block named by a DRAGHEADER of its format; the window under the
// drop point is asked first (the query message) and, when it takes the format, gets the drop
// message. The host frees its blocks when the drag has returned; a window that took the drop
// keeps copies of its own.
#pragma once

#include <string>

#include "host/host_records.h"
#include "win/types.h"

namespace corvan {

// What the drop came to.
enum class DragResult {
    dropped,   // the window took the record
    refused,   // the window does not take records of the format
    failed,    // the window took the query but its drop answered 0
    noMemory,  // the host could not make its blocks
};
const char* DragResultText(DragResult result);

// Drags the record (size bytes) of the format onto the window under the screen point.
DragResult DragRecordTo(POINT screenPoint, const char* formatName, const void* record, std::size_t size);

}  // namespace corvan
