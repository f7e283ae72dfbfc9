#include "mailmodule/dropped_records/drag_protocol.h"

#include "afx/cstring.h"
#include "host/kvdrag.h"
#include "mailmodule/crvmail_ids.h"

namespace crvmail {
namespace {

DragMessages g_messages;

WORD FormatOf(UINT nameString) {
    CString name;
    return name.LoadString(nameString) ? kvdrag_format_id(name) : WORD{0};
}

}  // namespace

const DragMessages& TheDragMessages() { return g_messages; }

void RegisterDragMessages() {
    g_messages = {kvdrag_query_message(), kvdrag_drop_message(), kvdrag_third_message(), kvdrag_fourth_message()};
}

DragFormats RegisterDragFormats() {
    return {FormatOf(IDS_TASK_FORMAT), FormatOf(IDS_APPOINTMENT_FORMAT), FormatOf(IDS_MASTER_TASK_FORMAT)};
}

}  // namespace crvmail
