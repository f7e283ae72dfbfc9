// A message record as a sender builds one, with the storage its pointers need.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "host/mapi.h"

class OutgoingRecord {
public:
    OutgoingRecord& Subject(const std::string& text) { record_.lpszSubject = Keep(text); return *this; }
    OutgoingRecord& Note(const std::string& text) { record_.lpszNoteText = Keep(text); return *this; }
    OutgoingRecord& Class(const std::string& text) { record_.lpszMessageType = Keep(text); return *this; }
    OutgoingRecord& Flags(FLAGS flags) { record_.flFlags = flags; return *this; }
    // A recipient by address (name may be empty), or by name alone when address is null.
    OutgoingRecord& To(const char* address, const std::string& name = "", ULONG recipientClass = MAPI_TO) {
        recipients_.push_back({0, recipientClass, Keep(name), address ? Keep(address) : nullptr, 0, nullptr});
        return *this;
    }
    OutgoingRecord& Attach(const std::string& path, const char* shownName, ULONG position) {
        files_.push_back({0, 0, position, Keep(path), shownName ? Keep(shownName) : nullptr, nullptr});
        return *this;
    }
    // What a caller claims as the originator; the library must not take it.
    OutgoingRecord& ClaimOriginator(const char* name, const char* address) {
        originator_ = {0, MAPI_ORIG, Keep(name), Keep(address), 0, nullptr};
        record_.lpOriginator = &originator_;
        return *this;
    }

    MapiMessage* record() {
        record_.nRecipCount = static_cast<ULONG>(recipients_.size());
        record_.lpRecips = recipients_.empty() ? nullptr : recipients_.data();
        record_.nFileCount = static_cast<ULONG>(files_.size());
        record_.lpFiles = files_.empty() ? nullptr : files_.data();
        return &record_;
    }

private:
    LPSTR Keep(const std::string& text) { return texts_.emplace_back(text).data(); }

    MapiMessage record_{};
    MapiRecipDesc originator_{};
    std::vector<MapiRecipDesc> recipients_;
    std::vector<MapiFileDesc> files_;
    std::deque<std::string> texts_;
};
