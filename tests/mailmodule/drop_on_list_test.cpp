// Host records dropped on the mail window's list as the host drops them (its drag query and drop
// messages with a DRAGHEADER): each kind is mailed with its notes through the send dialog, a
// second drop replaces the first, nothing is mailed without a drop, and no block is left behind.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/access.h"
#include "host/kvapi.h"
#include "host/kvdrag.h"
#include "host/kvhost.h"
#include "mail/mapi_dialogs.h"
#include "mail_host.h"
#include "mail_window_probe.h"
#include "pump.h"
#include "win/global_memory.h"
#include "win/scripted_user.h"

namespace {

using mailtest::kAnn;
using mailtest::kBob;
using mailtest::MailHost;
using mailtest::MailWorld;
using testsupport::InChild;
namespace script = layer::script;
namespace dialogs = mail::dialogs;

constexpr int kComposeDialog = 104;
constexpr int kComposeSubject = 1012;
constexpr int kComposeText = 1019;
// The drop tests send this to the list directly only to show that it answers 0 when nothing was
// dropped; in the other cases the mail goes out while messages are pumped.
constexpr UINT kSendDropped = 1124;

// Each test opens Ann's window first, because that call sets the database that StoreNote and the
// final close use. Records are then handed to the list as global memory blocks, and Bob's mailbox
// and the count of live blocks show the outcome.
class DropOnList : public testing::Test {
protected:
    // Ann's module window over her host database.
    HWND OpenAnnsWindow(MailHost& host) {
        std::filesystem::create_directory(world.scratch() / "ann-db");
        db = kvhost_open_database((world.scratch() / "ann-db").c_str());
        // A handle of 0 means that the database did not open.
        EXPECT_NE(db, 0);
        // The database has to be in the host's parameters before Open and MakeWindow, so that the
        // module works on the one StoreNote writes to.
        host.Params()->database = static_cast<SHORT>(db);
        MailWorld::LogInAs(kAnn);
        host.Open();
        HWND window = host.MakeWindow();
        // Handles what was posted while the window was made, so that it cannot disturb the block
        // count a test takes next.
        testsupport::PumpMessages();
        return window;
    }
    // Returns the id that a record carries in noteId. The length is the text's own, without a
    // terminating zero: "Bring the slides" is stored as 16 bytes. The block is freed here, so a
    // stored note adds nothing of its own to the live block count.
    LONG StoreNote(const std::string& text) {
        const WORD notes = access_host_file_by_name(db, "memo fil", 0);
        HGLOBAL block = GlobalAlloc(GHND, static_cast<DWORD>(text.size()));
        std::memcpy(GlobalLock(block), text.data(), text.size());
        GlobalUnlock(block);
        LONG id = 0;
        EXPECT_TRUE(kvapi_store_note(db, block, 0, 0, static_cast<LONG>(text.size()), &id, notes, 0, 0));
        GlobalFree(block);
        return id;
    }
    // Copies the record byte for byte, so it fits plain structs only. The caller owns the block
    // and must free it before comparing block counts.
    template <class Record>
    static HGLOBAL BlockOf(const Record& record) {
        HGLOBAL block = GlobalAlloc(GHND, sizeof record);
        std::memcpy(GlobalLock(block), &record, sizeof record);
        GlobalUnlock(block);
        return block;
    }
    // The host's drag: the query, then the drop; the answers.
    static std::pair<LRESULT, LRESULT> Drag(HWND list, const char* format, HGLOBAL record) {
        // The header can live on the stack because SendMessage returns only after the list has
        // handled the message.
        DRAGHEADER header{};
        header.formatId = kvdrag_format_id(format);
        header.record = record;
        const LRESULT query = SendMessage(list, kvdrag_query_message(), 0, reinterpret_cast<LPARAM>(&header));
        // A list that refuses the query is never sent the drop, so a refusal comes back as {0, 0}.
        const LRESULT drop = query ? SendMessage(list, kvdrag_drop_message(), 0, reinterpret_cast<LPARAM>(&header)) : 0;
        return {query, drop};
    }
    // Bob picked in the address book, then the send dialog checked and sent.
    static void ExpectSend(const std::string& caption, const std::string& subject, const std::string& text) {
        // The expectations are queued in the order the dialogs open, and must be in place before
        // the messages are pumped.
        script::ExpectDialog(dialogs::kAddressBookDialog)
            .Then(script::SelectItemText(dialogs::kAddressList, "Bob Baker <bob>"))
            .Click(dialogs::kAddTo)
            .Click(IDOK);
        // The check runs after this function has returned, so the lambda captures by value and
        // holds its own copies of the three strings.
        script::ExpectDialog(kComposeDialog)
            .Inspect("the mail", [=](HWND d) {
                char buffer[512] = "";
                GetWindowText(d, buffer, sizeof buffer);
                EXPECT_EQ(std::string(buffer), caption);
                GetDlgItemText(d, kComposeSubject, buffer, sizeof buffer);
                EXPECT_EQ(std::string(buffer), subject);
                GetDlgItemText(d, kComposeText, buffer, sizeof buffer);
                EXPECT_EQ(std::string(buffer), text);
            })
            .Click(IDOK);
    }
    std::vector<mail::Message> BobsMail() {
        std::vector<mail::Message> messages;
        const mail::User bob{kBob.mailbox, kBob.displayName};
        for (const std::string& id : world.office().MessageIds(bob)) {
            mail::Message message;
            world.office().Read(bob, id, message);
            messages.push_back(message);
        }
        return messages;
    }
    // Gives the day number that records hold for a calendar date. The struct takes month, day,
    // year in that order: Day(2025, 3, 14) fills it as {0, 3, 14, 2025}.
    static LONG Day(SHORT year, BYTE month, BYTE day) {
        TAGDATESTRUCT date{0, month, day, year};
        return kvapi_date_to_day(&date);
    }

