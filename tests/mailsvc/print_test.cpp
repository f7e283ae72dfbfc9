// Printing a message: the text file the print library is given, the PDF the real one writes, and
// the cases in which nothing is printed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "mailsvc/read_message_ids.h"
#include "read_fixture.h"
#include "script_checks.h"
#include "win/layer.h"

namespace {

namespace script = layer::script;

class Print : public ReadTest {
protected:
    void SetUp() override {
        ReadTest::SetUp();
        libraries_ = layer::LibraryDirectory();
        copy_ = scratch() / "printed.txt";
        setenv("RECORDING_PRESS_COPY", copy_.c_str(), 1);
        setenv("CORVAN_PRINT_FOLDER", (scratch() / "prints").c_str(), 1);
    }
    void TearDown() override {
        layer::SetLibraryDirectory(libraries_);
        unsetenv("RECORDING_PRESS_COPY");
        unsetenv("CORVAN_PRINT_FOLDER");
        ReadTest::TearDown();
    }
    // Prints go to the tests' own print library from now on.
    static void UseRecordingPress() { layer::SetLibraryDirectory(RECORDING_PRESS_DIRECTORY); }
    EmlEnumRef Plan(std::vector<mail::Recipient> recipients) {
        mail::Message message = FromAnna("Plan", "See the plan.\r\nCaf\xE9 at ten.");
        message.recipients = std::move(recipients);
        Deliver(message);
        std::vector<EmlEnumRef> refs = LogOnBen();
        date_ = DateTextOf(Stored(kBen, 0));
        return refs.at(0);
    }
    std::vector<std::string> CallLines() const {
        std::ifstream call(copy_ + ".call");
        std::vector<std::string> lines;
        for (std::string line; std::getline(call, line);) lines.push_back(line);
        return lines;
    }
    static std::string Run(const std::string& command) {
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return output;
        std::array<char, 4096> chunk{};
        while (std::size_t n = fread(chunk.data(), 1, chunk.size(), pipe)) output.append(chunk.data(), n);
        pclose(pipe);
        return output;
    }

