// The Compose Message dialog and the sending exports, worked by the scripted user: recipients and
// attachments as they go out, one submission per service, and the cases in which Send sends
// nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "email_fixture.h"
#include "file_contents.h"
#include "mail_fixture.h"
#include "mailsvc/compose_ids.h"
#include "mailsvc/email_ids.h"
#include "mailsvc/service_registry.h"
#include "recording_service.h"
#include "script_checks.h"
#include "test_pictures.h"
#include "window_texts.h"
#include "win/commdlg.h"

namespace {

namespace script = layer::script;
using testsupport::ListItemTexts;

using Recipients = std::vector<std::pair<ULONG, std::string>>;

// Fixture for the Compose Message dialog and the sending exports. A test queues expectations for
// each dialog and box first, because COMPOSEMESSAGE and SENDMESSAGETO with the dialog do not
// return until it is closed; the script then works the dialogs while the call runs. Two services
// can take part: Simple MAPI over the post office, where results are read back from mailboxes, and
// a recording service that keeps what was submitted to it. A test checks the call's answer, that
// the script ran to its end, and what each service received.
class Compose : public EmailTest {
protected:
    void SetUp() override {
        EmailTest::SetUp();
        ASSERT_TRUE(EnsureLibraryStarted());
    }
    // The recording service as service 1, logged on, resolving these names.
    void UseRecordingService(std::vector<std::string> names) {
        // These names serve both as what the service can resolve and as what its address book
        // hands back. The registry is given the address of the fixture's own member, so the
        // service lives as long as the fixture.
        recording_.names = std::move(names);
        RegisterService(&recording_);
    }
    void LogOnMapiAs(const MailUser& user) {
        // The login parameters have to be set before LOGINSERVICES, which logs on with them. Tests
        // that call this end with LOGOUTSERVICES.
        SETLOGINPARAMS(kMapiServiceId, user.mailbox, user.password, 1);
        ASSERT_EQ(LOGINSERVICES(), 1);
    }
    RecordingService& recording() { return recording_; }

