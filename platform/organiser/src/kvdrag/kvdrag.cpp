// KVDRAG: the host's drag formats and drag message numbers. Both are fixed numbers in the range
// of registered messages and formats, so every process agrees on them without asking.
#include <strings.h>

#include "host/kvdrag.h"

namespace {

struct DragFormat {
    const char* name;
    WORD id;
};

constexpr DragFormat kDragFormats[] = {
    {KVDRAG_TASK_FORMAT, 0xC301},
    {KVDRAG_APPOINTMENT_FORMAT, 0xC302},
    {KVDRAG_MASTER_TASK_FORMAT, 0xC303},
};

constexpr WORD kQueryMessage = 0xC311;
constexpr WORD kDropMessage = 0xC312;
constexpr WORD kThirdMessage = 0xC313;
constexpr WORD kFourthMessage = 0xC314;

}  // namespace

extern "C" {

WORD kvdrag_format_id(const char* formatName) {
    if (formatName == nullptr) return 0;
    for (const DragFormat& format : kDragFormats) {
        if (strcasecmp(format.name, formatName) == 0) return format.id;
    }
    return 0;
}

WORD kvdrag_query_message() { return kQueryMessage; }
WORD kvdrag_drop_message() { return kDropMessage; }
WORD kvdrag_third_message() { return kThirdMessage; }
WORD kvdrag_fourth_message() { return kFourthMessage; }

}  // extern "C"
