// A small mail service of the tests' own for id 1: a list of messages held in memory, logged on
// and off at will, counting the calls made to it.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "mailsvc/mail_service.h"
#include "mailsvc/service_registry.h"

class FakeService : public CMailService {
public:
    explicit FakeService(std::vector<std::string> subjects = {}, SHORT id = kVimServiceId)
        : CMailService(id), subjects_(std::move(subjects)) {}

    void SetLoggedOn(bool on) { m_bLoggedOn = on ? 1 : 0; }
    void SetSubjects(std::vector<std::string> subjects) { subjects_ = std::move(subjects); }
    int findCalls = 0;
    int queryCalls = 0;
    int disposeCalls = 0;

    BOOL LoadServiceLibrary() override { return TRUE; }
    void FreeServiceLibrary() override {}
    SHORT GetServiceName(LPSTR buffer, SHORT size) override {
        lstrcpyn(buffer, name_.c_str(), size);
        return static_cast<SHORT>(lstrlen(buffer));
    }
    BOOL Logon(HWND, LPSTR, LPSTR, DWORD) override {
        m_bLoggedOn = 1;
        return TRUE;
    }
    BOOL Logoff(HWND) override {
        if (!IsLoggedOn()) return FALSE;
        m_bLoggedOn = 0;
        return TRUE;
    }
    // The position holds the number of the message found, counting from 1.
    BOOL FindNextMessage(LPCSTR, DWORD, EmlEnumRef* ref) override {
        ++findCalls;
        if (!IsLoggedOn() || ref->position[0] >= subjects_.size()) return FALSE;
        ++ref->position[0];
        return TRUE;
    }
    MapiMessage* ReadMessage(EmlEnumRef* ref, DWORD) override {
        if (!IsLoggedOn() || ref->position[0] == 0 || ref->position[0] > subjects_.size()) return nullptr;
        auto* message = new MapiMessage{};
        message->lpszSubject = subjects_[ref->position[0] - 1].data();
        return message;
    }
    BOOL DeleteMessage(EmlEnumRef*) override { return FALSE; }
    BOOL DisposeMessage(MapiMessage* message) override {
        ++disposeCalls;
        delete message;
        return TRUE;
    }
    BOOL QueryNewMessages() override {
        ++queryCalls;
        return IsLoggedOn() && !subjects_.empty();
    }
    SHORT GetNumUnread() override { return IsLoggedOn() ? static_cast<SHORT>(subjects_.size()) : 0; }
    BOOL ResolveName(LPCSTR, HWND, DWORD, MapiRecipDesc**) override { return FALSE; }
    BOOL FreeRecipients(MapiRecipDesc*, DWORD) override { return FALSE; }
    BOOL ShowAddressBook(HWND, LPCSTR, DWORD, LPCSTR, DWORD*, MapiRecipDesc**) override { return FALSE; }
    BOOL SubmitMessage(MapiMessage*, DWORD) override { return FALSE; }
    BOOL SaveMessage(MapiMessage*, DWORD, EmlEnumRef*) override { return FALSE; }

private:
    std::vector<std::string> subjects_;
    std::string name_ = "Fake Mail";
};