    // Replaces a control's whole text at once, line breaks included. The id and text are captured
    // by value because the action runs later, inside the dialog, when the caller's arguments are
    // gone.
    static script::Action SetText(int id, const std::string& text) {
        return script::Do("set the text of " + std::to_string(id), [id, text](const script::ModalInfo& modal) {
            SetDlgItemText(modal.window, id, text.c_str());
            return std::string();
        });
    }
    // Typing a name and pressing To: or CC:.
    static void AddName(script::Expectation& compose, const std::string& name, int button) {
        // The steps are appended to the given dialog's script, so the order of the calls is the
        // order in which names are added.
        compose.Type(IDC_COMPOSE_NAME, name).Click(button);
    }
    // Writes the file into the test's scratch directory and returns its full path, ready to be
    // typed into a file dialog.
    std::string MakeFile(const std::string& name, const std::string& bytes) {
        const std::string path = scratch() / name;
        WriteFileBytes(path, bytes);
        return path;
    }

private:
    RecordingService recording_;
};

TEST_F(Compose, RecipientsAndAttachmentsGoOutInTheirOrderWithTheTrimmedText) {
    UseRecordingService({"a", "b", "c"});
    // A name longer than a short file title.
    const std::string one = MakeFile("quarterly-review-one.txt", "1");
    const std::string two = MakeFile("two.txt", "2");
    // The hook runs while a message is being submitted, which is the one moment to see whether the
    // "Sending Message" box is up. Its answer is kept with the submission and checked at the end
    // as "shown".
    recording().noteAtSubmission = [] {
        HWND sending = FindWindow(nullptr, "Sending Message");
        return sending && IsWindowVisible(sending) ? std::string("shown") : std::string("not shown");
    };
    script::Expectation& compose = script::ExpectDialog(IDD_COMPOSE_MESSAGE);
    AddName(compose, "a", IDC_COMPOSE_TO_BUTTON);
    AddName(compose, "b", IDC_COMPOSE_TO_BUTTON);
    AddName(compose, "c", IDC_COMPOSE_CC_BUTTON);
    compose.Type(IDC_COMPOSE_SUBJECT, "Order")
        .Then(SetText(IDC_COMPOSE_TEXT, "Hello  \r\n"))
        .Click(IDC_COMPOSE_ATTACH)
        .Inspect("the lists",
                 [](HWND dialog) {
                     // The lists show the names in the order they were added, a before b. The
                     // submission further down has the To names the other way round.
                     EXPECT_EQ(ListItemTexts(dialog, IDC_COMPOSE_TO_LIST), (std::vector<std::string>{"a", "b"}));
                     EXPECT_EQ(ListItemTexts(dialog, IDC_COMPOSE_CC_LIST), (std::vector<std::string>{"c"}));
                     EXPECT_EQ(ListItemTexts(dialog, IDC_COMPOSE_ATTACHMENTS),
                               (std::vector<std::string>{"quarterly-review-one.txt", "two.txt"}));
                 })
        .Click(IDOK);
    // Attach keeps reopening the file dialog until it is cancelled, so two files take three
    // expected dialogs.
    script::ExpectFileDialog().Type(edt1, one).Click(IDOK);
    // The first dialog got a full path, but this one gets the bare name "two.txt", so it has to
    // open in the folder of the file attached before.
    script::ExpectFileDialog()
        .Inspect("the file attached last is selected",
                 [](HWND dialog) {
                     char caption[64] = {};
                     GetWindowText(dialog, caption, sizeof caption);
                     EXPECT_STREQ(caption, "Attach");
                     char text[64] = {};
                     GetDlgItemText(dialog, IDOK, text, sizeof text);
                     EXPECT_STREQ(text, "Attach");
                     GetDlgItemText(dialog, IDCANCEL, text, sizeof text);
                     EXPECT_STREQ(text, "Close");
                     // The index is checked before it is used to fetch the text, as LB_ERR would
                     // not name an entry.
                     const LRESULT selected = SendDlgItemMessage(dialog, lst1, LB_GETCURSEL, 0, 0);
                     ASSERT_NE(selected, LB_ERR);
                     SendDlgItemMessage(dialog, lst1, LB_GETTEXT, static_cast<WPARAM>(selected),
                                        reinterpret_cast<LPARAM>(text));
                     EXPECT_STREQ(text, "quarterly-review-one.txt");
                 })
        .Type(edt1, "two.txt")
        .Click(IDOK);
    script::ExpectFileDialog().Click(IDCANCEL);
    EXPECT_TRUE(COMPOSEMESSAGE(HWND(), 0));
    EXPECT_SCRIPT_DONE();

    ASSERT_EQ(recording().submitted.size(), 1u);
    const Submitted& sent = recording().submitted[0];
    EXPECT_EQ(sent.subject, "Order");
    // Trailing white space is trimmed and one blank is then added per attachment: "Hello" plus two
    // blanks for two files.
    EXPECT_EQ(sent.text, "Hello  ");
    // The To names leave in reverse of their listing, b before a, and the Cc name follows them.
    EXPECT_EQ(sent.recipients, (Recipients{{MAPI_TO, "b"}, {MAPI_TO, "a"}, {MAPI_CC, "c"}}));
    // Here the number in each pair is the file's position in the text. "Hello" has 5 characters,
    // so the added blanks sit at 5 and 6, one for each file.
    EXPECT_EQ(sent.files, (Recipients{{5, "quarterly-review-one.txt"}, {6, "two.txt"}}));
    EXPECT_EQ(sent.noted, "shown");
    EXPECT_EQ(FindWindow(nullptr, "Sending Message"), HWND()) << "the box goes with the submission";
    // Every entry resolved was given back to the service.
    EXPECT_EQ(recording().freedArrays, 3);
}

TEST_F(Compose, AMessageToNamesOfTwoServicesGoesOutOncePerServiceServiceZeroFirst) {
    LogOnMapiAs(kAnna);
    UseRecordingService({"Zed"});
    // Counts Ben's messages at the moment the recording service is sent to. A "1" means that the
    // Simple MAPI part had already been delivered by then.
    recording().noteAtSubmission = [this] {
        return std::to_string(office().MessageIds({kBen.mailbox, kBen.displayName}).size());
    };
    script::Expectation& compose = script::ExpectDialog(IDD_COMPOSE_MESSAGE);
    AddName(compose, "ben", IDC_COMPOSE_TO_BUTTON);
    // With two services logged on, resolving a name first asks which service to use. Item 0 stands
    // for Simple MAPI and is chosen for "ben".
    script::ExpectDialog(IDD_SELECT_SERVICE).Then(script::SelectItem(IDC_SERVICE_LIST, 0)).Click(IDOK);
    script::Expectation& rest = script::ExpectDialog(IDD_SELECT_SERVICE);
    rest.Then(script::SelectItem(IDC_SERVICE_LIST, 1)).Click(IDOK);
    // "zed" is typed but never added with a button. Send resolves what is left in the name field,
    // and that brings up the second choice of service.
    compose.Type(IDC_COMPOSE_NAME, "zed").Type(IDC_COMPOSE_SUBJECT, "Both").Then(SetText(IDC_COMPOSE_TEXT, "To all"));
    compose.Click(IDOK);
    EXPECT_TRUE(COMPOSEMESSAGE(HWND(), 0));
    EXPECT_SCRIPT_DONE();

    const std::vector<std::string> bens = office().MessageIds({kBen.mailbox, kBen.displayName});
    ASSERT_EQ(bens.size(), 1u);
    mail::Message message;
    ASSERT_EQ(office().Read({kBen.mailbox, kBen.displayName}, bens[0], message), mail::Status::ok);
    EXPECT_EQ(message.subject, "Both");
    EXPECT_EQ(message.note, "To all");
    ASSERT_EQ(message.recipients.size(), 1u) << "only Simple MAPI's recipient goes through Simple MAPI";
    EXPECT_EQ(message.recipients[0].address, kBen.mailbox);
    ASSERT_EQ(recording().submitted.size(), 1u);
    // The service receives the name as it resolved it, "Zed", and not the typed "zed"; Ben is not
    // among its recipients.
    EXPECT_EQ(recording().submitted[0].recipients, (Recipients{{MAPI_TO, "Zed"}}));
    EXPECT_EQ(recording().submitted[0].noted, "1") << "service 0 was sent to first";
    LOGOUTSERVICES();
}

// What the person does before Send, and what he then sees; nothing is sent in any case.
struct GatingCase {
    // Also becomes the suffix of the generated test's name, so it has to be unique among the cases
    // and made of letters, digits and underscores.
    const char* name;
    // Adds the case's own steps to the dialog's script; the test body then appends the click on
    // Send behind them.
    std::function<void(script::Expectation&)> before;
    const char* box;  // the box shown, or null
    const char* boxCaption;
    // GoogleTest finds this function by argument-dependent lookup and prints the case's name
    // instead of the raw bytes of the struct.
    friend void PrintTo(const GatingCase& c, std::ostream* os) { *os << c.name; }
};

// Joins the Compose fixture with a GatingCase parameter, so one test body runs once per case with
// a fresh fixture.
class ComposeGating : public Compose, public testing::WithParamInterface<GatingCase> {};

TEST_P(ComposeGating, SendSendsNothingAndTheDialogStaysOpen) {
    LogOnMapiAs(kAnna);
    script::Expectation& compose = script::ExpectDialog(IDD_COMPOSE_MESSAGE);
    GetParam().before(compose);
    // The dialog must survive the click on Send, which is why a separate Cancel is needed to end
    // it; that Cancel makes COMPOSEMESSAGE answer FALSE.
    compose.Click(IDOK).Inspect("still open", [](HWND dialog) { EXPECT_TRUE(IsWindow(dialog)); }).Click(IDCANCEL);
    // The box is expected only in the cases that name one. It is answered with OK so that the
    // script can go on to the steps behind Send.
    if (GetParam().box != nullptr) script::ExpectBox(GetParam().box).Then(script::Answer(IDOK));
    EXPECT_FALSE(COMPOSEMESSAGE(HWND(), 0));
    EXPECT_SCRIPT_DONE();
    if (GetParam().box != nullptr) {
        // The expectation matches the box by its text; the caption is taken from the recorded
        // event, which also shows that there was exactly one box.
        const std::vector<layer::RecordedEvent> boxes = layer::RecordedOf("box");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, GetParam().boxCaption);
    }
    // Ben is the addressee used in the cases and Anna the sender, so both mailboxes have to stay
    // empty.
    EXPECT_TRUE(office().MessageIds({kBen.mailbox, kBen.displayName}).empty());
    EXPECT_TRUE(office().MessageIds({kAnna.mailbox, kAnna.displayName}).empty());
    LOGOUTSERVICES();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComposeGating,
    testing::Values(
        GatingCase{"NothingToSend", [](script::Expectation&) {}, nullptr, nullptr},
        GatingCase{"CcOnly",
                   [](script::Expectation& e) { e.Type(IDC_COMPOSE_NAME, "ben").Click(IDC_COMPOSE_CC_BUTTON); },
                   nullptr, nullptr},
        GatingCase{"UnresolvableName", [](script::Expectation& e) { e.Type(IDC_COMPOSE_NAME, "nobody"); },
                   "nobody not resolved in this service's address book.  Enter a new name or use the 'Address' "
                   "button to display and select from the address book.",
                   "Could Not Resolve"},
        GatingCase{"NameAlreadyListed",
                   [](script::Expectation& e) {
                       // The first "ben" is added to the To list. The second name stays in the
                       // name field, is resolved on Send, and is recognised as the same person
                       // despite the capitals; the box quotes it as typed.
                       e.Type(IDC_COMPOSE_NAME, "ben").Click(IDC_COMPOSE_TO_BUTTON);
                       e.Type(IDC_COMPOSE_NAME, "BEN BROOKS");
                   },
                   "The addressee \"BEN BROOKS\" is already listed in the To: or Cc: listing.", "Name Already Listed"},
        GatingCase{"SelectedToEntryIsRemoved",
                   [](script::Expectation& e) {
                       e.Type(IDC_COMPOSE_NAME, "ben")
                           .Click(IDC_COMPOSE_TO_BUTTON)
                           .Then(script::SelectItem(IDC_COMPOSE_TO_LIST, 0))
                           .Inspect("the To button removes", [](HWND dialog) {
                               char text[32] = {};
                               GetDlgItemText(dialog, IDC_COMPOSE_TO_BUTTON, text, sizeof text);
                               EXPECT_STREQ(text, "&Remove");
                           });
                   },
                   nullptr, nullptr}),
    [](const testing::TestParamInfo<GatingCase>& info) { return info.param.name; });

