/*
 * Turns a drag line of a script into an action that performs the drag when it is run. Parsing
 * fills a DragRecord and throws ScriptError for a malformed line, while whatever depends on the
 * live host, such as windows, stored appointments and notes, is looked up inside the action. The
 * action finds the control, works out a screen point, builds the record and passes it to
 * DragRecordTo. Its result is an empty text after a successful drop and a reason otherwise.
 */
#include "host_drag_step.h"

#include <cstring>
#include <optional>

#include "host/access.h"
#include "host/kvapi.h"
#include "host/kvdrag.h"
#include "host/kvhost.h"
#include "host_drag.h"
#include "organiser_host.h"
#include "script_host_words.h"
#include "win/global_memory.h"
#include "win/windows.h"

namespace corvan {
namespace {

namespace s = layer::script;
using uiscript::ScriptError;
using uiscript::ScriptLine;

struct DragTarget {
    int control = 0;
    std::optional<POINT> at;  // in the control's client area; its centre when none
};

struct DragRecord {
    std::string kind;  // "appointment", "task", "mastertask"
    std::string label;
    std::string description;
    LONG day = 0;
    std::string priority;
    int actualQuarters = 0;
    std::string note;
    DragTarget target;
};

// Zeroing first and copying at most N - 1 bytes keeps a NUL at the end: a 12-character text in a
// field of 10 leaves 9 characters and the NUL.
template <std::size_t N>
void CopyField(char (&field)[N], const std::string& text) {
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// The field size counts the closing NUL, so a size of 41 would allow 40 characters. Refusing here
// keeps CopyField from cutting the text silently.
std::string ReadDescription(ScriptLine& line, std::size_t field) {
    std::string text = line.Text("the description");
    if (text.size() > field - 1)
        throw ScriptError("the description is longer than " + std::to_string(field - 1) + " characters");
    return text;
}

DragTarget ReadTarget(ScriptLine& line) {
    if (!line.Take("onto")) throw ScriptError("expected onto ID: the control the record is dropped on");
    DragTarget target;
    target.control = static_cast<int>(line.Number("the control id", 0, 65535));
    if (line.Take("at")) {
        const auto x = line.Number("x", 0, 32767);
        const auto y = line.Number("y", 0, 32767);
        target.at = POINT{static_cast<LONG>(x), static_cast<LONG>(y)};
    }
    line.End();
    return target;
}

DragRecord ParseDragRecord(ScriptLine& line, const std::map<std::string, bool>& labels) {
    DragRecord r;
    r.kind = line.Keyword("appointment, task or mastertask");
    // A quoted text is a description to search for when the step runs; a bare word is a label,
    // which must already be known while the script is parsed.
    if (r.kind == "appointment" && line.NextIsQuoted()) {
        r.description = line.Text("the appointment description");
    } else if (r.kind == "appointment") {
        r.label = line.Keyword("the appointment's label");
        if (!labels.count(r.label)) throw ScriptError("no appointment \"" + r.label + "\" was added before this line");
    } else if (r.kind == "task") {
        r.description = ReadDescription(line, sizeof(TAGTASKSTRUCT::description));
        r.day = ReadDay(line, "the task date");
        r.priority = line.Word("the priority").text;
        if (r.priority.size() > sizeof(TAGTASKSTRUCT::priority) - 1) throw ScriptError("the priority is too long");
        if (line.NextIsNumber()) {
            // The limits give 1 to 255 quarters, which fits the BYTE of actualTime: 90 minutes
            // becomes 6, 3825 becomes 255. Without a number the count stays 0.
            const auto minutes = line.Number("the actual time in minutes", 15, 255 * 15);
            if (minutes % 15 != 0) throw ScriptError("the actual time must be whole quarter hours");
            r.actualQuarters = static_cast<int>(minutes / 15);
        }
    } else if (r.kind == "mastertask") {
        r.description = ReadDescription(line, sizeof(TAGMASTERTASKSTRUCT::description));
        r.day = ReadDay(line, "the original date");
    } else {
        throw ScriptError("unknown record \"" + r.kind + "\": appointment, task or mastertask");
    }
    if (r.kind != "appointment" && line.Take("note")) r.note = line.Text("the note");
    r.target = ReadTarget(line);
    return r;
}

// The control with the id among the window's descendants, the window itself for 0.
HWND FindControl(HWND window, int id) {
    if (id == 0) return window;
    struct Search {
        int id;
        HWND found;
    } search{id, HWND()};
    // The enumeration reaches nested children too, and returning FALSE stops it at the first
    // match; without a match the result stays null.
    EnumChildWindows(
        window,
        [](HWND child, LPARAM lParam) -> BOOL {
            auto* s = reinterpret_cast<Search*>(lParam);
            if (GetDlgCtrlID(child) != s->id) return TRUE;
            s->found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A note of the user's notes file for the dragged record; 0 for none.
LONG StoreNote(WORD db, const std::string& text) {
    if (text.empty()) return 0;
    const WORD notes = access_host_file_by_name(db, "memo fil", 0);
    // The block holds exactly the text without a closing NUL, so its length is passed to
    // kvapi_store_note separately.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<DWORD>(text.size()));
    if (!block) return 0;
    std::memcpy(GlobalLock(block), text.data(), text.size());
    GlobalUnlock(block);
    LONG id = 0;
    // A note that cannot be stored does not stop the drag; the record then goes out with note id
    // 0.
    if (!kvapi_store_note(db, block, 0, 0, static_cast<LONG>(text.size()), &id, notes, 0, 0)) id = 0;
    GlobalFree(block);
    return id;
}

void DeleteNote(WORD db, LONG id) {
    if (id > 0) kvapi_delete_note(db, access_host_file_by_name(db, "memo fil", 0), id);
}

std::string Dragged(DragResult result) {
    return result == DragResult::dropped ? "" : std::string("the drop: ") + DragResultText(result);
}

}  // namespace

s::Action DragStep(ScriptLine& line, const std::shared_ptr<HostScriptState>& context, const std::string& label,
                   const std::map<std::string, bool>& labels) {
    const DragRecord r = ParseDragRecord(line, labels);
    // The action captures copies of the parsed record and of the shared pointer, so it can outlive
    // this call and does not depend on line or labels.
    return s::Do(label, [=](const s::ModalInfo&) -> std::string {
        OrganiserHost& host = *context->host;
        const HWND window = host.ActiveModuleWindow();
        if (!window) return "no module window is active";
        const HWND control = FindControl(window, r.target.control);
        if (!control) return "the module window has no control " + std::to_string(r.target.control);
        RECT client;
        GetClientRect(control, &client);
        // A client rectangle starts at 0,0, so half of right and bottom is the centre: 200 by 100
        // gives 100,50.
        POINT point = r.target.at.value_or(POINT{client.right / 2, client.bottom / 2});
        // The drag looks its target up with WindowFromPoint, which needs screen coordinates and
        // picks whatever window is at the point, so a child or overlapping window may get the drop
        // instead of this control.
        ClientToScreen(control, &point);
        const WORD db = host.database();
        if (r.kind == "appointment") {
            TAGAPPOINTSTRUCT record{};
            if (r.label.empty()) {
                if (!kvhost_find_appointment(db, kvhost_today(), r.description.c_str(), &record))
                    return "the day has no appointment \"" + r.description + "\"";
            } else {
                // A label known at parse time does not prove that the appointment was stored, so
                // both the lookup and the read are checked here.
                const auto stored = context->appointments.find(r.label);
                if (stored == context->appointments.end() || !kvapi_read_appointment(db, stored->second, &record))
                    return "the appointment \"" + r.label + "\" is not stored";
            }
            return Dragged(DragRecordTo(point, KVDRAG_APPOINTMENT_FORMAT, &record, sizeof record));
        }
        // The note is stored before the drop because the record carries only its id, which the
        // receiver needs to read the text.
        const LONG noteId = StoreNote(db, r.note);
        DragResult result;
        if (r.kind == "task") {
            TAGTASKSTRUCT task{};
            CopyField(task.description, r.description);
            CopyField(task.priority, r.priority);
            task.date = r.day;
            task.actualTime = static_cast<BYTE>(r.actualQuarters);
            task.noteId = noteId;
            result = DragRecordTo(point, KVDRAG_TASK_FORMAT, &task, sizeof task);
        } else {
            TAGMASTERTASKSTRUCT master{};
            CopyField(master.description, r.description);
            master.originalDate = r.day;
            master.noteId = noteId;
            result = DragRecordTo(point, KVDRAG_MASTER_TASK_FORMAT, &master, sizeof master);
        }
        // The module has read the note at the drop; the stand-in keeps no tasks, nor their notes.
        DeleteNote(db, noteId);
        return Dragged(result);
    });
}

}  // namespace corvan
