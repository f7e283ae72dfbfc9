// The VIM library loaded by name and bound as the mail services bind it, over the test's own post
// office (MailTest's), with helpers for the calls the tests make again and again.
#pragma once

#include <string>
#include <vector>

#include "host/vim.h"
#include "mail_fixture.h"

// Pointers to the library's functions, found by name at run time. Each field is null until LoadVim
// binds it, so a new function needs both a field here and a Bind line there; with the field alone,
// a test would call through null.
struct VimEntryPoints {
    LPVIMOPENSESSION OpenSession = nullptr;
    LPVIMCLOSESESSION CloseSession = nullptr;
    LPVIMGETDEFAULTSESSIONINFO GetDefaultSessionInfo = nullptr;
    LPVIMOPENMESSAGECONTAINER OpenMessageContainer = nullptr;
    LPVIMCLOSEMESSAGECONTAINER CloseMessageContainer = nullptr;
    LPVIMENUMERATEMESSAGES EnumerateMessages = nullptr;
    LPVIMOPENMESSAGE OpenMessage = nullptr;
    LPVIMENUMERATEMESSAGEITEMS EnumerateMessageItems = nullptr;
    LPVIMGETMESSAGEHEADER GetMessageHeader = nullptr;
    LPVIMMARKMESSAGEASREAD MarkMessageAsRead = nullptr;
    LPVIMQUERYUNREADMAILCOUNT QueryUnreadMailCount = nullptr;
    LPVIMQUERYNEWMESSAGES QueryNewMessages = nullptr;
    LPVIMREMOVEMESSAGE RemoveMessage = nullptr;
    LPVIMOPENADDRESSBOOK OpenAddressBook = nullptr;
    LPVIMCLOSEADDRESSBOOK CloseAddressBook = nullptr;
    LPVIMMATCHADDRESSBOOK MatchAddressBook = nullptr;
    LPVIMGETABENTRYATTRIBUTES GetABEntryAttributes = nullptr;
    LPVIMENUMERATEADDRESSBOOKENTRIES EnumerateAddressBookEntries = nullptr;
    LPVIMCREATEMESSAGE CreateMessage = nullptr;
    LPVIMCLOSEMESSAGE CloseMessage = nullptr;
    LPVIMSETMESSAGEHEADER SetMessageHeader = nullptr;
    LPVIMSETMESSAGEITEM SetMessageItem = nullptr;
    LPVIMSETMESSAGERECIPIENT SetMessageRecipient = nullptr;
    LPVIMSENDMESSAGE SendMessage = nullptr;
    LPVIMGETMESSAGEITEM GetMessageItem = nullptr;
    LPVIMENUMERATEMESSAGERECIPIENTS EnumerateMessageRecipients = nullptr;
};

// Base of the VIM tests. Each test gets a freshly bound table through vim(), and the helpers below
// report failures as they happen but carry on, so a test that depends on a handle finds out at its
// next call.
class VimTest : public MailTest {
protected:
    void SetUp() override {
        // The base goes first because officeDir(), used on the next line, belongs to it.
        MailTest::SetUp();
        // Set before the library is loaded. The final 1 replaces a value inherited from the shell,
        // so the default post office is the test's own.
        setenv("CORVAN_VIM_POSTOFFICE", officeDir().c_str(), 1);
        vim_ = LoadVim();
    }
    void TearDown() override {
        // The environment outlives a test within the process. Both variables are cleared whatever
        // the test did with them; clearing one that is not set does no harm.
        unsetenv("CORVAN_VIM_POSTOFFICE");
        unsetenv("CORVAN_VIM_USER");
        // This class's part is undone before the base's, the reverse of SetUp.
        layer::Reset();
        MailTest::TearDown();
    }

    const VimEntryPoints& vim() const { return vim_; }