TEST_F(Compose, ACancelledChoiceOfServiceShowsNothingAndSendsNothing) {
    LogOnMapiAs(kAnna);
    // The second service is what makes the choice necessary: with just one, no service dialog is
    // expected in these tests.
    UseRecordingService({"Zed"});
    script::ExpectDialog(IDD_COMPOSE_MESSAGE)
        .Type(IDC_COMPOSE_NAME, "zed")
        .Click(IDOK)
        .Inspect("the name stays", [](HWND dialog) {
            char text[32] = {};
            GetDlgItemText(dialog, IDC_COMPOSE_NAME, text, sizeof text);
            EXPECT_STREQ(text, "zed");
            EXPECT_TRUE(ListItemTexts(dialog, IDC_COMPOSE_TO_LIST).empty());
        })
        .Click(IDCANCEL);
    // Cancelling the choice is not an error: no box follows, the typed name stays in its field,
    // and Send goes no further.
    script::ExpectDialog(IDD_SELECT_SERVICE).Click(IDCANCEL);
    EXPECT_FALSE(COMPOSEMESSAGE(HWND(), 0));
    EXPECT_SCRIPT_DONE();
    EXPECT_TRUE(layer::RecordedOf("box").empty());
    EXPECT_TRUE(recording().submitted.empty());
    LOGOUTSERVICES();
}

