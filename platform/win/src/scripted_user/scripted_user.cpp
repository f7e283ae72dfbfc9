// The scripted user: expectations, modal sessions, top-level steps and failures.
#include "win/scripted_user.h"

#include <deque>
#include <sstream>

#include "messages/queue_internal.h"
#include "scripted_user/scripted_actions.h"
#include "system/recorder_internal.h"
#include "win/controls.h"
#include "win/layer.h"
#include "win/message_queue.h"
#include "win/resources.h"
#include "win/window.h"
#include "windows/window_manager.h"

namespace layer::script {
namespace {

struct ScriptState {
    std::deque<Expectation> expectations;
    std::deque<Action> steps;
    std::vector<std::string> failures;
    int modalDepth = 0;
};

ScriptState& State() {
    static ScriptState state;
    return state;
}

const ResetPart reset{[] { State() = ScriptState{}; }};

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

std::string DescribeModal(const ModalInfo& info) {
    std::string d = ModalKindName(info.kind);
    if ((info.kind == ModalKind::Dialog || info.kind == ModalKind::FileDialog) && info.templateId >= 0)
        d += " " + std::to_string(info.templateId);
    if (!info.caption.empty()) d += " caption " + Quote(info.caption);
    if (!info.text.empty()) d += " text " + Quote(info.text);
    return d;
}

std::string DescribeExpectation(const Expectation& e) {
    std::string d = std::string("expected ") + ModalKindName(e.kind);
    if (e.templateId >= 0) d += " " + std::to_string(e.templateId);
    if (!e.caption.empty()) d += " caption " + Quote(e.caption);
    if (!e.text.empty()) d += (e.partial ? " containing " : " text ") + Quote(e.text);
    return d;
}

bool Matches(const Expectation& e, const ModalInfo& info) {
    if (e.kind != info.kind) return false;
    if (e.templateId >= 0 && e.templateId != info.templateId) return false;
    if (!e.caption.empty() && e.caption != info.caption) return false;
    if (!e.text.empty()) {
        if (e.partial ? info.text.find(e.text) == std::string::npos : info.text != e.text) return false;
    }
    return true;
}

void Fail(const std::string& what) {
    State().failures.push_back(what);
    record::Event("failure", NULL, what);
}

Expectation& Queue(Expectation e) {
    State().expectations.push_back(std::move(e));
    return State().expectations.back();
}

// Top-level steps run when a main loop is idle and no modal loop is up.
bool RunTopLevelStep() {
    ScriptState& s = State();
    if (s.modalDepth > 0 || s.steps.empty()) return false;
    Action step = std::move(s.steps.front());
    s.steps.pop_front();
    ModalInfo info;
    info.window = GetActiveWindow();
    record::Event("step", info.window, step.description);
    std::string failure = step.perform(info);
    if (!failure.empty()) Fail("step " + Quote(step.description) + ": " + failure);
    return true;
}

struct IdleRegistration {
    IdleRegistration() { queue::SetIdleHandler(RunTopLevelStep); }
} const idleRegistration;

void DescribeInto(std::ostringstream& out, HWND hwnd, int depth) {
    wm::Window* w = wm::Find(hwnd);
    if (w == nullptr) return;
    char line[160];
    std::snprintf(line, sizeof line, "%*s#%04X %s id=%u style=%08X rect=(%d,%d,%d,%d)%s%s", depth * 2, "",
                  hwnd.value(), w->windowClass->name.c_str(), w->id, w->style, w->rect.left, w->rect.top,
                  w->rect.right, w->rect.bottom, (w->style & WS_VISIBLE) ? "" : " hidden",
                  (w->style & WS_DISABLED) ? " disabled" : "");
    // The text as the window gives it (an edit keeps its own), never a password in the clear.
    std::vector<char> text(static_cast<std::size_t>(GetWindowTextLength(hwnd)) + 1);
    GetWindowText(hwnd, text.data(), static_cast<int>(text.size()));
    std::string shown = text.data();
    if (IsPasswordField(hwnd)) shown.assign(shown.size(), '*');
    out << line << " text=" << Quote(shown) << "\n";
    for (HWND child : w->children) DescribeInto(out, child, depth + 1);
}

}  // namespace

const char* ModalKindName(ModalKind kind) {
    switch (kind) {
        case ModalKind::Dialog: return "dialog";
        case ModalKind::MessageBox: return "box";
        case ModalKind::Menu: return "menu";
        case ModalKind::FileDialog: return "file dialog";
    }
    return "modal";
}

Expectation& Expectation::Then(Action action) {
    actions.push_back(std::move(action));
    return *this;
}

Expectation& ExpectDialog(int templateId) {
    Expectation e;
    e.kind = ModalKind::Dialog;
    e.templateId = templateId;
    return Queue(std::move(e));
}

Expectation& ExpectDialogCaption(const std::string& caption) {
    Expectation e;
    e.kind = ModalKind::Dialog;
    e.caption = caption;
    return Queue(std::move(e));
}

Expectation& ExpectBox(const std::string& text) {
    Expectation e;
    e.kind = ModalKind::MessageBox;
    e.text = text;
    return Queue(std::move(e));
}

Expectation& ExpectBoxContaining(const std::string& part) {
    Expectation e;
    e.kind = ModalKind::MessageBox;
    e.text = part;
    e.partial = true;
    return Queue(std::move(e));
}

Expectation& ExpectBoxString(HINSTANCE instance, UINT id) {
    const char* text = FindString(instance, id);
    Expectation& e = ExpectBox(text ? text : "");
    // A missing string can never match a box; say so when the box comes up.
    if (text == nullptr) e.text = "<missing string " + std::to_string(id) + ">";
    return e;
}

Expectation& ExpectMenu() {
    Expectation e;
    e.kind = ModalKind::Menu;
    return Queue(std::move(e));
}

Expectation& ExpectFileDialog(int templateId) {
    Expectation e;
    e.kind = ModalKind::FileDialog;
    e.templateId = templateId;
    return Queue(std::move(e));
}

void Step(Action action) { State().steps.push_back(std::move(action)); }

const std::vector<std::string>& Failures() { return State().failures; }

std::vector<std::string> Unused() {
    std::vector<std::string> out;
    for (const Expectation& e : State().expectations) out.push_back("never came up: " + DescribeExpectation(e));
    for (const Action& a : State().steps) out.push_back("step never run: " + Quote(a.description));
    return out;
}

bool HasPending() { return !State().expectations.empty() || !State().steps.empty(); }

void Clear() {
    int depth = State().modalDepth;
    State() = ScriptState{};
    State().modalDepth = depth;
}

ModalSession::ModalSession(ModalInfo info) : info_(std::move(info)) {
    ScriptState& s = State();
    ++s.modalDepth;
    if (!s.expectations.empty() && Matches(s.expectations.front(), info_)) {
        actions_ = std::move(s.expectations.front().actions);
        s.expectations.pop_front();
        expected_ = true;
        RecordedEvent e;
        e.kind = "modal";
        e.window = info_.window;
        e.caption = info_.caption;
        e.text = DescribeModal(info_);
        record::Add(e);
    } else if (!queue::HasLiveUser()) {
        std::string why = "unexpected " + DescribeModal(info_);
        if (!s.expectations.empty()) why += " (" + DescribeExpectation(s.expectations.front()) + ")";
        if (info_.window) why += "\n" + DescribeWindowTree(info_.window);
        Fail(why);
    }
}

ModalSession::~ModalSession() { --State().modalDepth; }

bool ModalSession::Idle(const std::function<void()>& cancel) {
    if (!cancelled_ && expected_ && next_ < actions_.size()) {
        const Action& action = actions_[next_++];
        if (!action.recordsItself) record::Event("action", info_.window, action.description);
        std::string failure = action.perform(info_);
        if (!failure.empty()) Fail("in " + DescribeModal(info_) + ": " + action.description + ": " + failure);
        return true;
    }
    // A person at a real display carries on where the script ends.
    if (!cancelled_ && queue::WaitForLiveUser()) return true;
    if (!cancelled_ && expected_)
        Fail(DescribeModal(info_) + " left open: the script has nothing more for it");
    cancelled_ = true;
    cancel();
    return false;
}

std::string DescribeWindowTree(HWND window) {
    std::ostringstream out;
    DescribeInto(out, window, 0);
    return out.str();
}

}  // namespace layer::script