    std::string libraries_;
    std::string copy_;
    std::string date_;
};

const mail::Recipient kToBen{mail::kTo, kBen.displayName, kBen.mailbox};
const mail::Recipient kCcCarl{mail::kCc, "Carl Cole", "carl"};
const mail::Recipient kToCarl{mail::kTo, "Carl Cole", "carl"};

TEST_F(Print, ThePrintLibraryIsGivenTheMessageAsTextAndTheFileGoesAfterwards) {
    EmlEnumRef ref = Plan({kToBen, kToCarl, kCcCarl});
    UseRecordingPress();
    EXPECT_EQ(ONPRINTMAILMSG(HWND(), &ref), 1);
    EXPECT_EQ(FileBytes(copy_), "From:   \t\tAnna Adams\nTo:    \t\tBen Brooks; Carl Cole\nCc:    \t\tCarl Cole\n"
                                "Subject:\t\tPlan\nDate:  \t\t" + date_ + "\n\n\nSee the plan.\r\nCaf\xE9 at ten." +
                                std::string(1, '\0'));
    const std::vector<std::string> call = CallLines();
    ASSERT_EQ(call.size(), 4u);
    EXPECT_EQ(call[0], "Mail");
    EXPECT_NE(call[1].find("/~RT"), std::string::npos) << call[1];
    EXPECT_EQ(call[2], "0");
    EXPECT_FALSE(std::filesystem::exists(call[1])) << "the text file is deleted after the print";
    struct stat info {};
    EXPECT_EQ(stat(std::filesystem::path(call[1]).parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u) << "it lay in the user's private directory";
    EXPECT_FALSE(GetModuleHandle("PRESS.DLL")) << "the library is freed after the print";
    EXPECT_EQ(GETNUMUNREAD(0), 0) << "a printed message counts as read";
}

TEST_F(Print, AMessageWithoutOtherRecipientsHasNoCcLine) {
    EmlEnumRef ref = Plan({kToBen});
    UseRecordingPress();
    EXPECT_EQ(ONPRINTMAILMSG(HWND(), &ref), 1);
    EXPECT_EQ(FileBytes(copy_), "From:   \t\tAnna Adams\nTo:    \t\tBen Brooks\nSubject:\t\tPlan\nDate:  \t\t" + date_ +
                                    "\n\n\nSee the plan.\r\nCaf\xE9 at ten." + std::string(1, '\0'));
}

TEST_F(Print, AMessageWithNothingButASubjectStillHasItsLines) {
    ASSERT_TRUE(EnsureLibraryStarted());
    fake().SetSubjects({"Bare"});
    fake().SetLoggedOn(true);
    RegisterService(&fake());
    EmlEnumRef ref;
    RESETENUMREF(&ref);
    ASSERT_TRUE(ENUMEMLMESSAGES(nullptr, 0, &ref));
    UseRecordingPress();
    EXPECT_EQ(ONPRINTMAILMSG(HWND(), &ref), 1);
    constexpr char kPrinted[] = "From:   \t\t\nTo:    \t\t\nSubject:\t\tBare\nDate:  \t\t\n\n\n";
    EXPECT_EQ(FileBytes(copy_), std::string(kPrinted, sizeof kPrinted)) << "with the terminating NUL";
    EXPECT_EQ(fake().disposeCalls, 1);
}

TEST_F(Print, ThePrintLibraryWritesTheTextIntoAPdfInThePrintFolder) {
    if (Run("command -v pdftotext").empty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    mail::Message message = FromAnna("Plan", "");
    std::string note = "Caf\xE9 at ten.\r\n";
    for (int i = 1; i <= 80; ++i) note += "line " + std::to_string(i) + "\r\n";
    message.note = note;
    Deliver(message);
    std::vector<EmlEnumRef> refs = LogOnBen();
    EXPECT_EQ(ONPRINTMAILMSG(HWND(), &refs.at(0)), 1);
    EXPECT_EQ(ONPRINTMAILMSG(HWND(), &refs.at(0)), 1);
    const std::string first = scratch() / "prints/Mail-1.pdf";
    ASSERT_TRUE(std::filesystem::exists(first));
    EXPECT_TRUE(std::filesystem::exists(scratch() / "prints/Mail-2.pdf")) << "a print never replaces another";
    const std::string text = Run("pdftotext -layout '" + first + "' -");
    EXPECT_NE(text.find("From:"), std::string::npos) << text;
    EXPECT_NE(text.find("Anna Adams"), std::string::npos) << text;
    EXPECT_NE(text.find("Subject:"), std::string::npos);
    EXPECT_NE(text.find("Caf\xC3\xA9 at ten."), std::string::npos) << "the accented letter, in UTF-8";
    EXPECT_NE(text.find("line 80"), std::string::npos);
    const std::string info = Run("pdfinfo '" + first + "'");
    const std::size_t pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info;
    EXPECT_EQ(std::stoi(info.substr(pages + 6)), 2) << "83 lines take two pages";
    struct stat file {};
    ASSERT_EQ(stat(first.c_str(), &file), 0);
    EXPECT_EQ(file.st_mode & 0777, 0600u);
}

TEST_F(Print, WithoutThePrintLibraryNothingIsReadOrPrinted) {
    EmlEnumRef ref = Plan({kToBen});
    const std::string empty = scratch() / "no-libraries";
    std::filesystem::create_directory(empty);
    layer::SetLibraryDirectory(empty);
    EXPECT_EQ(ONPRINTMAILMSG(HWND(), &ref), 2) << "the load's code: no file";
    EXPECT_EQ(GETNUMUNREAD(0), 1);
    EXPECT_FALSE(std::filesystem::exists(copy_));
}

TEST_F(Print, NoReferenceOrNoMessageOrNoTemporaryFilePrintsNothing) {
    EmlEnumRef ref = Plan({kToBen});
    UseRecordingPress();
    EXPECT_EQ(ONPRINTMAILMSG(HWND(), nullptr), 0);
    ASSERT_TRUE(DELETEEMLMESSAGE(&ref));
    EXPECT_EQ(ONPRINTMAILMSG(HWND(), &ref), 0);
    EXPECT_FALSE(std::filesystem::exists(copy_));
    EXPECT_FALSE(GetModuleHandle("PRESS.DLL"));
}

TEST_F(Print, WithoutAPrivateTemporaryDirectoryNothingIsPrinted) {
    ASSERT_TRUE(EnsureLibraryStarted());
    fake().SetSubjects({"Bare"});
    fake().SetLoggedOn(true);
    RegisterService(&fake());
    EmlEnumRef ref;
    RESETENUMREF(&ref);
    ASSERT_TRUE(ENUMEMLMESSAGES(nullptr, 0, &ref));
    UseRecordingPress();
    // The user's private temporary directory cannot be trusted: no text file can be made.
    const std::string untrusted = scratch() / "untrusted";
    std::filesystem::create_directory(untrusted);
    WriteFileBytes(untrusted + "/corvan-" + std::to_string(geteuid()), "not a directory");
    setenv("TMPDIR", untrusted.c_str(), 1);
    EXPECT_EQ(ONPRINTMAILMSG(HWND(), &ref), -1);
    setenv("TMPDIR", (scratch() / "tmp").c_str(), 1);
    EXPECT_FALSE(std::filesystem::exists(copy_));
    EXPECT_EQ(fake().disposeCalls, 1) << "the message read is disposed";
    EXPECT_FALSE(GetModuleHandle("PRESS.DLL"));
}

TEST_F(Print, ThePrintButtonSavesAnEditFirstAndPrints) {
    EmlEnumRef ref = Plan({kToBen});
    UseRecordingPress();
    script::ExpectDialog(IDD_READ_MESSAGE)
        .Then(script::Do("replace the text",
                         [](const script::ModalInfo& modal) {
                             SetDlgItemText(modal.window, IDC_READ_TEXT, "Edited");
                             SendDlgItemMessage(modal.window, IDC_READ_TEXT, EM_SETMODIFY, TRUE, 0);
                             return std::string();
                         }))
        .Click(IDC_READ_PRINT)
        .Click(IDOK);
    script::ExpectBox("Modification found, save changes ?").Then(script::Answer(IDYES));
    EXPECT_EQ(DISPLAYEMLMESSAGE(&ref, MAKELONG(0, 1), HWND()), 1);
    EXPECT_SCRIPT_DONE();
    const std::optional<std::string> printed = FileBytes(copy_);
    ASSERT_TRUE(printed.has_value());
    EXPECT_TRUE(printed->ends_with(std::string("\n\n\nEdited\0", 10))) << *printed;
}

}  // namespace