TEST_F(Compose, ARefusedSubmissionIsReportedAndKeepsTheDialogOpenWithItsNames) {
    UseRecordingService({"Zed"});
    // The first Send resolves "zed" into the To list and is then refused. The name stays listed,
    // so the second Send, after the service accepts again, needs no new typing.
    recording().refuseSubmissions = true;
    script::ExpectDialog(IDD_COMPOSE_MESSAGE)
        .Type(IDC_COMPOSE_NAME, "zed")
        .Click(IDOK)
        .Inspect("still open with the name listed",
                 [](HWND dialog) {
                     EXPECT_EQ(ListItemTexts(dialog, IDC_COMPOSE_TO_LIST), std::vector<std::string>{"Zed"});
                 })
        .Then(script::Do("the service takes messages again", [this](const script::ModalInfo&) {
            recording().refuseSubmissions = false;
            return std::string();
        }))
        .Click(IDOK);
    script::ExpectBox("The message could not be sent through Fake Mail.  It was not sent to the names still listed.")
        .Then(script::Answer(IDOK));
    // The answer is TRUE because the message went out in the end; the earlier refusal does not
    // count against it.
    EXPECT_TRUE(COMPOSEMESSAGE(HWND(), 0));
    EXPECT_SCRIPT_DONE();
    // Only the accepted submission is in the record; the refused one left nothing there.
    ASSERT_EQ(recording().submitted.size(), 1u);
}

