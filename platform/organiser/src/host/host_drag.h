// Dragging one of the user's records out of the organiser onto a window, by the KVDRAG protocol:
// the record goes in a movable block named by a DRAGHEADER of its format; the window under the
// drop point is asked first (the query message) and, when it takes the format, gets the drop
// message. The host frees its blocks when the drag has returned; a window that took the drop
// keeps copies of its own.
#pragma once

#include <string>

#include "host/host_records.h"
#include "host/kvdrag.h"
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

// A record taken up for a drag: its block and header, held until the drag ends; the block is
// freed when this goes.
class DraggedRecord {
public:
    DraggedRecord(const char* formatName, const void* record, std::size_t size);
    ~DraggedRecord();
    DraggedRecord(const DraggedRecord&) = delete;
    DraggedRecord& operator=(const DraggedRecord&) = delete;

    // True when the window under the screen point answers the query that it takes the record.
    bool TakenAt(POINT screenPoint);
    // Drops the record on the window under the screen point: the query, then the drop.
    DragResult DropAt(POINT screenPoint);

private:
    DRAGHEADER header_{};
};

// Drags the record (size bytes) of the format onto the window under the screen point.
DragResult DragRecordTo(POINT screenPoint, const char* formatName, const void* record, std::size_t size);

}  // namespace corvan
