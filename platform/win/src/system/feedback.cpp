// Beeps, help calls and debugger output: recorded for tests and transcripts; a help call also
// shows the help window to a live user.
#include "system/help_window_internal.h"
#include "system/recorder_internal.h"
#include "win/dialogs.h"

void MessageBeep(UINT kind) { layer::record::Event("beep", NULL, "", kind); }

BOOL WinHelp(HWND hwnd, LPCSTR helpFile, UINT command, ULONG_PTR data) {
    layer::RecordedEvent e;
    e.kind = "help";
    e.window = hwnd;
    e.caption = helpFile ? helpFile : "";
    e.flags = command;
    e.value = static_cast<LONG_PTR>(data);
    layer::record::Add(e);
    layer::help::Answer(hwnd, helpFile, command, data);
    return TRUE;
}

void OutputDebugString(LPCSTR text) { layer::record::Event("debug", NULL, text ? text : ""); }