    // Static, and returning a table of its own, so that a child process can load the library for
    // itself without using the fixture's table.
    static VimEntryPoints LoadVim() {
        // On Linux this link leads to the running program, so the library is found whatever the
        // working directory is.
        std::string program = std::filesystem::canonical("/proc/self/exe").string();
        // A program at /build/bin/tests gives /build/lib. canonical throws when the path does not
        // exist, so a missing directory stops the set-up here. The directory has to be set before
        // LoadLibrary, which is given a bare file name.
        layer::SetLibraryDirectory(
            std::filesystem::canonical(std::filesystem::path(program).parent_path() / "../lib").string());
        HINSTANCE library = LoadLibrary("VIM.DLL");
        // LoadLibrary reports failure through small values, so only a result above HINSTANCE_ERROR
        // is a handle. The check does not stop the function; the bindings below still run and
        // report what they miss.
        EXPECT_LT(HINSTANCE_ERROR, library) << "VIM.DLL did not load";
        VimEntryPoints v;
        // Each string must be the exported name exactly; the field beside it supplies the type
        // that Bind casts to.
        Bind(library, "VIMOpenSession", v.OpenSession);
        Bind(library, "VIMCloseSession", v.CloseSession);
        Bind(library, "VIMGetDefaultSessionInfo", v.GetDefaultSessionInfo);
        Bind(library, "VIMOpenMessageContainer", v.OpenMessageContainer);
        Bind(library, "VIMCloseMessageContainer", v.CloseMessageContainer);
        Bind(library, "VIMEnumerateMessages", v.EnumerateMessages);
        Bind(library, "VIMOpenMessage", v.OpenMessage);
        Bind(library, "VIMEnumerateMessageItems", v.EnumerateMessageItems);
        Bind(library, "VIMGetMessageHeader", v.GetMessageHeader);
        Bind(library, "VIMMarkMessageAsRead", v.MarkMessageAsRead);
        Bind(library, "VIMQueryUnreadMailCount", v.QueryUnreadMailCount);
        Bind(library, "VIMQueryNewMessages", v.QueryNewMessages);
        Bind(library, "VIMRemoveMessage", v.RemoveMessage);
        Bind(library, "VIMOpenAddressBook", v.OpenAddressBook);
        Bind(library, "VIMCloseAddressBook", v.CloseAddressBook);
        Bind(library, "VIMMatchAddressBook", v.MatchAddressBook);
        Bind(library, "VIMGetABEntryAttributes", v.GetABEntryAttributes);
        Bind(library, "VIMEnumerateAddressBookEntries", v.EnumerateAddressBookEntries);
        Bind(library, "VIMCreateMessage", v.CreateMessage);
        Bind(library, "VIMCloseMessage", v.CloseMessage);
        Bind(library, "VIMSetMessageHeader", v.SetMessageHeader);
        Bind(library, "VIMSetMessageItem", v.SetMessageItem);
        Bind(library, "VIMSetMessageRecipient", v.SetMessageRecipient);
        Bind(library, "VIMSendMessage", v.SendMessage);
        Bind(library, "VIMGetMessageItem", v.GetMessageItem);
        Bind(library, "VIMEnumerateMessageRecipients", v.EnumerateMessageRecipients);
        return v;
    }

    // A session of the user, or 0 (with a test failure).
    VIMSESSION LogOn(const TestUser& user) const {
        VIMSESSION session = 0;
        // EXPECT and not ASSERT, here and in the other helpers that return a value: ASSERT returns
        // without one and compiles only in a void function.
        EXPECT_EQ(vim_.OpenSession(officeDir().c_str(), user.mailbox, user.password, VIM_VERSION, VIM_CHARSET, &session),
                  VIM_SUCCESS)
            << "log-on of " << user.mailbox;
        return session;
    }
    // Opens the container without naming one. The handle ends with its session, so tests often
    // leave it to CloseSession.
    VIMCONTAINER Container(VIMSESSION session) const {
        VIMCONTAINER container = 0;
        EXPECT_EQ(vim_.OpenMessageContainer(session, nullptr, &container), VIM_SUCCESS);
        return container;
    }

