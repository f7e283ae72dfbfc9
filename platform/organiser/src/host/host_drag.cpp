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

DragResult DragRecordTo(POINT screenPoint, const char* formatName, const void* record, std::size_t size) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<DWORD>(size));
    if (!block) return DragResult::noMemory;
    if (void* to = GlobalLock(block)) {
        std::memcpy(to, record, size);
        GlobalUnlock(block);
    }
    DRAGHEADER header{};
    header.formatId = kvdrag_format_id(formatName);
    header.record = block;
    const HWND target = WindowFromPoint(screenPoint);
    const LPARAM headerAddress = reinterpret_cast<LPARAM>(&header);
    DragResult result = DragResult::refused;
    if (target && SendMessage(target, kvdrag_query_message(), 0, headerAddress) != 0)
        result = SendMessage(target, kvdrag_drop_message(), 0, headerAddress) != 0 ? DragResult::dropped
                                                                                     : DragResult::failed;
    GlobalFree(block);
    return result;
}

}  // namespace corvan
