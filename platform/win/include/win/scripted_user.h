// The scripted user: the person at the keyboard, for tests and headless runs.
//
// Every modal loop of the layer (dialog, message box, menu, file dialog) asks the scripted user what
// to do. A script is an ordered queue of expectations ("dialog 112 comes up", "a box saying ...
// comes up"), each with the actions the person then takes (type into a field, click a button, pick
// a list item). Actions become real input: a click lands where the control is on the screen, so a
// click on a disabled button does nothing, and typing goes through the edit's own limit and case
// rules. A modal that no expectation names is a failure: it is recorded with its caption, text and
// window tree, and cancelled, so nothing hangs. Expectations left over at the end are failures too.
// Top-level steps (outside any modal loop) run when a program's main loop has nothing to do.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "win/input.h"
#include "win/types.h"

namespace layer::script {

enum class ModalKind { Dialog, MessageBox, Menu, FileDialog };

const char* ModalKindName(ModalKind kind);

// What the layer knows about a modal loop when it starts.
struct ModalInfo {
    ModalKind kind = ModalKind::Dialog;
    HWND window;              // the dialog or box window; the owner for a menu
    HWND owner;
    int templateId = -1;      // dialog template id, or -1 for a template given by name or in memory
    std::string caption;
    std::string text;         // message box text
    UINT flags = 0;           // message box flags
};

// Keys held while a key is pressed or a mouse action happens.
enum Modifiers : unsigned { kNone = 0, kShift = 1, kControl = 2, kAlt = 4 };

// One thing the person does while a modal is up (or at top level).
struct Action {
    std::string description;
    // Performs the action on the modal's window; returns an empty string or a failure text.
    std::function<std::string(const ModalInfo&)> perform;
    // Set when perform writes its own transcript line (typing into a password field shows no text).
    bool recordsItself = false;
};

// Actions. Control ids are those of the modal's window's descendants, its own children first (for
// menus: command ids); 0 is the window itself.
Action Click(int controlId, unsigned modifiers = kNone, input::Button button = input::Button::Left);
Action DoubleClickControl(int controlId, unsigned modifiers = kNone);
// Clicks the field, selects its whole text and types, as a person replacing the text would.
Action Type(int controlId, const std::string& text);
// Types into whatever has the focus.
Action TypeKeys(const std::string& text);
Action Key(UINT virtualKey, unsigned modifiers = kNone);
// List boxes: clicks the item (scrolling it into view first as the scroll bar would).
Action SelectItem(int controlId, int index, unsigned modifiers = kNone);
Action SelectItemText(int controlId, const std::string& text, unsigned modifiers = kNone);
Action DoubleClickItem(int controlId, int index);
// Combo boxes: opens the drop-down with a click and clicks the item with this text.
Action DropDownPick(int controlId, const std::string& text);
// Mouse actions at a point of the control's client area.
using input::Button;
Action MouseDown(int controlId, POINT client, unsigned modifiers = kNone, Button button = Button::Left);
Action MouseMove(int controlId, POINT client, unsigned modifiers = kNone);
Action MouseUp(int controlId, POINT client, unsigned modifiers = kNone, Button button = Button::Left);
Action ClickAt(int controlId, POINT client, unsigned modifiers = kNone, Button button = Button::Left);
Action DoubleClickAt(int controlId, POINT client, unsigned modifiers = kNone);
// Menus: chooses the command (a greyed one does nothing and the menu closes).
Action PickMenuItem(UINT commandId);
// Presses F1 while the menu item is highlighted.
Action MenuItemHelp(UINT commandId);
// Opens the window's menu bar to the command as a person would, so that the program's enabling
// rules run (WM_INITMENU, WM_INITMENUPOPUP of each pop-up on the way), reads the item's state
// (GetMenuState's flags) and closes the menu with nothing chosen. "" or a failure text.
std::string SeeMenuCommand(HWND window, UINT commandId, UINT& state);
// Opens the window's menu bar to the command in the same way, with its pop-ups shown in their
// windows, calls `look` while the command is highlighted (a picture of the screen shows the open
// menu) and closes the menu with nothing chosen. "" or a failure text (the way's or look's).
std::string WhileMenuOpenAt(HWND window, UINT commandId, const std::function<std::string()>& look);
// Lets the clock run (virtual clock): timers fire as they fall due.
Action Wait(std::uint32_t ms);
// Looks at the modal's window (a test's assertions go here); the text is for the transcript.
Action Inspect(const std::string& description, std::function<void(HWND window)> look);
// Anything else the person does; returns a failure text or "".
Action Do(const std::string& description, std::function<std::string(const ModalInfo&)> perform);

// An expectation: the next modal must be this one; then these actions happen in order.
class Expectation {
public:
    Expectation& Then(Action action);
    // Shorthands.
    Expectation& Click(int controlId) { return Then(script::Click(controlId)); }
    Expectation& Type(int controlId, const std::string& text) { return Then(script::Type(controlId, text)); }
    Expectation& Key(UINT vk) { return Then(script::Key(vk)); }
    Expectation& Inspect(const std::string& what, std::function<void(HWND)> look) {
        return Then(script::Inspect(what, std::move(look)));
    }

    ModalKind kind = ModalKind::Dialog;
    int templateId = -1;        // dialogs
    std::string text;           // boxes: the whole text, or a part of it when partial is set
    bool partial = false;
    std::string caption;        // when set, must match too
    std::vector<Action> actions;
};

// Queues expectations, in the order the modals will come up.
Expectation& ExpectDialog(int templateId);
Expectation& ExpectDialogCaption(const std::string& caption);
Expectation& ExpectBox(const std::string& text);
Expectation& ExpectBoxContaining(const std::string& part);
// A box showing string `id` of the instance's string table.
Expectation& ExpectBoxString(HINSTANCE instance, UINT id);
Expectation& ExpectMenu();
// A file dialog; with a template id, the caller's own template (-1: the standard one, any).
Expectation& ExpectFileDialog(int templateId = -1);

// Answers a box by clicking its button (IDOK, IDYES, ...).
Action Answer(int buttonId);

// Top-level steps, run one at a time when the main loop is idle and no modal is up.
void Step(Action action);

// What went wrong so far: unexpected modals, failed actions, modals the script left open.
const std::vector<std::string>& Failures();
// Expectations and top-level steps never reached, described.
std::vector<std::string> Unused();
bool HasPending();
// Forgets the script and the failures.
void Clear();

// --- For the layer's modal loops -----------------------------------------------------------------

// One modal loop's conversation with the scripted user.
class ModalSession {
public:
    explicit ModalSession(ModalInfo info);
    ~ModalSession();
    ModalSession(const ModalSession&) = delete;
    ModalSession& operator=(const ModalSession&) = delete;

    // Called when the loop has nothing queued. Performs the next action and returns true; when
    // the script has nothing more for this modal, waits for the person at a real display (see
    // layer::SetLiveUser) and returns true, or, with none, records the failure, calls cancel and
    // returns false.
    bool Idle(const std::function<void()>& cancel);
    const ModalInfo& info() const { return info_; }
    void SetWindow(HWND window) { info_.window = window; }

private:
    ModalInfo info_;
    std::vector<Action> actions_;
    std::size_t next_ = 0;
    bool expected_ = false;
    bool cancelled_ = false;
};

// A text dump of a window and its children, for failure reports.
std::string DescribeWindowTree(HWND window);

}  // namespace layer::script
