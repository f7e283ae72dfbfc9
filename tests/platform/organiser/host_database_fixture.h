// A host database in a fresh directory for each test.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine_test_files.h"
#include "host/kvapi.h"
#include "host/kvhost.h"
#include "win/global_memory.h"

namespace host_test {

class HostDatabaseTest : public testing::Test {
protected:
    void SetUp() override {
        db = kvhost_open_database(directory.path().c_str());
        ASSERT_NE(db, 0);
    }
    void TearDown() override { kvhost_close_database(db); }

    void Reopen() {
        kvhost_close_database(db);
        db = kvhost_open_database(directory.path().c_str());
        ASSERT_NE(db, 0);
    }

    // A new record from the host, described.
    TAGAPPOINTSTRUCT Appointment(LONG day, WORD slot, BYTE length, const char* description = "Review") const {
        TAGAPPOINTSTRUCT record;
        kvapi_new_appointment(db, day, slot, &record);
        record.length = length;
        std::strncpy(record.description, description, sizeof record.description - 1);
        return record;
    }

    engine_test::ScratchDirectory directory;
    WORD db = 0;
};

// A movable block holding the bytes (one zero byte for none); the caller frees it.
inline HGLOBAL BlockWith(const void* bytes, std::size_t size) {
    HGLOBAL block = GlobalAlloc(GHND, static_cast<DWORD>(size == 0 ? 1 : size));
    void* memory = GlobalLock(block);
    if (size > 0) std::memcpy(memory, bytes, size);
    GlobalUnlock(block);
    return block;
}

// The block's first size bytes as text.
inline std::string TextOf(HGLOBAL block, LONG size) {
    if (size == 0) return {};
    std::string text(static_cast<const char*>(GlobalLock(block)), static_cast<std::size_t>(size));
    GlobalUnlock(block);
    return text;
}

}  // namespace host_test
