// The mailboxes as other mail programs see them: Python's own mailbox and email modules read what
// Simple MAPI sent, and what they put into a mailbox is read back through Simple MAPI.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_contents.h"
#include "mail_fixture.h"
#include "outgoing_record.h"
#include "program_run.h"

namespace {

// Prints every message of the Maildir (argv[1]) as "<what> <hex of the bytes>" lines: the
// folder it lies in, the people of each address header ("-" when the header is absent), the
// subject, the text part and each attachment's file name and bytes.
constexpr char kReadScript[] = R"(import email, email.policy, mailbox, sys
box = mailbox.Maildir(sys.argv[1], factory=None, create=False)
def put(what, data):
    if isinstance(data, str): data = data.encode('utf-8')
    print(what, data.hex())
for key in sorted(box.keys()):
    put('folder', box.get_message(key).get_subdir())
    msg = email.message_from_bytes(box.get_bytes(key), policy=email.policy.default)
    for name in ('From', 'To', 'Cc', 'Bcc'):
        header = msg[name]
        put(name, '-' if header is None else ', '.join(a.display_name + ' <' + a.addr_spec + '>' for a in header.addresses))
    put('Subject', msg['Subject'])
    put('text', msg.get_body(('plain',)).get_payload(decode=True))
    for part in msg.iter_attachments():
        put('file', part.get_filename())
        put('data', part.get_payload(decode=True))
)";

// Adds one message to the Maildir (argv[1]) with mailbox.Maildir.add, as another program would.
constexpr char kAddScript[] = R"(import email.message, mailbox, sys
msg = email.message.EmailMessage()
msg['From'] = 'Outside Sender <sender@example.org>'
msg['To'] = 'Bob Baker <bob>'
msg['Subject'] = 'From outside'
msg['Date'] = 'Mon, 04 Jan 2027 10:30:00 +0000'
msg.set_content('Delivered by another program.\n')
msg.add_attachment(bytes([0, 1, 2, 255]) + b' data', maintype='application', subtype='octet-stream', filename='data.bin')
mailbox.Maildir(sys.argv[1], create=False).add(msg)
)";

std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

class MaildirReaders : public MailTest {
protected:
    void SetUp() override {
        MailTest::SetUp();
        mapi_ = LoadMapi();
        alice_ = LogOn(mapi_, kAlice);
    }

    // Runs the Python script (written to the scratch directory) on the user's Maildir.
    testsupport::ProgramRun RunPython(const char* name, const char* script, const char* mailbox) {
        const std::string path = scratch() / name;
        WriteFileBytes(path, script);
        const std::string base = scratch() / (std::string(name) + "." + mailbox);
        return testsupport::FinishProgram(
            testsupport::StartProgram("/usr/bin/env", {"python3", path, MailboxDir(mailbox)}, base), base);
    }

    // What the read script prints for one message.
    static std::string Listing(const std::vector<std::pair<std::string, std::string>>& lines) {
        std::string listing;
        for (const auto& [what, bytes] : lines) listing += what + " " + Hex(bytes) + "\n";
        return listing;
    }

    MapiEntryPoints mapi_;
    LHANDLE alice_ = 0;
};

TEST_F(MaildirReaders, PythonReadsWhatWasSentWithTheBccOnlyInItsOwnCopy) {
    const std::string attachment("\0\1 sheet\r\n\xff\xfe end", 16);
    WriteFileBytes(scratch() / "sheet.bin", attachment);
    const std::string note = "Dear all,\r\nthe figures are attached.\r\n";
    OutgoingRecord outgoing;
    outgoing.Subject("Quarterly figures").Note(note).To("bob").To("carol", "", MAPI_CC).To("bobby", "", MAPI_BCC)
        .Attach(scratch() / "sheet.bin", "Figures Q4.bin", 3);
    ASSERT_EQ(mapi_.SendMail(alice_, 0, outgoing.record(), 0, 0), SUCCESS_SUCCESS);

    const std::string people[] = {"Alice Archer <alice>", "Bob Baker <bob>", "Carol Cole <carol>"};
    for (const TestUser& user : {kBob, kCarol, kBobby}) {
        const bool bcc = std::string(user.mailbox) == "bobby";
        testsupport::ProgramRun run = RunPython("read.py", kReadScript, user.mailbox);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, Listing({{"folder", "new"},
                                    {"From", people[0]},
                                    {"To", people[1]},
                                    {"Cc", people[2]},
                                    {"Bcc", bcc ? "Bobby Brown <bobby>" : "-"},
                                    {"Subject", "Quarterly figures"},
                                    {"text", note},
                                    {"file", "Figures Q4.bin"},
                                    {"data", attachment}}))
            << user.mailbox;
    }
}

TEST_F(MaildirReaders, AMessagePythonAddsIsWalkedAndReadWhole) {
    testsupport::ProgramRun added = RunPython("add.py", kAddScript, "bob");
    ASSERT_EQ(added.exitCode, 0) << added.err;
    // And a file no mail program would write, which is passed over.
    WriteFileBytes(MailboxDir("bob") + "/new/1799999999.junk.host", std::string("\xff\xfe junk", 7));

    LHANDLE bob = LogOn(mapi_, kBob);
    char id[kMapiMessageIdSize] = {};
    ASSERT_EQ(mapi_.FindNext(bob, 0, nullptr, id, 0, 0, id), SUCCESS_SUCCESS);
    EXPECT_TRUE(mail::IsMessageId(id));
    lpMapiMessage message = nullptr;
    ASSERT_EQ(mapi_.ReadMail(bob, 0, id, 0, 0, &message), SUCCESS_SUCCESS);
    EXPECT_STREQ(message->lpszSubject, "From outside");
    EXPECT_STREQ(message->lpszNoteText, "Delivered by another program.\n");
    EXPECT_EQ(message->flFlags, 0u);  // read now
    ASSERT_NE(message->lpOriginator, nullptr);
    EXPECT_STREQ(message->lpOriginator->lpszName, "Outside Sender");
    EXPECT_STREQ(message->lpOriginator->lpszAddress, "sender@example.org");
    ASSERT_EQ(message->nRecipCount, 1u);
    EXPECT_STREQ(message->lpRecips[0].lpszAddress, "bob");
    ASSERT_EQ(message->nFileCount, 1u);
    EXPECT_STREQ(message->lpFiles[0].lpszFileName, "data.bin");
    EXPECT_EQ(FileBytes(message->lpFiles[0].lpszPathName), std::string("\0\1\2\xff data", 9));
    EXPECT_EQ(mapi_.FreeBuffer(message), SUCCESS_SUCCESS);
    EXPECT_EQ(mapi_.FindNext(bob, 0, nullptr, id, 0, 0, id), MAPI_E_NO_MESSAGES);

    // Reading marked it seen in Maildir's own way, which Python sees; the junk is left alone.
    EXPECT_TRUE(RunPython("read.py", kReadScript, "bob").out.starts_with("folder " + Hex("cur") + "\n"));
    EXPECT_TRUE(std::filesystem::exists(MailboxDir("bob") + "/new/1799999999.junk.host"));
    EXPECT_NE(FileBytes(tracePath()).value_or("").find("mailbox skipped " + MailboxDir("bob") + "/new/1799999999.junk.host"),
              std::string::npos);
}

}  // namespace