TEST_F(Compose, RecipientsOfAServiceNotLoggedOnAreReportedAndASendReachingNobodyFails) {
    LogOnMapiAs(kAnna);
    // The MAPI structures take non-const strings, hence the casts on the literals; nothing may
    // write through these pointers.
    MapiRecipDesc given[] = {{0, MAPI_TO, const_cast<LPSTR>("Far Away"), const_cast<LPSTR>("far"), 0, nullptr}};
    script::ExpectDialog(IDD_COMPOSE_MESSAGE)
        .Click(IDOK)
        .Inspect("still open", [](HWND dialog) {
            EXPECT_EQ(ListItemTexts(dialog, IDC_COMPOSE_TO_LIST), std::vector<std::string>{"Far Away"});
        })
        .Click(IDCANCEL);
    script::ExpectBox("The message was not sent to Far Away: the mail service of that name is not logged on.")
        .Then(script::Answer(IDOK));
    // The service id of -1 matches no service that is logged on, so nobody can be reached. The box
    // names the recipient left out, and the dialog stays open until it is cancelled. The TRUE asks
    // for the dialog; the test of direct sending passes FALSE in its place.
    EXPECT_FALSE(SENDMESSAGETO(given, 1, -1, "Hi", "Text", 0, nullptr, nullptr, nullptr, TRUE, nullptr, HWND()));
    EXPECT_SCRIPT_DONE();
    LOGOUTSERVICES();
}