    MailWorld world;
    WORD db = 0;
};

TEST_F(DropOnList, EachKindOfRecordIsMailedWithItsNotesAndNoBlockIsLeft) {
    InChild([&] {
        MailHost host;
        HWND window = OpenAnnsWindow(host);
        HWND list = mailtest::ListOf(window);
        // Counted once the window stands, so blocks it holds while open are not taken for leaks.
        const std::size_t blocksBefore = layer::LiveGlobalBlocks();

        TAGAPPOINTSTRUCT appointment{};
        std::strcpy(appointment.description, "Review");
        appointment.date = Day(2025, 3, 14);
        // Times count in quarter hours: slot 40 is 40 * 15 = 600 minutes, or 10:00, and a length
        // of 4 is 1:00.
        appointment.startSlot = 40;
        appointment.length = 4;
        appointment.noteId = StoreNote("Bring the slides");
        // The task's noteId stays 0, meaning no note, so its expected text ends right after the
        // notes heading.
        TAGTASKSTRUCT task{};
        std::strcpy(task.description, "Write report");
        std::strcpy(task.priority, "A1");
        task.date = Day(2025, 3, 15);
        task.actualTime = 2;
        TAGMASTERTASKSTRUCT master{};
        std::strcpy(master.description, "Move office");
        master.originalDate = Day(2025, 1, 2);
        master.noteId = StoreNote("Boxes\r\nin the hall");

        // BlockOf allocates the three records here, after the count was taken; the loop below
        // frees each one.
        const struct {
            const char* format;
            HGLOBAL record;
            std::string caption, subject, text;
        } cases[] = {
            {KVDRAG_APPOINTMENT_FORMAT, BlockOf(appointment), "Corvan Mail Send Appointment", "Review",
             "Appointment Time: 10:00 03/14/2025\r\nTime needed: 1:00\r\n\r\nAppointment notes: \r\n"
             "Bring the slides\r\n"},
            {KVDRAG_TASK_FORMAT, BlockOf(task), "Corvan Mail Send Task", "Write report",
             "Task Date: 03/15/2025\r\nPriority: A1\r\nActual time for this task: 0:30\r\n\r\nTask notes: \r\n"},
            {KVDRAG_MASTER_TASK_FORMAT, BlockOf(master), "Corvan Mail Send Master Task", "Move office",
             "Master Task Original Date: 01/02/2025\r\n\r\nMaster Task notes: \r\nBoxes\r\nin the hall\r\n"},
        };
        for (const auto& c : cases) {
            EXPECT_EQ(Drag(list, c.format, c.record), std::make_pair(LRESULT{1}, LRESULT{1})) << c.format;
            ExpectSend(c.caption, c.subject, c.text);
            testsupport::PumpMessages();  // the drop is mailed after the host's drag returned
            GlobalFree(c.record);
        }
        const std::vector<mail::Message> mail = BobsMail();
        // Stops the body here if a mail is missing, before the indexing below could run past the
        // end.
        ASSERT_EQ(mail.size(), 3u);
        EXPECT_EQ(mail[0].subject, "Review");
        // The message file keeps the text without its last line break.
        auto stored = [](const std::string& text) { return text.substr(0, text.size() - 2); };
        // stored() cuts the final "\r\n", two characters, and leaves inner breaks alone: the
        // master task's note still reads "Boxes\r\nin the hall".
        EXPECT_EQ(mail[0].note, stored(cases[0].text));
        EXPECT_EQ(mail[2].note, stored(cases[2].text));
        EXPECT_EQ(layer::LiveGlobalBlocks(), blocksBefore);
        // The host closes first, since the module was given this database to work on.
        host.Close();
        kvhost_close_database(db);
    });
}

TEST_F(DropOnList, OtherFormatsAreRefusedAndNothingIsMailedWithoutADrop) {
    InChild([&] {
        MailHost host;
        HWND window = OpenAnnsWindow(host);
        HWND list = mailtest::ListOf(window);
        const std::size_t blocksBefore = layer::LiveGlobalBlocks();
        TAGAPPOINTSTRUCT appointment{};
        // The header carries a real record block, so the refusal can only come from the format id.
        HGLOBAL record = BlockOf(appointment);
        DRAGHEADER header{};
        header.formatId = 0xC3FF;
        header.record = record;
        EXPECT_EQ(SendMessage(list, kvdrag_query_message(), 0, reinterpret_cast<LPARAM>(&header)), 0);
        EXPECT_EQ(SendMessage(list, kvdrag_third_message(), 0, 0), 0);
        EXPECT_EQ(SendMessage(list, kvdrag_fourth_message(), 0, 0), 0);
        EXPECT_EQ(SendMessage(list, kSendDropped, 0, 0), 0);  // no drop pending: no dialog
        testsupport::PumpMessages();
        GlobalFree(record);
        EXPECT_EQ(layer::LiveGlobalBlocks(), blocksBefore);
        host.Close();
        kvhost_close_database(db);
    });
}

TEST_F(DropOnList, ASecondDropBeforeTheFirstIsMailedReplacesIt) {
    InChild([&] {
        MailHost host;
        HWND window = OpenAnnsWindow(host);
        HWND list = mailtest::ListOf(window);
        const std::size_t blocksBefore = layer::LiveGlobalBlocks();
        TAGAPPOINTSTRUCT first{};
        std::strcpy(first.description, "First");
        TAGAPPOINTSTRUCT second{};
        std::strcpy(second.description, "Second");
        second.noteId = StoreNote("Only this one");
        HGLOBAL one = BlockOf(first), two = BlockOf(second);
        // No messages are pumped between the two drags, so the first drop is still waiting when
        // the second arrives.
        Drag(list, KVDRAG_APPOINTMENT_FORMAT, one);
        Drag(list, KVDRAG_APPOINTMENT_FORMAT, two);
        // Cancelling the address book ends the send, so no compose dialog is scripted and Bob's
        // mailbox must stay empty.
        script::ExpectDialog(dialogs::kAddressBookDialog).Click(IDCANCEL);  // one send dialog only
        testsupport::PumpMessages();
        GlobalFree(one);
        GlobalFree(two);
        EXPECT_TRUE(BobsMail().empty());
        // Covers both the replaced drop and the cancelled one: neither may leave a block behind.
        EXPECT_EQ(layer::LiveGlobalBlocks(), blocksBefore);
        host.Close();
        kvhost_close_database(db);
    });
}

}  // namespace
