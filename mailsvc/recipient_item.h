// RecipientItem: what each entry of the compose dialog's To and CC lists holds (the entry's text is
// the display name). The entry owns its item.
#pragma once

#include <string>

#include "win/types.h"

#pragma GCC visibility push(hidden)

struct RecipientItem {
    ULONG recipientClass = 0;
    std::string name;
    std::string address;  // empty when the service gave none
    SHORT serviceId = -1; // the service in which the name was resolved or chosen
};

#pragma GCC visibility pop
