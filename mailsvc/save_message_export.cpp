// SAVEEMLMESSAGE: the message as a text file the user chooses.
#include <string>

#include "afx/file_dialog.h"
#include "mailsvc/email.h"
#include "mailsvc/email_app.h"
#include "mailsvc/message_texts.h"
#include "mailsvc/read_message_ids.h"

namespace {

// Creates or truncates the file and writes the text whole.
bool WriteTextFile(const std::string& path, const std::string& text) {
    HFILE file = _lcreat(path.c_str(), 0);
    if (file == HFILE_ERROR) return false;
    const UINT written = _lwrite(file, text.data(), static_cast<UINT>(text.size()));
    const bool closed = _lclose(file) == 0;
    return written == text.size() && closed;
}

}  // namespace

BOOL WINAPI SAVEEMLMESSAGE(EmlEnumRef* ref, HWND parent) {
    if (ref == nullptr || !EnsureLibraryStarted()) return FALSE;
    MapiMessage* message = READEMLMESSAGE(ref, 0);
    if (message == nullptr) return FALSE;
    CFileDialog dialog(FALSE, "txt", nullptr, OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "Text File (*.txt) | *.txt ||", CWnd::FromHandle(parent));
    BOOL written = FALSE;
    if (dialog.DoModal() == IDOK) {
        const CString path = dialog.GetPathName();
        written = WriteTextFile(path.str(), SavedMessageText(*message));
        if (!written) {
            CString text;
            AfxFormatString1(text, IDS_MESSAGE_NOT_WRITTEN, path);
            ::MessageBox(parent, text, "EMail", MB_OK | MB_ICONEXCLAMATION);
        }
    }
    DISPOSEEMLMESSAGE(ref, message);
    return written;
}
