// Sending, posting and retrieving messages; timers; keyboard state; message-filter hooks.
//
// Retrieval order, as the system relies on it: posted messages, then WM_QUIT, then input (mouse and
// keyboard), then WM_PAINT for windows with an update region, then WM_TIMER for due timers.
// When nothing is waiting, the layer asks the user agent for the next step (the scripted user in
// tests and headless runs), then waits for the person at a real display if there is one; when
// neither has anything, GetMessage returns WM_QUIT on the virtual clock, and on the real clock
// sleeps until the next timer is due.
#pragma once

#include "win/messages.h"
#include "win/types.h"

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT PM_NOYIELD = 0x0002;

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
BOOL GetMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax);
BOOL PeekMessage(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
BOOL InSendMessage();
DWORD GetMessageTime();
DWORD GetMessagePos();
BOOL WaitMessage();

// Timers on the layer's clock. With a window the id is the caller's; without one the layer picks
// a new id and the argument is ignored. A TIMERPROC is called by DispatchMessage of the WM_TIMER.
UINT SetTimer(HWND hwnd, UINT id, UINT elapseMs, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT id);

DWORD GetTickCount();
DWORD GetCurrentTime();
// The layer's clock in seconds and as local time: what the system's time() and localtime() read.
std::int64_t ClockTime(std::int64_t* out);
void Sleep(DWORD ms);

// Keyboard state as of the last input message retrieved: high bit set while a key is down.
SHORT GetKeyState(int virtualKey);

// Message-filter hooks, called by the modal loops of dialogs (MSGF_DIALOGBOX), message boxes
// (MSGF_MESSAGEBOX) and menus (MSGF_MENU) with each message before it is processed. A hook that
// returns nonzero swallows the message.
constexpr int WH_MSGFILTER = -1;
constexpr int MSGF_DIALOGBOX = 0;
constexpr int MSGF_MESSAGEBOX = 1;
constexpr int MSGF_MENU = 2;
HHOOK SetWindowsHookEx(int kind, HOOKPROC proc, HINSTANCE instance, HTASK task);
BOOL UnhookWindowsHookEx(HHOOK hook);
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
// Runs the filter hooks for one message of a modal loop; TRUE when a hook swallowed it.
BOOL CallMsgFilter(LPMSG msg, int code);
