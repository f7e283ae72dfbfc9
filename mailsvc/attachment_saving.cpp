#include "mailsvc/attachment_saving.h"

#include <sys/stat.h>

#include "mailsvc/read_message_ids.h"
#include "win/lzexpand.h"

namespace {

// The part after the last separator, with control characters taken out.
std::string BaseNameOf(const std::string& name) {
    const std::size_t slash = name.find_last_of("/\\");
    std::string base;
    for (char c : slash == std::string::npos ? name : name.substr(slash + 1)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) base += c;
    }
    return base;
}

bool IsUsable(const std::string& name) { return !name.empty() && name != "." && name != ".."; }

bool Exists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

int Box(CWnd* owner, UINT stringId, const std::string& argument, UINT flags) {
    CString text;
    AfxFormatString1(text, stringId, argument.c_str());
    return ::MessageBox(owner != nullptr ? owner->m_hWnd : HWND(), text, "EMail", flags);
}

BOOL ReportSaveError(CWnd* owner) {
    MessageBeep(MB_ICONEXCLAMATION);
    Box(owner, IDS_ERROR_SAVING_FILE, "", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}

}  // namespace

std::string SafeAttachmentName(const std::string& shownName, const std::string& copyPath) {
    const std::string base = BaseNameOf(shownName);
    return IsUsable(base) ? base : BaseNameOf(copyPath);
}

BOOL SaveAttachment(const std::string& copyPath, const std::string& shownName, const std::string& directory,
                    CWnd* owner) {
    const std::string name = SafeAttachmentName(shownName, copyPath);
    if (!IsUsable(name)) return ReportSaveError(owner);
    const bool separated = !directory.empty() && (directory.back() == '/' || directory.back() == '\\');
    const std::string destination = directory + (separated ? "" : "/") + name;
    if (Exists(destination)) {
        MessageBeep(MB_ICONQUESTION);
        if (Box(owner, IDS_ALREADY_EXISTS, name, MB_YESNO | MB_ICONQUESTION) != IDYES) return FALSE;
    }
    HFILE source = _lopen(copyPath.c_str(), OF_READ);
    if (source == HFILE_ERROR) return ReportSaveError(owner);
    HFILE target = _lcreat(destination.c_str(), 0);
    const LONG copied = target != HFILE_ERROR ? LZCopy(source, target) : LZERROR_BADOUTHANDLE;
    _lclose(source);
    if (target != HFILE_ERROR) _lclose(target);
    return copied < 0 ? ReportSaveError(owner) : TRUE;
}