TEST_F(Compose, APrefilledMessageFillsTheFieldsAndTheListsByClass) {
    // One recipient of each class: the originator joins the To list, as in a reply, and the blind
    // copy joins the Cc list, each behind or before the other name in the order given.
    MapiRecipDesc given[] = {{0, MAPI_ORIG, const_cast<LPSTR>("Orig"), nullptr, 0, nullptr},
                             {0, MAPI_TO, const_cast<LPSTR>("To One"), nullptr, 0, nullptr},
                             {0, MAPI_CC, const_cast<LPSTR>("Cc One"), nullptr, 0, nullptr},
                             {0, MAPI_BCC, const_cast<LPSTR>("Bcc One"), nullptr, 0, nullptr}};
    // The descriptor has a path but no file name. The attachment list shows the name, not the
    // path, so the expected entry is an empty string.
    MapiFileDesc files[] = {{0, 0, 0, const_cast<LPSTR>("/x/a.bin"), nullptr, nullptr}};
    script::ExpectDialog(IDD_COMPOSE_MESSAGE)
        .Inspect("the prefilled fields",
                 [](HWND dialog) {
                     char text[64] = {};
                     GetWindowText(dialog, text, sizeof text);
                     EXPECT_STREQ(text, "Reply");
                     GetDlgItemText(dialog, IDC_COMPOSE_SUBJECT, text, sizeof text);
                     EXPECT_STREQ(text, "");
                     EXPECT_EQ(ListItemTexts(dialog, IDC_COMPOSE_TO_LIST),
                               (std::vector<std::string>{"Orig", "To One"}));
                     EXPECT_EQ(ListItemTexts(dialog, IDC_COMPOSE_CC_LIST),
                               (std::vector<std::string>{"Cc One", "Bcc One"}));
                     EXPECT_EQ(ListItemTexts(dialog, IDC_COMPOSE_ATTACHMENTS), std::vector<std::string>{""});
                     // With the recipients already given, the dialog starts in the message text
                     // rather than in the name field.
                     EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_COMPOSE_TEXT));
                 })
        .Click(IDCANCEL);
    // The null subject shows up as an empty field, and "Reply" replaces the usual window title.
    // Cancelling a prefilled message answers FALSE like any other.
    EXPECT_FALSE(SENDMESSAGETO(given, 4, kMapiServiceId, nullptr, nullptr, 1, files, nullptr, nullptr, TRUE, "Reply",
                               HWND()));
    // A count without an array prefills no recipient.
    script::ExpectDialog(IDD_COMPOSE_MESSAGE)
        .Inspect("no recipients", [](HWND dialog) { EXPECT_TRUE(ListItemTexts(dialog, IDC_COMPOSE_TO_LIST).empty()); })
        .Click(IDCANCEL);
    EXPECT_FALSE(SENDMESSAGETO(nullptr, 3, kMapiServiceId, "S", "T", 0, nullptr, nullptr, nullptr, TRUE, nullptr,
                               HWND()));
    EXPECT_SCRIPT_DONE();
}

TEST_F(Compose, SendMessageToWithoutTheDialogReportsTheServicesAnswer) {
    LogOnMapiAs(kAnna);
    // An empty name with an address is enough: the service works out the recipient from "ben".
    MapiRecipDesc ben[] = {{0, MAPI_TO, const_cast<LPSTR>(""), const_cast<LPSTR>("ben"), 0, nullptr}};
    MapiRecipDesc nobody[] = {{0, MAPI_TO, const_cast<LPSTR>(""), const_cast<LPSTR>("nobody"), 0, nullptr}};
    // A null subject is accepted, and the message is sent at once since no dialog is asked for.
    EXPECT_TRUE(SENDMESSAGETO(ben, 1, kMapiServiceId, nullptr, "Plain", 0, nullptr, nullptr, nullptr, FALSE, nullptr,
                              HWND()));
    EXPECT_FALSE(SENDMESSAGETO(nobody, 1, kMapiServiceId, "S", "T", 0, nullptr, nullptr, nullptr, FALSE, nullptr,
                               HWND()));
    EXPECT_FALSE(SENDMESSAGETO(ben, 1, kVimServiceId, "S", "T", 0, nullptr, nullptr, nullptr, FALSE, nullptr, HWND()))
        << "no service 1 is registered";
    const std::vector<std::string> ids = office().MessageIds({kBen.mailbox, kBen.displayName});
    // One message proves that the call for the unregistered service, also addressed to Ben, did
    // not reach him by way of Simple MAPI.
    ASSERT_EQ(ids.size(), 1u);
    mail::Message message;
    ASSERT_EQ(office().Read({kBen.mailbox, kBen.displayName}, ids[0], message), mail::Status::ok);
    EXPECT_EQ(message.note, "Plain");
    LOGOUTSERVICES();
}

