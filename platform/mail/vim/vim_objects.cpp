#include "vim_objects.h"

#include "mail/trace.h"

namespace vim {

HandleTable<Session>& Sessions() {
    static HandleTable<Session> table;
    return table;
}

HandleTable<Container>& Containers() {
    static HandleTable<Container> table;
    return table;
}

HandleTable<OpenMessage>& Messages() {
    static HandleTable<OpenMessage> table;
    return table;
}

HandleTable<AddressBook>& Books() {
    static HandleTable<AddressBook> table;
    return table;
}

Session* SessionOfContainer(VIMCONTAINER container) {
    Container* open = Containers().Find(container);
    return open == nullptr ? nullptr : Sessions().Find(open->session);
}

Session* SessionOfMessage(VIMMESSAGE message, OpenMessage** open) {
    *open = Messages().Find(message);
    return *open == nullptr ? nullptr : Sessions().Find((*open)->session);
}

VIMSTATUS Finish(const char* call, const Session* session, VIMSTATUS status) {
    std::string who = session != nullptr ? session->user.mailbox : "-";
    mail::Trace("call", std::string(call) + " " + who + " " + std::to_string(status));
    return status;
}

}  // namespace vim
