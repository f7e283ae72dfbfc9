// What the message list holds of a host record dropped on it until it is mailed: copies of the
// drag header and of the record in blocks of their own, and the record's notes.
#pragma once

#include <string>

#include "win/global_memory.h"

#pragma GCC visibility push(hidden)

namespace crvmail {

struct DropState {
    HGLOBAL header;     // a copy of the DRAGHEADER; null when no drop is pending
    HGLOBAL record;     // a copy of the dropped record; null when none was copied
    std::string notes;  // the record's notes as mailed: the text and "\r\n", or empty

    DropState() = default;
    ~DropState() { Free(); }
    DropState(const DropState&) = delete;
    DropState& operator=(const DropState&) = delete;

    bool Pending() const { return static_cast<bool>(header); }
    // Frees both blocks once and clears their handles and the notes.
    void Free();
};

}  // namespace crvmail

#pragma GCC visibility pop
