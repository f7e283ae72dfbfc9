// The picture example: the day's grid under a tool bar, and a dialog with an owner-drawn list of
// people that the scripted user picks from. Every window is written out as a picture.
#include <cstdio>
#include <string>

#include "afx/afxwin.h"
#include "attendee_dialog.h"
#include "main_frame.h"
#include "win/scripted_user.h"

namespace script = layer::script;

namespace {

CWinApp theApp("Picture Example");

void Pump() {
    MSG msg;
    while (PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

bool Write(BOOL written, const std::string& path) {
    std::printf("%s %s\n", written ? "picture" : "could not write", path.c_str());
    return written != FALSE;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "out";
    layer::UseVirtualClock();
    layer::SetRecordingSink([](const layer::RecordedEvent& e) { std::printf("%s\n", layer::TranscriptLine(e).c_str()); });

    CMainFrame frame;
    if (!frame.Create(nullptr, "Group Scheduling", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(10, 10, 540, 190))) return 1;
    Pump();
    bool ok = Write(layer::WriteWindowPicture(frame.m_hWnd, out + "/grid.png"), out + "/grid.png");

    script::ExpectDialog(IDD_ATTENDEES)
        .Then(script::SelectItem(IDC_PEOPLE, 1))
        .Then(script::Wait(1000))
        .Then(script::SelectItem(IDC_PEOPLE, 3, script::kControl))
        .Inspect("pictures of the dialog and the screen", [&](HWND dialog) {
            ok = Write(layer::WriteWindowPicture(dialog, out + "/attendees.png"), out + "/attendees.png") && ok;
            ok = Write(layer::WriteScreenPicture(out + "/screen.png"), out + "/screen.png") && ok;
        })
        .Click(IDOK);
    CAttendeeDialog dialog(&frame);
    int result = dialog.DoModal();
    std::printf("result: %s,", result == IDOK ? "OK" : "cancelled");
    for (const std::string& name : dialog.m_chosen) std::printf(" \"%s\"", name.c_str());
    std::printf("\n");
    frame.DestroyWindow();

    int problems = 0;
    for (const std::string& f : script::Failures()) std::printf("script failure: %s\n", f.c_str()), ++problems;
    for (const std::string& u : script::Unused()) std::printf("script unused: %s\n", u.c_str()), ++problems;
    return ok && problems == 0 && result == IDOK && dialog.m_chosen.size() == 2 ? 0 : 1;
}
