// Help on the keyboard: F1 over a menu item answers the item's command with its help context
// instead of carrying it out (the help mode, set by the main window), and F1 in any dialog or
// message box of the program posts the dialog's Help command through a message-filter hook.
#pragma once

#include "win/windows.h"

// The help context of a menu command.
DWORD HelpContextOfCommand(UINT commandId);

// The help mode: set while the next command is to be answered with its help.
bool IsCommandHelpMode();
void SetCommandHelpMode(bool on);
// Clears the help mode and opens the command's help context.
void ShowCommandHelp(HWND window, UINT commandId);

// The message-filter hook: F1 pressed in a dialog or a box posts WM_COMMAND 523 to the parent of
// the window that had the key, and the key is eaten; menus are left to the main window.
LRESULT CALLBACK MsgFilterHook(int code, WPARAM wParam, LPARAM lParam);
// Installs the hook for the program (nothing when its procedure instance cannot be made);
// RemoveHelpFilter takes it out again when it was installed.
void InstallHelpFilter(HINSTANCE instance);
void RemoveHelpFilter();
