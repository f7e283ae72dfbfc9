#include "groupsched/requests/email_exports.h"

#include "win/library.h"

namespace teamcal::email {
namespace {

using SendMessageToProc = BOOL(WINAPI*)(MapiRecipDesc*, DWORD, SHORT, LPCSTR, LPCSTR, DWORD, MapiFileDesc*,
                                        MapiRecipDesc*, LPCSTR, BOOL, LPCSTR, HWND);
using SendEmlApptProc = BOOL(WINAPI*)(EMLAPPT*, LPCSTR, LPCSTR, MapiRecipDesc*, DWORD);
using CheckNameProc = SHORT(WINAPI*)(LPCSTR, HWND, MapiRecipDesc**);
using AddressBookProc = BOOL(WINAPI*)(HWND, SHORT*, LPCSTR, DWORD, DWORD*, MapiRecipDesc**);
using DisposeRecipientProc = BOOL(WINAPI*)(SHORT, MapiRecipDesc*, DWORD);

template <class Proc>
Proc Export(LPCSTR name) {
    HMODULE library = GetModuleHandle("EMAIL.DLL");
    return library ? reinterpret_cast<Proc>(GetProcAddress(library, name)) : nullptr;
}

}  // namespace

BOOL SendMessageTo(MapiRecipDesc* recips, DWORD count, SHORT serviceId, LPCSTR subject, LPCSTR text) {
    auto send = Export<SendMessageToProc>("SENDMESSAGETO");
    return send && send(recips, count, serviceId, subject, text, 0, nullptr, nullptr, nullptr, FALSE, nullptr, HWND());
}

BOOL SendMeetingRequest(EMLAPPT* appointment, LPCSTR subject, LPCSTR text, MapiRecipDesc* recips, DWORD count) {
    auto send = Export<SendEmlApptProc>("SENDEMLAPPT");
    return send && send(appointment, subject, text, recips, count);
}

SHORT CheckName(LPCSTR name, HWND parent, MapiRecipDesc** recip) {
    auto check = Export<CheckNameProc>("CHECKNAME");
    return check ? check(name, parent, recip) : SHORT{-1};
}

BOOL AddressBook(HWND parent, SHORT* serviceId, LPCSTR caption, DWORD editFields, DWORD* count,
                 MapiRecipDesc** recips) {
    auto book = Export<AddressBookProc>("ADDRESSBOOK");
    return book && book(parent, serviceId, caption, editFields, count, recips);
}

BOOL DisposeRecipient(SHORT serviceId, MapiRecipDesc* recips, DWORD count) {
    auto dispose = Export<DisposeRecipientProc>("DISPOSERECIPIENT");
    return dispose && dispose(serviceId, recips, count);
}

}  // namespace teamcal::email
