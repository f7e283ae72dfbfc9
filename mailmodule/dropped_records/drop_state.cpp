#include "mailmodule/dropped_records/drop_state.h"

namespace crvmail {

void DropState::Free() {
    if (record) GlobalFree(record);
    if (header) GlobalFree(header);
    record = HGLOBAL();
    header = HGLOBAL();
    notes.clear();
}

}  // namespace crvmail