    static VimAddress Named(const std::string& name, ULONG entityType = VIM_ENTITY_NAME) {
        VimAddress address{};
        address.entityType = entityType;
        address.nameFormat = VIM_FORMAT_NATIVE;
        address.addressFormat = VIM_FORMAT_NATIVE;
        // copy writes no terminator. Stopping one short of the end keeps the last zero from the
        // initialisation above, so a name that is too long is cut but still ends properly.
        name.copy(address.name, sizeof address.name - 1);
        return address;
    }
    // Creates a message with the subject, the note and the recipients (class and name).
    VIMMESSAGE Compose(VIMSESSION session, const std::string& subject, const std::string& note,
                       const std::vector<std::pair<ULONG, std::string>>& recipients) const {
        // The message is returned unsent. The caller either sends it, which closes the handle on
        // success, or closes it.
        VIMMESSAGE message = 0;
        EXPECT_EQ(vim_.CreateMessage(session, VIM_MAIL, &message), VIM_SUCCESS);
        EXPECT_EQ(vim_.SetMessageHeader(message, VIM_ATTR_SUBJECT, static_cast<ULONG>(subject.size()), subject.data()),
                  VIM_SUCCESS);
        // The same buffer type also receives data in GetMessageItem, so its pointer is not const
        // and the cast is needed to pass a const text. The length travels with it, with no
        // terminator counted.
        VimBuffer text{static_cast<ULONG>(note.size()), const_cast<char*>(note.data()), nullptr};
        EXPECT_EQ(vim_.SetMessageItem(message, VIM_NOTE, VIM_TEXT, VIM_FORMAT_NATIVE, "Note", &text), VIM_SUCCESS);
        for (const auto& [recipientClass, name] : recipients) {
            VimAddress address = Named(name);
            EXPECT_EQ(vim_.SetMessageRecipient(message, recipientClass, &address), VIM_SUCCESS) << name;
        }
        return message;
    }
    // The references of the container's VIM_MAIL messages, walked one at a time.
    std::vector<std::uint64_t> Walk(VIMCONTAINER container) const {
        std::vector<std::uint64_t> found;
        VimKey position{};
        BOOL more = 1;
        while (more) {
            VimKey reference{};
            VimAttribute attribute{VIM_ATTR_REFERENCE, sizeof reference, &reference};
            // Set again on each pass, because the call overwrites it with the number found.
            WORD count = 1;
            // An empty container answers with success and a count of 0, so the count has to be
            // checked as well; otherwise a blank reference would be added.
            if (vim_.EnumerateMessages(container, &position, 1, 1, &attribute, &count, VIM_ATTR_TYPE, VIM_MAIL, 0,
                                       &more) != VIM_SUCCESS ||
                count != 1) {
                break;
            }
            found.push_back(Number(reference));
        }
        return found;
    }
    static std::uint64_t Number(const VimKey& key) {
        std::uint64_t number = 0;
        // The lowest byte comes first in the key, so reading starts at byte 7 and each step shifts
        // the earlier ones up. Bytes 1, 2 and then zeros give 2 * 256 + 1 = 513.
        for (int i = 7; i >= 0; --i) number = (number << 8) | key.bytes[i];
        return number;
    }
    // The reverse of Number: 513 becomes the bytes 1, 2 and then zeros. Tests use it to turn a
    // number kept from Walk back into a position or reference.
    static VimKey Key(std::uint64_t number) {
        VimKey key{};
        for (BYTE& byte : key.bytes) {
            byte = static_cast<BYTE>(number & 0xFF);
            number >>= 8;
        }
        return key;
    }

private:
    template <class Proc>
    static void Bind(HINSTANCE library, const char* name, Proc& proc) {
        // Proc is deduced from the field, and the cast accepts any signature. The compiler cannot
        // notice a field whose type differs from the exported function.
        proc = reinterpret_cast<Proc>(GetProcAddress(library, name));
        // A missing function is reported by name and its field stays null; the remaining names are
        // still tried.
        EXPECT_NE(proc, nullptr) << name;
    }

    // Filled once in SetUp and handed out as const, so tests cannot rebind it.
    VimEntryPoints vim_;
};