TEST_F(Compose, SendMailTakesTheRecipientsFromTheAddressBookAndGivesThemBack) {
    UseRecordingService({"Zed", "Yan"});
    // No recipients are passed in: they come from the service's address book, which here gives the
    // first name as To and the second as Cc.
    EXPECT_TRUE(SENDMAIL("Records", "Dropped", 0, nullptr, FALSE, nullptr, HWND()));
    ASSERT_EQ(recording().submitted.size(), 1u);
    EXPECT_EQ(recording().submitted[0].recipients, (Recipients{{MAPI_TO, "Zed"}, {MAPI_CC, "Yan"}}));
    // The address book returned one array, and it must be given back exactly once after the send.
    EXPECT_EQ(recording().freedArrays, 1);
    // An address book that fails sends nothing.
    recording().names = {"Zed"};
    // With a single name left, the recording service's address book fails. The call answers FALSE,
    // and the count of submissions stays at 1.
    EXPECT_FALSE(SENDMAIL("Records", "Dropped", 0, nullptr, FALSE, nullptr, HWND()));
    EXPECT_EQ(recording().submitted.size(), 1u);
}

TEST_F(Compose, TheAddressButtonListsThePickedNamesOnceEach) {
    UseRecordingService({"Zed", "Yan"});
    script::ExpectDialog(IDD_COMPOSE_MESSAGE)
        .Click(IDC_COMPOSE_ADDRESS)
        .Then(script::Wait(1000))  // so that the second click is not a double click
        .Click(IDC_COMPOSE_ADDRESS)
        .Inspect("the lists",
                 [](HWND dialog) {
                     EXPECT_EQ(ListItemTexts(dialog, IDC_COMPOSE_TO_LIST), std::vector<std::string>{"Zed"});
                     EXPECT_EQ(ListItemTexts(dialog, IDC_COMPOSE_CC_LIST), std::vector<std::string>{"Yan"});
                 })
        .Click(IDOK);
    // The second use of the button picks the same two names again. Each is refused with its own
    // box, in the order of the pick, and the lists keep one entry of each.
    script::ExpectBox("The addressee \"Zed\" is already listed in the To: or Cc: listing.").Then(script::Answer(IDOK));
    script::ExpectBox("The addressee \"Yan\" is already listed in the To: or Cc: listing.").Then(script::Answer(IDOK));
    EXPECT_TRUE(COMPOSEMESSAGE(HWND(), 0));
    EXPECT_SCRIPT_DONE();
    // Both picks were given back, including the second, whose names were all turned down.
    EXPECT_EQ(recording().freedArrays, 2);
    ASSERT_EQ(recording().submitted.size(), 1u);
    EXPECT_EQ(recording().submitted[0].recipients, (Recipients{{MAPI_TO, "Zed"}, {MAPI_CC, "Yan"}}));
}

TEST_F(Compose, HelpOpensItsContext) {
    script::ExpectDialog(IDD_COMPOSE_MESSAGE).Click(IDC_COMPOSE_HELP).Click(IDCANCEL);
    EXPECT_FALSE(COMPOSEMESSAGE(HWND(), 0));
    EXPECT_SCRIPT_DONE();
    const std::vector<layer::RecordedEvent> help = layer::RecordedOf("help");
    // One click on Help leads to two events: the first opens the context, and the second is the
    // HELP_QUIT that goes with the dialog's end.
    ASSERT_EQ(help.size(), 2u);
    EXPECT_EQ(help[0].value, 2040);
    EXPECT_EQ(help[1].flags, HELP_QUIT);
}

TEST_F(Compose, ThePictureOfAFilledDialog) {
    LogOnMapiAs(kAnna);
    const std::string plan = MakeFile("plan.txt", "plan");
    script::ExpectDialog(IDD_COMPOSE_MESSAGE)
        .Type(IDC_COMPOSE_NAME, "ben")
        .Click(IDC_COMPOSE_TO_BUTTON)
        .Type(IDC_COMPOSE_SUBJECT, "Quarterly review")
        .Then(SetText(IDC_COMPOSE_TEXT, "Ben,\r\n\r\nthe plan for the review is attached.\r\n\r\nAnna"))
        .Click(IDC_COMPOSE_ATTACH)
        .Inspect("the picture",
                 [](HWND dialog) {
                     // The check is that the picture could be written; its contents are not
                     // compared with anything.
                     EXPECT_TRUE(layer::WriteWindowPicture(dialog, testsupport::PicturePath("compose_message.png")));
                 })
        .Click(IDCANCEL);
    // The file dialogs belong to the Attach click, so they are over before the picture is taken
    // and the attachment is already listed.
    script::ExpectFileDialog().Type(edt1, plan).Click(IDOK);
    script::ExpectFileDialog().Click(IDCANCEL);
    EXPECT_FALSE(COMPOSEMESSAGE(HWND(), 0));
    EXPECT_SCRIPT_DONE();
    LOGOUTSERVICES();
}

