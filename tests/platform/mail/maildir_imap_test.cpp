// A user's mailbox served by an IMAP server, Debian's dovecot-imapd, with a throw-away set-up of
// the test's own: Python's imaplib reads the message Simple MAPI sent, unread flag included.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "file_contents.h"
#include "mail_fixture.h"
#include "outgoing_record.h"
#include "program_run.h"

namespace {

constexpr char kImapServer[] = "/usr/lib/dovecot/imap";

// Talks IMAP to the server started in pre-authenticated mode over a pipe (argv[1]: its set-up,
// argv[2]: the user it serves as), no network port used. Prints "<what> <value>" lines: the
// number of messages, the first one's flags other than \Recent, its sender, subject and text.
constexpr char kImapScript[] = R"(import email, email.policy, imaplib, shlex, sys
imap = imaplib.IMAP4_stream('env USER=%s HOME=/ %s -c %s' % (shlex.quote(sys.argv[2]), shlex.quote(sys.argv[3]), shlex.quote(sys.argv[1])))
typ, count = imap.select('INBOX')
print('messages', count[0].decode())
typ, data = imap.fetch('1', '(FLAGS BODY.PEEK[])')
flags = [f.decode() for f in imaplib.ParseFlags(data[0][0]) if f != b'\\Recent']
msg = email.message_from_bytes(data[0][1], policy=email.policy.default)
print('flags', ' '.join(flags) or '-')
print('from', msg['From'])
print('subject', msg['Subject'])
print('text', msg.get_body(('plain',)).get_content().strip())
typ, unseen = imap.search(None, 'UNSEEN')
print('unseen', unseen[0].decode())
imap.logout()
)";

// Gives every file under the directory to the owner.
void ChangeOwner(const std::filesystem::path& dir, uid_t uid, gid_t gid) {
    ASSERT_EQ(lchown(dir.c_str(), uid, gid), 0) << dir;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        ASSERT_EQ(lchown(entry.path().c_str(), uid, gid), 0) << entry.path();
    }
}

class MaildirImap : public MailTest {};

TEST_F(MaildirImap, DovecotServesTheMailboxAndImaplibReadsTheUnreadMessage) {
    if (!std::filesystem::exists(kImapServer)) {
        GTEST_SKIP() << "dovecot-imapd is not installed (no " << kImapServer << "), so no IMAP server to serve the mailbox";
    }
    MapiEntryPoints mapi = LoadMapi();
    LHANDLE alice = LogOn(mapi, kAlice);
    OutgoingRecord outgoing;
    outgoing.Subject("Over IMAP").Note("Read by an IMAP client.\r\n").To("bob");
    ASSERT_EQ(mapi.SendMail(alice, 0, outgoing.record(), 0, 0), SUCCESS_SUCCESS);

    // The server refuses mail access as root: run as root, the test has the server shut itself
    // into the mailboxes directory and serve as "nobody", who is given bob's Maildir meanwhile.
    const std::filesystem::path mailboxes = officeDir() + "/mailboxes";
    const bool root = geteuid() == 0;
    const passwd* nobody = getpwnam("nobody");
    if (root && nobody == nullptr) GTEST_SKIP() << "no user \"nobody\" for the IMAP server to serve as";
    const std::string user = root ? "nobody" : getpwuid(geteuid())->pw_name;
    std::string setup = "base_dir = " + (scratch() / "dovecot") + "\nlog_path = /dev/stderr\n";
    if (root) {
        setup += "mail_chroot = " + mailboxes.string() + "\nmail_location = maildir:/bob\n" +
                 "mail_uid = " + std::to_string(nobody->pw_uid) + "\nmail_gid = " + std::to_string(nobody->pw_gid) + "\n";
    } else {
        setup += "mail_location = maildir:" + MailboxDir("bob") + "\n";
    }
    WriteFileBytes(scratch() / "dovecot.conf", setup);
    WriteFileBytes(scratch() / "imap.py", kImapScript);
    const auto modes = std::filesystem::status(mailboxes).permissions();
    if (root) {
        std::filesystem::permissions(mailboxes, std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
        ChangeOwner(MailboxDir("bob"), nobody->pw_uid, nobody->pw_gid);
    }
    const std::string base = scratch() / "imap";
    testsupport::ProgramRun run = testsupport::FinishProgram(
        testsupport::StartProgram("/usr/bin/env", {"python3", scratch() / "imap.py", scratch() / "dovecot.conf", user, kImapServer}, base),
        base);
    if (root) {
        ChangeOwner(MailboxDir("bob"), 0, 0);
        std::filesystem::permissions(mailboxes, modes);
    }

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "messages 1\n"
              "flags -\n"
              "from Alice Archer <alice>\n"
              "subject Over IMAP\n"
              "text Read by an IMAP client.\n"
              "unseen 1\n")
        << run.err;

    // The server only looked: bob's own walk still finds it unread and reads it whole.
    LHANDLE bob = LogOn(mapi, kBob);
    char id[kMapiMessageIdSize] = {};
    ASSERT_EQ(mapi.FindNext(bob, 0, nullptr, id, MAPI_UNREAD_ONLY, 0, id), SUCCESS_SUCCESS);
    lpMapiMessage message = nullptr;
    ASSERT_EQ(mapi.ReadMail(bob, 0, id, 0, 0, &message), SUCCESS_SUCCESS);
    EXPECT_STREQ(message->lpszSubject, "Over IMAP");
    EXPECT_EQ(mapi.FreeBuffer(message), SUCCESS_SUCCESS);
}

}  // namespace
