// VIM's address books: the directory, the public list and each user's private list, walked with
// the count and more flag, and matched one entry per call.
#include <gtest/gtest.h>

#include "file_contents.h"
#include "mail/address_lists.h"
#include "vim_fixture.h"

namespace {

using VimAddressBook = VimTest;

// Storage for one entry of a page. The attribute descriptors in Listing point straight into these
// fields, so an Entry has to stay at its address until the enumeration call has returned.
struct Entry {
    char name[1024] = {};
    VimAddressValue address{};
    ULONG type = 0;
};

// The entries of the book, walked `perCall` at a time; "name <address>" each.
std::vector<std::string> Listing(const VimEntryPoints& vim, VIMSESSION session, const char* book, WORD perCall) {
    VIMADDRESSBOOK handle = 0;
    // A failed open becomes a one-element list, so the caller's comparison fails with a readable
    // text and cannot mistake the failure for an empty book.
    if (vim.OpenAddressBook(session, book, &handle) != VIM_SUCCESS) return {"(not opened)"};
    std::vector<std::string> listed;
    // The position is declared outside the loop because it carries the walk from one call to the
    // next.
    VimKey position{};
    // Starts set so that the first call is made; after that the library decides.
    BOOL more = 1;
    while (more) {
        // The page is created at full size before any address in it is taken, since growing the
        // vector later would leave the descriptors pointing at freed memory.
        std::vector<Entry> entries(perCall);
        std::vector<VimAttribute> attributes;
        for (Entry& e : entries) {
            // Three descriptors per entry, in this order, so entry i owns attributes 3*i to 3*i+2.
            // The 3 in the call below must match: a page of 2 entries takes 6 descriptors.
            attributes.push_back({VIM_ATTR_NAME, sizeof e.name, e.name});
            attributes.push_back({VIM_ATTR_ADDRESS, sizeof e.address, &e.address});
            attributes.push_back({VIM_ATTR_TYPE, sizeof e.type, &e.type});
        }
        // In and out: the room in the page goes in, the number of entries filled comes back. It is
        // set again for each page so that one answer does not limit the next request.
        WORD count = perCall;
        const VimKey root{};
        if (vim.EnumerateAddressBookEntries(handle, &root, 0, &position, 1, 3, attributes.data(), &count,
                                            VIM_ORDER_OF_BOOK, 0, &more) != VIM_SUCCESS) {
            listed.push_back("(failed)");
            // Leaves the loop because a failed call need not have cleared the more flag; the
            // handle is still closed below.
            break;
        }
        // Reads only the entries reported as filled. With four users and a page of 3, the second
        // page fills one slot and leaves two blank.
        for (WORD i = 0; i < count; ++i) {
            EXPECT_EQ(entries[i].type, VIM_ENTITY_ENTRY);
            EXPECT_EQ(entries[i].address.format, VIM_FORMAT_NATIVE);
            listed.push_back(std::string(entries[i].name) + " <" + entries[i].address.text + ">");
        }
        // A page may come back short only at the end of the book. The marker adds an extra
        // element, so a contradiction between count and flag breaks the caller's comparison.
        if (count < perCall && more) listed.push_back("(more after a short page)");
    }
    vim.CloseAddressBook(handle);
    return listed;
}

TEST_F(VimAddressBook, TheDirectoryListsEveryUserInOrderWhateverThePageSize) {
    VIMSESSION session = LogOn(kAlice);
    const std::vector<std::string> everyone{"Alice Archer <alice>", "Bob Baker <bob>", "Bobby Brown <bobby>",
                                            "Carol Cole <carol>"};
    // Four users divide evenly into pages of 1, 2 and 4; a page of 3 leaves a last page of one,
    // and 9 asks for more than the book holds.
    for (WORD perCall : {1, 2, 3, 4, 9}) EXPECT_EQ(Listing(vim(), session, "", perCall), everyone) << perCall;
    VIMADDRESSBOOK other = 0;
    EXPECT_EQ(vim().OpenAddressBook(session, "VIM_ELSEWHERE", &other), VIM_E_NOT_FOUND);
}

TEST_F(VimAddressBook, ThePublicListIsSharedAndEachPrivateListIsItsOwnersOnly) {
    mail::AddressLists lists(office());
    // Carol is added before Bob, the reverse of the directory's order, so the walk below shows
    // that the list keeps the order of adding.
    ASSERT_EQ(lists.Add("", "carol"), mail::Status::ok);
    ASSERT_EQ(lists.Add("", "bob"), mail::Status::ok);
    ASSERT_EQ(lists.Add("alice", "bobby"), mail::Status::ok);
    VIMSESSION alice = LogOn(kAlice);
    VIMSESSION bob = LogOn(kBob);
    const std::vector<std::string> shared{"Carol Cole <carol>", "Bob Baker <bob>"};
    EXPECT_EQ(Listing(vim(), alice, VIM_PUBLIC, 1), shared);
    EXPECT_EQ(Listing(vim(), bob, VIM_PUBLIC, 1), shared);
    EXPECT_EQ(Listing(vim(), alice, VIM_PRIVATE, 1), std::vector<std::string>{"Bobby Brown <bobby>"});
    // An empty result also proves that the book opened and was read, because Listing puts a marker
    // in the list for either failure.
    EXPECT_TRUE(Listing(vim(), bob, VIM_PRIVATE, 1).empty());
}

TEST_F(VimAddressBook, MatchingAdvancesOneMatchPerCall) {
    VIMSESSION session = LogOn(kAlice);
    VIMADDRESSBOOK book = 0;
    ASSERT_EQ(vim().OpenAddressBook(session, "", &book), VIM_SUCCESS);
    // "Bo" begins two display names and finds both in turn. "bob" finds only Bob Baker, whose
    // mailbox it is, although Bobby Brown begins with the same letters. "CAROL COLE" shows that
    // case does not matter, and "zed" never enters the loop.
    struct Case {
        const char* typed;
        std::vector<std::string> matched;
    } cases[] = {{"Bo", {"Bob Baker", "Bobby Brown"}},
                 {"bob", {"Bob Baker"}},
                 {"CAROL COLE", {"Carol Cole"}},
                 {"zed", {}}};
    for (const Case& c : cases) {
        std::vector<std::string> matched;
        VimKey position{};
        VimKey entry{};
        // The same position goes back in on each call, which is how the next match is found after
        // the last one. Any status but success ends the search.
        while (vim().MatchAddressBook(book, VIM_MATCH_ON_NAME, c.typed, VIM_MATCH_NAME_RULE, 0, &position, &entry) ==
               VIM_SUCCESS) {
            char name[1024] = {};
            VimAddressValue address{};
            VimAttribute attributes[] = {{VIM_ATTR_NAME, sizeof name, name},
                                         {VIM_ATTR_ADDRESS, sizeof address, &address}};
            // The position left by a match is itself a key to the matched entry, so it can be used
            // directly to read the attributes.
            ASSERT_EQ(vim().GetABEntryAttributes(book, &position, 0, 2, attributes), VIM_SUCCESS);
            EXPECT_EQ(Number(entry), Number(position));
            matched.push_back(name);
            // Ends the test at the tenth match: if the position stopped advancing, the same entry
            // would match again without end.
            ASSERT_LT(matched.size(), 10u);
        }
        EXPECT_EQ(matched, c.matched) << c.typed;
    }
    VimKey nowhere = Key(99);
    char name[8] = {};
    VimAttribute attribute{VIM_ATTR_NAME, sizeof name, name};
    // A key that belongs to no entry gets a status of its own, while the book's handle stays
    // usable and closes normally below.
    EXPECT_EQ(vim().GetABEntryAttributes(book, &nowhere, 0, 1, &attribute), VIM_E_NOT_FOUND);
    EXPECT_EQ(vim().CloseAddressBook(book), VIM_SUCCESS);
    EXPECT_EQ(vim().CloseAddressBook(book), VIM_E_BAD_HANDLE);
}

using AddressLists = MailTest;

TEST_F(AddressLists, ChangesAreCheckedAndKeptInTheirFiles) {
    mail::AddressLists lists(office());
    // Members tells an empty list from no answer: a list without a file has no members, while an
    // unknown owner or a damaged file gives nullopt further down.
    EXPECT_EQ(lists.Members(""), std::vector<mail::User>{}) << "no file: an empty list";
    // The name is stored as the user's mailbox, not as typed: the file below holds "bob". That is
    // why the next Add, in another case, counts as a duplicate.
    EXPECT_EQ(lists.Add("", "BOB"), mail::Status::ok);
    EXPECT_EQ(lists.Add("", "bob"), mail::Status::refused) << "once only";
    EXPECT_EQ(lists.Add("", "zed"), mail::Status::notFound);
    EXPECT_EQ(lists.Add("zed", "bob"), mail::Status::notFound) << "no such owner";
    EXPECT_EQ(lists.Add("carol", "alice"), mail::Status::ok);
    // Alice is a known user and is on Carol's list, so notFound here means only that she is not on
    // this one.
    EXPECT_EQ(lists.Remove("", "alice"), mail::Status::notFound);
    EXPECT_EQ(FileBytes(officeDir() + "/lists/public"), "bob\n");
    EXPECT_EQ(FileBytes(officeDir() + "/lists/private/carol"), "alice\n");
    EXPECT_EQ(lists.Members("carol"), (std::vector<mail::User>{{"alice", kAlice.displayName}}));
    EXPECT_EQ(lists.Members("zed"), std::nullopt);
    EXPECT_EQ(lists.Remove("carol", "alice"), mail::Status::ok);
    // Removing the last member leaves an empty file.
    EXPECT_EQ(FileBytes(officeDir() + "/lists/private/carol"), "");

    // A damaged file is reported and not written over.
    WriteFileBytes(officeDir() + "/lists/public", "bob\nNot A Name\n");
    // One bad line makes the whole list unreadable, the good "bob" before it included; no partial
    // list is returned.
    EXPECT_EQ(lists.Members(""), std::nullopt);
    EXPECT_EQ(lists.Add("", "carol"), mail::Status::damaged);
    EXPECT_EQ(FileBytes(officeDir() + "/lists/public"), "bob\nNot A Name\n");
}

}  // namespace
