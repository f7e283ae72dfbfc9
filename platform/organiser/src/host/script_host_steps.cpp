// Top-level script lines that act on the host: opening and closing module windows, menu
// commands, the host's date, the user's appointments, and the clock.
#include <cstring>

#include "host/kvapi.h"
#include "host/kvhost.h"
#include "host_menus.h"
#include "organiser_host.h"
#include "script_actions.h"
#include "win/windows.h"

namespace corvan {
namespace {

namespace s = layer::script;

s::Action OpenStep(ScriptLine& line, const ContextPtr& context, const std::string& label) {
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

s::Action CloseStep(ScriptLine& line, const ContextPtr& context, const std::string& label) {
    line.End();
    return s::Do(label, [=](const s::ModalInfo&) -> std::string {
        HWND active = context->host->ActiveModuleWindow();
        if (!active) return "no module window is active";
        SendMessage(active, WM_CLOSE, 0, 0);
        return "";
    });
}

// "menu" chooses the command; "help" presses F1 over it.
s::Action MenuStep(ScriptLine& line, const ContextPtr& context, const std::string& label, bool help) {
    const bool byText = line.NextIsQuoted();
    const std::string path = byText ? line.Text("the menu path") : "";
    const UINT id = byText ? 0 : static_cast<UINT>(line.Number("the menu command id", 1, 65535));
    line.End();
    return s::Do(label, [=](const s::ModalInfo& info) -> std::string {
        OrganiserHost& host = *context->host;
        UINT command = byText ? FindMenuCommand(GetMenu(host.frame()), path) : id;
        if (command == 0) return "the menu bar has no command \"" + path + "\"";
        s::ModalInfo onFrame = info;
        onFrame.window = host.frame();
        return (help ? s::MenuItemHelp(command) : s::PickMenuItem(command)).perform(onFrame);
    });
}

s::Action DateStep(ScriptLine& line, const ContextPtr& context, const std::string& label) {
    const LONG day = line.Day("the date");
    line.End();
    return s::Do(label, [=](const s::ModalInfo&) -> std::string {
        context->host->SetCurrentDate(day);
        return "";
    });
}

s::Action AdvanceStep(ScriptLine& line, const std::string& label) {
    const auto ms = static_cast<std::uint32_t>(line.Number("the milliseconds", 0, 86400000));
    line.End();
    return s::Do(label, [=](const s::ModalInfo&) -> std::string {
        if (!layer::IsVirtualClock()) return "advance needs the virtual clock";
        layer::AdvanceClock(ms);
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
    f.day = line.Day("the appointment date");
    f.slot = line.Slot("the start time");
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

s::Action AppointmentStep(ScriptLine& line, const ContextPtr& context, const std::string& label,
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

}  // namespace

s::Action ParseHostStep(const std::string& action, ScriptLine& line, const ContextPtr& context, const std::string& label,
                        std::map<std::string, bool>& labels) {
    if (action == "open") return OpenStep(line, context, label);
    if (action == "close") return CloseStep(line, context, label);
    if (action == "menu" || action == "help") return MenuStep(line, context, label, action == "help");
    if (action == "date") return DateStep(line, context, label);
    if (action == "advance") return AdvanceStep(line, label);
    if (action == "appointment") return AppointmentStep(line, context, label, labels);
    return {};
}

}  // namespace corvan
