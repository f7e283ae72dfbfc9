// A second mail service for the sending and name tests: it resolves names from a list of its own,
// offers a fixed address book, and keeps a copy of every message submitted to it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fake_service.h"
#include "mailsvc/service_registry.h"

struct Submitted {
    std::string subject;
    std::string text;
    std::vector<std::pair<ULONG, std::string>> recipients;  // class and name, in record order
    std::vector<std::pair<ULONG, std::string>> files;       // position and file name
    // What the test wanted known at the moment of the submission.
    std::string noted;
};

class RecordingService : public FakeService {
public:
    RecordingService() { SetLoggedOn(true); }

    std::vector<std::string> names;          // display names it resolves (exact, any case)
    std::vector<Submitted> submitted;
    bool refuseSubmissions = false;
    int addressBookCalls = 0;
    int freedArrays = 0;
    // Called at each submission; its answer goes into Submitted::noted.
    std::function<std::string()> noteAtSubmission;

    BOOL ResolveName(LPCSTR name, HWND, DWORD, MapiRecipDesc** recipient) override {
        for (std::string& known : names) {
            if (lstrcmpi(known.c_str(), name) != 0) continue;
            *recipient = new MapiRecipDesc[1]{{0, MAPI_TO, known.data(), nullptr, 0, nullptr}};
            return TRUE;
        }
        return FALSE;
    }
    BOOL FreeRecipients(MapiRecipDesc* entries, DWORD) override {
        ++freedArrays;
        delete[] entries;
        return TRUE;
    }
    // The book: every known name, the first as To, the others as CC.
    BOOL ShowAddressBook(HWND, LPCSTR, DWORD, LPCSTR, DWORD* count, MapiRecipDesc** entries) override {
        ++addressBookCalls;
        if (!IsLoggedOn() || names.size() < 2) return FALSE;
        auto* chosen = new MapiRecipDesc[names.size()];
        for (std::size_t i = 0; i < names.size(); ++i) {
            chosen[i] = {0, i == 0 ? MAPI_TO : MAPI_CC, names[i].data(), nullptr, 0, nullptr};
        }
        *count = static_cast<DWORD>(names.size());
        *entries = chosen;
        return TRUE;
    }
    BOOL SubmitMessage(MapiMessage* message, DWORD) override {
        if (refuseSubmissions) return FALSE;
        Submitted copy{message->lpszSubject ? message->lpszSubject : "",
                       message->lpszNoteText ? message->lpszNoteText : "", {}, {}, ""};
        for (ULONG i = 0; i < message->nRecipCount; ++i) {
            copy.recipients.emplace_back(message->lpRecips[i].ulRecipClass, message->lpRecips[i].lpszName);
        }
        for (ULONG i = 0; i < message->nFileCount; ++i) {
            copy.files.emplace_back(message->lpFiles[i].nPosition, message->lpFiles[i].lpszFileName);
        }
        if (noteAtSubmission) copy.noted = noteAtSubmission();
        submitted.push_back(copy);
        return TRUE;
    }
};
