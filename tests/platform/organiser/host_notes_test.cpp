// Host notes in the database's notes file, reached as the modules reach it (ACCESS ordinal 30),
// and their conversion to plain text.
#include <string>

#include "host/access.h"
#include "host_database_fixture.h"

namespace {

using host_test::HostDatabaseTest;

class HostNotes : public HostDatabaseTest {
protected:
    void SetUp() override {
        HostDatabaseTest::SetUp();
        notesFile = access_host_file_by_name(db, "memo fil", 0);
        ASSERT_NE(notesFile, 0);
    }

    LONG Store(const std::string& text) {
        HGLOBAL block = host_test::BlockWith(text.data(), text.size());
        LONG id = 0;
        const int stored = kvapi_store_note(db, block, 0, 0, static_cast<LONG>(text.size()), &id, notesFile, 0, 0);
        GlobalFree(block);
        return stored ? id : 0;
    }

    std::string Load(LONG id) {
        LONG length = -1;
        HGLOBAL block = kvapi_load_note(db, notesFile, id, &length);
        if (!block) return length == 0 ? "<none>" : "<none, length not 0>";
        std::string text = host_test::TextOf(block, length);
        GlobalFree(block);
        return text;
    }

    WORD notesFile = 0;
};

TEST_F(HostNotes, StoreLoadAndDeleteByTheFileFromAccess) {
    const LONG first = Store("Call Ann\r\nabout the room");
    const LONG second = Store("Second note");
    EXPECT_GE(first, 1);
    EXPECT_GT(second, first);
    EXPECT_EQ(Load(first), "Call Ann\r\nabout the room");
    EXPECT_TRUE(kvapi_delete_note(db, notesFile, first));
    EXPECT_FALSE(kvapi_delete_note(db, notesFile, first)) << "a second delete finds nothing and harms nothing";
    EXPECT_EQ(Load(first), "<none>");
    EXPECT_EQ(Load(second), "Second note");
    EXPECT_EQ(Load(0), "<none>");
}

TEST_F(HostNotes, NotesOutliveTheDatabaseBeingClosed) {
    const LONG id = Store("kept on disk");
    Reopen();
    notesFile = access_host_file_by_name(db, "memo fil", 0);
    EXPECT_EQ(Load(id), "kept on disk");
    EXPECT_GT(Store("next"), id);
}

TEST_F(HostNotes, TheNotesFileIsForgottenWhenTheDatabaseCloses) {
    const WORD stale = db;
    kvhost_close_database(db);
    db = 0;
    EXPECT_EQ(access_host_file_by_name(stale, "memo fil", 0), 0);
    LONG length = 3;
    EXPECT_FALSE(kvapi_load_note(stale, notesFile, 16, &length));
    EXPECT_EQ(length, 0);
}

TEST(NoteToPlainText, DropsMarkupBytesAndEndsWithOneNul) {
    struct ConversionCase {
        std::string note;
        std::string text;
    };
    const ConversionCase kCases[] = {
        {"plain", std::string("plain\0", 6)},
        {std::string("ends\0", 5), std::string("ends\0", 5)},
        {"\x01" "bold\x02 text\r\n\tnext", std::string("bold text\r\n\tnext\0", 17)},
        {std::string("in\0side", 7), std::string("inside\0", 7)},
        {"", std::string("\0", 1)},
    };
    for (const ConversionCase& c : kCases) {
        HGLOBAL block = c.note.empty() ? GlobalAlloc(GHND, 1) : host_test::BlockWith(c.note.data(), c.note.size());
        HGLOBAL original = block;
        LONG length = static_cast<LONG>(c.note.size());
        ASSERT_TRUE(kvapi_note_to_plain_text(&block, &length, 0));
        EXPECT_EQ(block, original) << "converted in place";
        EXPECT_EQ(host_test::TextOf(block, length), c.text);
        GlobalFree(block);
    }
}

TEST(NoteToPlainText, RefusesWhatIsNotABlockOfThatLength) {
    HGLOBAL block = host_test::BlockWith("abc", 3);
    LONG length = 10;
    EXPECT_FALSE(kvapi_note_to_plain_text(&block, &length, 0));
    EXPECT_EQ(length, 10);
    EXPECT_FALSE(kvapi_note_to_plain_text(nullptr, &length, 0));
    EXPECT_FALSE(kvapi_note_to_plain_text(&block, nullptr, 0));
    GlobalFree(block);
    length = 3;
    EXPECT_FALSE(kvapi_note_to_plain_text(&block, &length, 0));
}

}  // namespace
