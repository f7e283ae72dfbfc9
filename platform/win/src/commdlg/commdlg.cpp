// GetOpenFileName and GetSaveFileName: checking the caller's structure, finding the template and
// running the dialog as a modal file dialog of the scripted user.
#include "commdlg/commdlg_dialog.h"
#include "dialogs/dialog_state.h"
#include "system/recorder_internal.h"
#include "win/layer.h"
#include "win/message_queue.h"
#include "win/paths.h"
#include "win/window.h"

namespace layer::commdlg {
namespace {

DWORD& LastError() {
    static DWORD error = 0;
    return error;
}

const ResetPart reset{[] { LastError() = 0; }};

// The template to build the dialog from, or null with the reason in error.
const DialogTemplate* TemplateFor(const OPENFILENAME& ofn, DWORD& error) {
    if (ofn.Flags & OFN_ENABLETEMPLATEHANDLE) {
        error = CDERR_NOTEMPLATE;
        return nullptr;
    }
    if (!(ofn.Flags & OFN_ENABLETEMPLATE)) return &StandardTemplate();
    if (!ofn.hInstance) {
        error = CDERR_NOHINSTANCE;
        return nullptr;
    }
    if (ofn.lpTemplateName == nullptr) {
        error = CDERR_NOTEMPLATE;
        return nullptr;
    }
    const DialogTemplate* found = FindDialogTemplate(ofn.hInstance, ofn.lpTemplateName);
    if (found == nullptr) error = CDERR_FINDRESFAILURE;
    return found;
}

DWORD CheckStructure(const OPENFILENAME* ofn) {
    if (ofn == nullptr) return CDERR_INITIALIZATION;
    if (ofn->lStructSize != sizeof(OPENFILENAME)) return CDERR_STRUCTSIZE;
    if (ofn->lpstrFile == nullptr || ofn->nMaxFile == 0) return FNERR_INVALIDFILENAME;
    if ((ofn->Flags & OFN_ENABLEHOOK) && ofn->lpfnHook == nullptr) return CDERR_NOHOOK;
    return 0;
}

int RunDialog(HWND dialog, const OPENFILENAME& ofn, const DialogTemplate& dialogTemplate) {
    script::ModalInfo info;
    info.kind = script::ModalKind::FileDialog;
    info.owner = ofn.hwndOwner;
    info.templateId = (ofn.Flags & OFN_ENABLETEMPLATE) && dialogTemplate.name == nullptr ? dialogTemplate.id : -1;
    char caption[128] = {};
    GetWindowText(dialog, caption, sizeof caption);
    info.caption = caption;
    int result =
        dialogs::RunModal(dialog, ofn.hwndOwner, info, MSGF_DIALOGBOX, [dialog] { EndDialog(dialog, IDCANCEL); });
    record::Event("file dialog", ofn.hwndOwner, info.caption, 0, result);
    return result;
}

BOOL Run(OPENFILENAME* ofn, bool save) {
    DWORD& error = LastError();
    error = CheckStructure(ofn);
    if (error != 0) return FALSE;
    const DialogTemplate* dialogTemplate = TemplateFor(*ofn, error);
    if (dialogTemplate == nullptr) return FALSE;

    std::string directoryBefore = CurrentDirectory();
    FileDialog state;
    state.ofn = ofn;
    state.save = save;
    state.customTemplate = (ofn->Flags & OFN_ENABLETEMPLATE) != 0;
    ExpectDialog(state);
    HWND dialog = dialogs::Create(ofn->hInstance, *dialogTemplate, ofn->hwndOwner, FileDialogProc,
                                  reinterpret_cast<LPARAM>(ofn), true);
    int result = dialog ? RunDialog(dialog, *ofn, *dialogTemplate) : -1;
    Forget(dialog);
    if (ofn->Flags & OFN_NOCHANGEDIR) SetCurrentDirectory(directoryBefore);
    error = dialog ? state.error : CDERR_DIALOGFAILURE;
    return result == IDOK && error == 0;
}

}  // namespace
}  // namespace layer::commdlg

BOOL GetOpenFileName(OPENFILENAME* ofn) { return layer::commdlg::Run(ofn, false); }
BOOL GetSaveFileName(OPENFILENAME* ofn) { return layer::commdlg::Run(ofn, true); }
DWORD CommDlgExtendedError() { return layer::commdlg::LastError(); }