// Anna composes in her own process; Ben, in this one, reads what arrived.
TEST_F(Compose, BetweenTwoProcessesTheComposedMessageArrivesWhole) {
    // The explicit length of 6 keeps the leading zero byte, at which a plain C string would end.
    // With 5000 more bytes the file is 5006 long, so the test covers binary content and more than
    // a few bytes of it.
    const std::string bytes = std::string("\x00\x01PLAN", 6) + std::string(5000, 'q');
    const std::string plan = MakeFile("plan.bin", bytes);
    // The child reports back through the string it returns: empty means that all went well, and
    // anything else is shown by the ASSERT after Wait.
    const std::string sent = ChildProcess([&] {
        SETLOGINPARAMS(kMapiServiceId, kAnna.mailbox, kAnna.password, 1);
        if (LOGINSERVICES() != 1) return std::string("Anna's log-in failed");
        script::ExpectDialog(IDD_COMPOSE_MESSAGE)
            .Type(IDC_COMPOSE_NAME, "Ben Brooks")
            .Click(IDC_COMPOSE_TO_BUTTON)
            .Type(IDC_COMPOSE_SUBJECT, "The plan")
            .Then(SetText(IDC_COMPOSE_TEXT, "Here it is:\r\n"))
            .Click(IDC_COMPOSE_ATTACH)
            .Click(IDOK);
        script::ExpectFileDialog().Type(edt1, plan).Click(IDOK);
        script::ExpectFileDialog().Click(IDCANCEL);
        const BOOL done = COMPOSEMESSAGE(HWND(), 0);
        // The script's problems are collected as text, in place of EXPECT_SCRIPT_DONE, so that
        // they can travel to the parent process.
        std::string problems = testsupport::ScriptProblems();
        LOGOUTSERVICES();
        // A failed send is added to the script's problems rather than replacing them, so the
        // parent sees both.
        return done ? problems : problems + "not sent\n";
    }).Wait();
    ASSERT_EQ(sent, "");

    LogOnMapiAs(kBen);
    EmlEnumRef ref;
    // The reference holds the state of the enumeration and has to be reset before its first use.
    RESETENUMREF(&ref);
    ASSERT_TRUE(ENUMEMLMESSAGES(nullptr, 0, &ref));
    MapiMessage* message = READEMLMESSAGE(&ref, 0);
    ASSERT_NE(message, nullptr);
    EXPECT_STREQ(message->lpszSubject, "The plan");
    // The line break at the end is trimmed and one blank is added for the single attachment.
    EXPECT_STREQ(message->lpszNoteText, "Here it is: ");
    ASSERT_NE(message->lpOriginator, nullptr);
    EXPECT_STREQ(message->lpOriginator->lpszName, kAnna.displayName);
    ASSERT_EQ(message->nRecipCount, 1u);
    EXPECT_STREQ(message->lpRecips[0].lpszName, kBen.displayName);
    ASSERT_EQ(message->nFileCount, 1u);
    // "Here it is:" has 11 characters, numbered 0 to 10, so the added blank and with it the file
    // sit at 11.
    EXPECT_EQ(message->lpFiles[0].nPosition, 11u);
    EXPECT_STREQ(message->lpFiles[0].lpszFileName, "plan.bin");
    EXPECT_EQ(FileBytes(message->lpFiles[0].lpszPathName), bytes);
    // The message is disposed of last because the strings and the attachment's path checked above
    // are reached through it.
    EXPECT_TRUE(DISPOSEEMLMESSAGE(&ref, message));
    // Enumerating again with the same reference finds nothing further: the one message was all
    // that arrived.
    EXPECT_FALSE(ENUMEMLMESSAGES(nullptr, 0, &ref));
    LOGOUTSERVICES();
}

}  // namespace
