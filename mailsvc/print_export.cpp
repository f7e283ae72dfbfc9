// ONPRINTMAILMSG: the message written to a temporary text file and handed to the print library,
// which is loaded for the print and freed after it.
#include <string>

#include "host/press.h"
#include "mailsvc/email.h"
#include "mailsvc/email_app.h"
#include "mailsvc/message_texts.h"

namespace {

// The answer once the print was handed over.
constexpr SHORT kHandedOver = 1;

// A new private temporary file (exclusive create, mode 0600) holding the text whole; its path, or
// "" when it could not be made or written (nothing is left behind then).
std::string WriteTemporaryText(const std::string& text) {
    char path[kTempFileNameSize] = {};
    if (GetTempFileName(0, "RT", 0, path) == 0) return "";
    HFILE file = _lopen(path, OF_WRITE);
    const bool written =
        file != HFILE_ERROR && _lwrite(file, text.data(), static_cast<UINT>(text.size())) == text.size();
    const bool closed = file != HFILE_ERROR && _lclose(file) == 0;
    if (written && closed) return path;
    OFSTRUCT info;
    OpenFile(path, &info, OF_DELETE);
    return "";
}

SHORT PrintWith(HINSTANCE press, HWND parent, EmlEnumRef* ref) {
    if (ref == nullptr) return 0;
    MapiMessage* message = READEMLMESSAGE(ref, 0);
    if (message == nullptr) return 0;
    const std::string path = WriteTemporaryText(PrintedMessageText(*message));
    SHORT result = -1;
    if (!path.empty()) {
        if (auto print = reinterpret_cast<LPONFILEPRINT>(GetProcAddress(press, "OnFilePrint"))) {
            print("Mail", path.c_str(), 0, parent);
        }
        OFSTRUCT info;
        OpenFile(path.c_str(), &info, OF_DELETE);
        result = kHandedOver;
    }
    DISPOSEEMLMESSAGE(ref, message);
    return result;
}

}  // namespace

SHORT WINAPI ONPRINTMAILMSG(HWND parent, EmlEnumRef* ref) {
    if (!EnsureLibraryStarted()) return 0;
    const UINT previousMode = SetErrorMode(SEM_NOOPENFILEERRORBOX);
    HINSTANCE press = LoadLibrary("PRESS.DLL");
    SetErrorMode(previousMode);
    if (!(HINSTANCE_ERROR < press)) return static_cast<SHORT>(press.value());
    const SHORT result = PrintWith(press, parent, ref);
    FreeLibrary(press);
    return result;
}
