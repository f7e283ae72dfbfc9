// The host's own top-level script lines: opening and closing module windows, help on menu
// commands, the host's date, the user's appointments and dragging records onto a module window;
// and the host script's parsing and queueing with them.
#include <cstring>

#include "host/kvapi.h"
#include "day_window.h"
#include "host/kvhost.h"
#include "host_drag_step.h"
#include "host_script.h"
#include "organiser_host.h"
#include "script_host_words.h"
#include "script/script_actions.h"
#include "win/windows.h"

namespace corvan {
namespace {

namespace s = layer::script;
using uiscript::ScriptError;
using uiscript::ScriptLine;
using StatePtr = std::shared_ptr<HostScriptState>;

s::Action OpenStep(ScriptLine& line, const StatePtr& context, const std::string& label) {
    const bool byTitle = line.NextIsQuoted();
    const std::string title = byTitle ? line.Text("the module title") : "";
    const int number = byTitle ? 0 : static_cast<int>(line.Number("the module number", 1, kMostModules));
    line.End();
    return s::Do(label, [=](const s::ModalInfo&) -> std::string {
        OrganiserHost& host = *context->host;
        int k = number;
        for (const HostModule& m : host.modules())
            if (byTitle && m.title == title) k = m.number;
        if (k == 0) return "no module is called \"" + title + "\"";
        if (host.ModuleNumber(k) == nullptr) return "no module " + std::to_string(k) + " is loaded";
        // As a person choosing the module: the command reaches the frame like any other.
        SendMessage(host.frame(), WM_COMMAND, kOpenModuleCommandBase + static_cast<UINT>(k), 0);
        return host.ModuleNumber(k)->window ? "" : "module " + std::to_string(k) + " made no window";
    });
}

s::Action CloseStep(ScriptLine& line, const StatePtr& context, const std::string& label) {
    line.End();
    return s::Do(label, [=](const s::ModalInfo&) -> std::string {
        HWND active = context->host->ActiveModuleWindow();
        if (!active) return "no module window is active";
        SendMessage(active, WM_CLOSE, 0, 0);
        return "";
    });
}

// "date YYYY-MM-DD" makes it the host's day; "date shows TEXT" checks the status bar's date pane.
s::Action DateStep(ScriptLine& line, const StatePtr& context, const std::string& label) {
    if (line.Take("shows")) {
        const std::string want = line.Text("the date shown");
        line.End();
        return s::Do(label, [=](const s::ModalInfo&) -> std::string {
            const std::string have = context->host->DateShown();
            return have == want ? "" : "the date shown is \"" + have + "\", expected \"" + want + "\"";
        });
    }
    const LONG day = ReadDay(line, "the date");
    line.End();
    return s::Do(label, [=](const s::ModalInfo&) -> std::string {
        context->host->SetCurrentDate(day);
        return "";
    });
}

// What an appointment line gives: description, day, start and length.
struct AppointmentFields {
    std::string description;
    LONG day = 0;
    int slot = 0;
    int length = 0;
    bool privateKind = false;
};

AppointmentFields ParseFields(ScriptLine& line, bool privateAllowed) {
    AppointmentFields f;
    f.description = line.Text("the appointment description");
    if (f.description.size() > sizeof(TAGAPPOINTSTRUCT::description) - 1)
        throw ScriptError("the description is longer than " + std::to_string(sizeof(TAGAPPOINTSTRUCT::description) - 1) +
                          " characters");
    f.day = ReadDay(line, "the appointment date");
    f.slot = ReadSlot(line, "the start time");
    const auto minutes = line.Number("the length in minutes", 15, 24 * 60);
    if (minutes % 15 != 0) throw ScriptError("the length must be whole quarter hours: " + std::to_string(minutes));
    f.length = static_cast<int>(minutes / 15);
    if (f.slot + f.length > 96) throw ScriptError("the appointment runs past midnight");
    f.privateKind = privateAllowed && line.Take("private");
    line.End();
    return f;
}

void Fill(WORD db, const AppointmentFields& f, TAGAPPOINTSTRUCT& record) {
    TAGAPPOINTSTRUCT fresh;
    kvapi_new_appointment(db, f.day, static_cast<WORD>(f.slot), &fresh);
    record.date = fresh.date;
    record.startSlot = fresh.startSlot;
    record.startTime = fresh.startTime;
    record.length = static_cast<BYTE>(f.length);
    std::memset(record.description, 0, sizeof record.description);
    std::memcpy(record.description, f.description.data(), f.description.size());
}

s::Action AppointmentStep(ScriptLine& line, const StatePtr& context, const std::string& label,
                          std::map<std::string, bool>& labels) {
    const std::string verb = line.Keyword("add, change or delete");
    if (verb != "add" && verb != "change" && verb != "delete")
        throw ScriptError("unknown appointment action \"" + verb + "\": add, change or delete");
    const std::string name = line.Keyword("the appointment's label");
    if (verb == "add" && labels.count(name)) throw ScriptError("the label \"" + name + "\" is already used");
    if (verb != "add" && !labels.count(name)) throw ScriptError("no appointment \"" + name + "\" was added before this line");
    const AppointmentFields fields = verb == "delete" ? (line.End(), AppointmentFields{}) : ParseFields(line, verb == "add");
    labels[name] = true;
    return s::Do(label, [=](const s::ModalInfo&) -> std::string {
        OrganiserHost& host = *context->host;
        APPTCHANGENOTIFY told{};
        TAGAPPOINTSTRUCT record{};
        int done = 0;
        if (verb == "add") {
            kvapi_new_appointment(host.database(), fields.day, static_cast<WORD>(fields.slot), &record);
            Fill(host.database(), fields, record);
            if (fields.privateKind) record.kind = HOST_APPOINTMENT_KIND_PRIVATE;
            done = kvhost_user_add_appointment(host.database(), &record, &told);
            if (done) context->appointments[name] = record.id;
        } else {
            auto stored = context->appointments.find(name);
            if (stored == context->appointments.end()) return "the appointment \"" + name + "\" was never stored";
            if (verb == "delete") {
                done = kvhost_user_delete_appointment(host.database(), stored->second, &told);
            } else if (kvapi_read_appointment(host.database(), stored->second, &record)) {
                Fill(host.database(), fields, record);
                done = kvhost_user_change_appointment(host.database(), &record, &told);
            }
        }
        if (!done) return "the host refused to " + verb + " the appointment";
        host.TellAppointmentChanged(told);
        return "";
    });
}

// "press day at X Y", "move day at X Y", "release day at X Y": the mouse at the point of the day
// window's client area, as on a module window's control.
s::Action DayMouseStep(const std::string& action, ScriptLine& line, const std::string& label) {
    if (!line.Take("at")) throw ScriptError(action + " day needs at X Y");
    const POINT point{static_cast<LONG>(line.Number("the x of the point", 0, 32767)),
                      static_cast<LONG>(line.Number("the y of the point", 0, 32767))};
    line.End();
    s::Action mouse = action == "press"  ? s::MouseDown(0, point)
                      : action == "move" ? s::MouseMove(0, point)
                                         : s::MouseUp(0, point);
    return s::Do(label, [perform = std::move(mouse.perform)](const s::ModalInfo& info) -> std::string {
        s::ModalInfo onDay = info;
        onDay.window = DayWindow();
        if (!onDay.window) return "the day window is not shown";
        return perform(onDay);
    });
}

// The host's own top-level lines for the parser; the labels are those of the appointments added
// so far.
s::Action HostStep(const std::string& action, ScriptLine& line, const uiscript::ContextPtr& common,
                   const StatePtr& context, const std::string& label, std::map<std::string, bool>& labels) {
    if (action == "open") return OpenStep(line, context, label);
    if (action == "close") return CloseStep(line, context, label);
    if (action == "help") return uiscript::ParseMenuStep(line, uiscript::MenuUse::Help, common, label);
    if (action == "date") return DateStep(line, context, label);
    if (action == "appointment") return AppointmentStep(line, context, label, labels);
    if (action == "drag") return DragStep(line, context, label, labels);
    if ((action == "press" || action == "move" || action == "release") && line.Take("day"))
        return DayMouseStep(action, line, label);
    return {};
}

}  // namespace

bool ParseHostScript(const std::string& text, const std::string& fileName, HostScript& script, std::string& error) {
    script = HostScript{};
    std::map<std::string, bool> labels;
    uiscript::ScriptDialect dialect;
    dialect.moduleWindows = true;
    dialect.steps = [&](const std::string& action, ScriptLine& line, const uiscript::ContextPtr& common,
                        const std::string& label) {
        return HostStep(action, line, common, script.state, label, labels);
    };
    return uiscript::ParseScript(text, fileName, dialect, script, error);
}

bool ReadHostScript(const std::string& path, HostScript& script, std::string& error) {
    std::string text;
    return uiscript::ReadScriptText(path, text, error) && ParseHostScript(text, path, script, error);
}

void QueueHostScript(const HostScript& script, OrganiserHost& host) {
    script.state->host = &host;
    uiscript::ScriptWindows windows;
    windows.frame = [&host] { return host.frame(); };
    windows.module = [&host] { return host.ActiveModuleWindow(); };
    windows.status = [&host] { return host.StatusText(); };
    uiscript::QueueScript(script, std::move(windows));
}

}  // namespace corvan
