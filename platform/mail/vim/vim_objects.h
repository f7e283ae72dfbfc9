// What the library keeps for the handles it gives out: sessions, message containers, messages
// (read or being written) and address books. Each kind has its own table; handles are nonzero and
// never given twice, so a closed one stays refused.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/vim.h"
#include "mail/message.h"
#include "mail/post_office.h"

namespace vim {

struct Session {
    mail::PostOffice office;
    mail::User user;
};

struct Container {
    VIMSESSION session;
};

// A message read from a container (fixed when it was opened), or one being written.
struct OpenMessage {
    VIMSESSION session;
    mail::Message message;
    bool outgoing = false;
};

struct AddressBook {
    std::vector<mail::User> entries;
};

template <class T>
class HandleTable {
public:
    ULONG Open(T object) {
        ULONG handle = next_++;
        open_.emplace(handle, std::move(object));
        return handle;
    }
    T* Find(ULONG handle) {
        auto it = open_.find(handle);
        return it == open_.end() ? nullptr : &it->second;
    }
    bool Close(ULONG handle) { return open_.erase(handle) == 1; }
    template <class Pred>
    void CloseWhere(Pred pred) {
        std::erase_if(open_, [&](const auto& entry) { return pred(entry.second); });
    }

private:
    std::map<ULONG, T> open_;
    ULONG next_ = 1;
};

HandleTable<Session>& Sessions();
HandleTable<Container>& Containers();
HandleTable<OpenMessage>& Messages();
HandleTable<AddressBook>& Books();

// The session of a container or message; null when either is closed.
Session* SessionOfContainer(VIMCONTAINER container);
Session* SessionOfMessage(VIMMESSAGE message, OpenMessage** open);

// Traces "call <name> <user or -> <status>" and returns the status.
VIMSTATUS Finish(const char* call, const Session* session, VIMSTATUS status);

}  // namespace vim
