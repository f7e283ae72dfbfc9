// For the request and Notes dialog tests: a temporary site whose notes file holds a request's
// notes and invitee list, texts of dialog controls, global blocks of text, and help calls.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "groupsched/data/appointments/appointment_files.h"
#include "groupsched/data/teamcal_ids.h"
#include "groupsched/data/records/wg_request.h"
#include "host/kvapi.h"
#include "script_checks.h"
#include "site_directory.h"
#include "win/recorder.h"
#include "win/scripted_user.h"
#include "win/windows.h"
#include "window_texts.h"

namespace testsupport {

namespace script = layer::script;

inline std::string ClassOf(HWND dialog, int id) {
    char name[64] = {};
    GetClassName(GetDlgItem(dialog, id), name, sizeof name);
    return name;
}

inline HGLOBAL BlockWith(const std::string& text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(text.size() + 1));
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    return block;
}

inline std::string TextOfBlock(HGLOBAL block) {
    const auto* bytes = static_cast<const char*>(GlobalLock(block));
    std::string text(bytes, strnlen(bytes, GlobalSize(block)));
    GlobalUnlock(block);
    return text;
}

inline bool IsLiveBlock(HGLOBAL block) { return GlobalFlags(block) != GMEM_INVALID_HANDLE; }

struct HelpCall {
    std::string file;
    DWORD command;
    LONG_PTR context;
    friend bool operator==(const HelpCall&, const HelpCall&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const HelpCall& h) {
    return out << "{" << h.file << " " << h.command << " " << h.context << "}";
}

inline std::vector<HelpCall> HelpCalls() {
    std::vector<HelpCall> calls;
    for (const layer::RecordedEvent& e : layer::RecordedOf("help")) calls.push_back({e.caption, e.flags, e.value});
    return calls;
}

class RequestSite : public testing::Test {
protected:
    void SetUp() override { site_.MakeSite(); }

    // Stores the text (with its NUL) in the site notes file; its memo id.
    LONG WriteMemo(const std::string& text) {
        std::unique_ptr<CLockingMemoFile> memo(OpenMemoFileForWorkgroup(0));
        EXPECT_TRUE(memo);
        if (!memo) return kNoSiteNote;
        HGLOBAL block = BlockWith(text);
        LONG id = kvapi_write_memo(0, memo->MemoHandle1(), memo->MemoHandle2(), block,
                                   static_cast<LONG>(text.size() + 1));
        GlobalFree(block);
        return id;
    }

    // "Budget review" on 1 March 2000 at 9:30 am for an hour and a half, made by Ann for Bob.
    static WGREQUEST Request(LONG notesId, LONG inviteeListId, SHORT attendance) {
        WGAPPOINTMENT appointment;
        std::strcpy(appointment.member, "Bob");
        std::strcpy(appointment.description, "Budget review");
        appointment.date = 730546;
        appointment.startSlot = 38;
        appointment.length = 6;
        appointment.noteId = notesId;
        return WGREQUEST(&appointment, "Ann", "ann@site", kAccessReadOnly, attendance, kActionNew, kStatusNew,
                         inviteeListId);
    }

    SiteDirectory site_;
};

}  // namespace testsupport
