// KVDRAG, the host organiser's drag-and-drop library: the ids of the record formats the host drags
// and the numbers of its drag messages. Callers bind the entry points by ordinal (noted below) or
// link against these names.
#pragma once

#include "win/types.h"

// The format names of the records the host drags out (DRAGHEADER::formatId names one).
#define KVDRAG_TASK_FORMAT "KVTaskDragType1993"
#define KVDRAG_APPOINTMENT_FORMAT "KVApptDragType1993"
#define KVDRAG_MASTER_TASK_FORMAT "KVMasterTaskDragType1993"

extern "C" {

// 11: the format id of a format name (matched without regard to case): the same id for the same
// name in every process, distinct for distinct names, at least 0xC000; 0 for a name the host does
// not drag.
WORD kvdrag_format_id(const char* formatName);
// 14-17: the numbers of the host's drag messages, registered-message style (at least 0xC000),
// fixed and distinct: the query, the drop, and the two others.
WORD kvdrag_query_message();
WORD kvdrag_drop_message();
WORD kvdrag_third_message();
WORD kvdrag_fourth_message();

}  // extern "C"
