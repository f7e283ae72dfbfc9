/*
 * Sends a copy of a record to the window under a screen point, through messages that carry the
 * address of a header. The constructor copies the record into a global memory block, DropAt asks
 * the window through TakenAt before sending the drop, and the destructor frees the block.
 * DragRecordTo does all this in one call, so the block is gone once it returns.
 */
#include "host_drag.h"

#include <cstring>

#include "host/kvdrag.h"
#include "win/global_memory.h"
#include "win/windows.h"

namespace corvan {

const char* DragResultText(DragResult result) {
    switch (result) {
        case DragResult::dropped: return "dropped";
        case DragResult::refused: return "the window does not take it";
        case DragResult::failed: return "the window refused the drop";
        default: return "no memory for the drag";
    }
}

DraggedRecord::DraggedRecord(const char* formatName, const void* record, std::size_t size) {
    header_.formatId = kvdrag_format_id(formatName);
    header_.record = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<DWORD>(size));
    if (void* to = header_.record ? GlobalLock(header_.record) : nullptr) {
        std::memcpy(to, record, size);
        GlobalUnlock(header_.record);
    }
}

DraggedRecord::~DraggedRecord() {
    if (header_.record) GlobalFree(header_.record);
}

bool DraggedRecord::TakenAt(POINT screenPoint) {
    const HWND target = WindowFromPoint(screenPoint);
    // SendMessage returns only after the target has answered, so the pointer to header_ stays
    // valid for the whole query.
    return header_.record && target &&
           SendMessage(target, kvdrag_query_message(), 0, reinterpret_cast<LPARAM>(&header_)) != 0;
}

DragResult DraggedRecord::DropAt(POINT screenPoint) {
    // A failed allocation surfaces here, since the constructor itself reports nothing.
    if (!header_.record) return DragResult::noMemory;
    if (!TakenAt(screenPoint)) return DragResult::refused;
    return SendMessage(WindowFromPoint(screenPoint), kvdrag_drop_message(), 0, reinterpret_cast<LPARAM>(&header_)) != 0
               ? DragResult::dropped
               : DragResult::failed;
}

DragResult DragRecordTo(POINT screenPoint, const char* formatName, const void* record, std::size_t size) {
    DraggedRecord dragged(formatName, record, size);
    return dragged.DropAt(screenPoint);
}

}  // namespace corvan
