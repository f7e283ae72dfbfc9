// Modal and modeless dialogs: the modal loop, EndDialog and the DialogBox family.
#include "dialogs/dialog_state.h"
#include "system/recorder_internal.h"
#include "win/message_queue.h"
#include "win/window.h"

namespace layer::dialogs {

int RunModal(HWND dialog, HWND owner, script::ModalInfo info, int filterCode, const std::function<void()>& cancel) {
    bool ownerWasEnabled = owner && IsWindowEnabled(owner);
    if (ownerWasEnabled) EnableWindow(owner, FALSE);
    ShowWindow(dialog, SW_SHOWNORMAL);
    info.window = dialog;
    script::ModalSession session(info);
    bool quit = false;
    int quitCode = 0;
    while (DialogState* s = Find(dialog)) {
        if (s->ended) break;
        MSG msg;
        if (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                // A quit ends the dialog; the outer loop gets the quit afterwards.
                quit = true;
                quitCode = static_cast<int>(msg.wParam);
                break;
            }
            if (!CallMsgFilter(&msg, filterCode) && !IsDialogMessage(dialog, &msg)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
            continue;
        }
        if (owner && IsWindow(owner)) SendMessage(owner, WM_ENTERIDLE, static_cast<WPARAM>(filterCode), dialog.value());
        if (Find(dialog) == nullptr || Find(dialog)->ended) break;
        session.Idle(cancel);
    }
    DialogState* s = Find(dialog);
    int result = s ? s->result : -1;
    if (ownerWasEnabled && IsWindow(owner)) EnableWindow(owner, TRUE);
    if (IsWindow(dialog)) DestroyWindow(dialog);
    if (owner && IsWindow(owner)) SetActiveWindow(owner);
    if (quit) PostQuitMessage(quitCode);
    return result;
}

namespace {

int Modal(HINSTANCE instance, const DialogTemplate* t, HWND owner, DLGPROC proc, LPARAM initParam) {
    if (t == nullptr) return -1;
    HWND dialog = Create(instance, *t, owner, proc, initParam, true);
    if (!dialog) return -1;
    script::ModalInfo info;
    info.kind = script::ModalKind::Dialog;
    info.owner = owner;
    info.templateId = t->name ? -1 : t->id;
    info.caption = t->caption ? t->caption : "";
    int result = RunModal(dialog, owner, info, MSGF_DIALOGBOX, [dialog] { EndDialog(dialog, IDCANCEL); });
    record::Event("dialog", owner, info.caption, 0, result);
    return result;
}

}  // namespace
}  // namespace layer::dialogs

int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM initParam) {
    return layer::dialogs::Modal(instance, layer::FindDialogTemplate(instance, templateName), owner, proc, initParam);
}

int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
    return DialogBoxParam(instance, templateName, owner, proc, 0);
}

int DialogBoxIndirectParam(HINSTANCE instance, const layer::DialogTemplate* dialogTemplate, HWND owner, DLGPROC proc,
                           LPARAM initParam) {
    return layer::dialogs::Modal(instance, dialogTemplate, owner, proc, initParam);
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM initParam) {
    return CreateDialogIndirectParam(instance, layer::FindDialogTemplate(instance, templateName), owner, proc, initParam);
}

HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc) {
    return CreateDialogParam(instance, templateName, owner, proc, 0);
}

HWND CreateDialogIndirectParam(HINSTANCE instance, const layer::DialogTemplate* dialogTemplate, HWND owner, DLGPROC proc,
                               LPARAM initParam) {
    if (dialogTemplate == nullptr) return NULL;
    return layer::dialogs::Create(instance, *dialogTemplate, owner, proc, initParam, false);
}

BOOL EndDialog(HWND dialog, int result) {
    layer::dialogs::DialogState* s = layer::dialogs::Find(dialog);
    if (s == nullptr) return FALSE;
    s->ended = true;
    s->result = result;
    // A modeless dialog is only hidden: its owner destroys it.
    if (!s->modal) ShowWindow(dialog, SW_HIDE);
    return TRUE;
}
