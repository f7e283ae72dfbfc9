// A person drags an appointment by mouse on a real X server: Ann's corvan shows her mail window
// and the day's records on Xvfb; a press on the Lunch row, a move onto the mail list and the
// release there (XTest input) mail Lunch to Bob through the send dialog. Skipped where Xvfb is
// not installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "mail_host.h"
#include "test_pictures.h"
#include "test_processes.h"
#include "win/gdi_screen.h"
#include "x_server_suite.h"

namespace {

using mailtest::kAnn;
using mailtest::kBob;
using x11test::kWaitMs;
using x11test::PollUntil;

constexpr COLORREF kActiveCaption = RGB(0, 0, 128);
// The day window stands beside the frame: its caption, and its rows (each 18 pixels high under
// the heading) in screen pixels.
constexpr POINT kDayCaption{820, 8};
constexpr POINT kLunchRow{860, 65};
// A point of the mail window's list, inside the frame.
constexpr POINT kOnTheList{400, 300};

class CorvanDragDisplayTest : public x11test::XServerSuite {
protected:
    void TearDown() override { x11test::Stop(corvan_); }

    std::vector<std::string> BobsSubjectsAndTexts() {
        std::vector<std::string> mail;
        const mail::User bob{kBob.mailbox, kBob.displayName};
        for (const std::string& id : world_.office().MessageIds(bob)) {
            mail::Message message;
            world_.office().Read(bob, id, message);
            mail.push_back(message.subject.value_or("") + "|" + message.note.value_or(""));
        }
        return mail;
    }

    mailtest::MailWorld world_;
    pid_t corvan_ = -1;
};

TEST_F(CorvanDragDisplayTest, AnAppointmentDraggedFromTheDayWindowOntoTheMailListIsMailed) {
    if (!Ready()) return;
    const std::string home = world_.scratch() / "ann";
    std::filesystem::create_directories(home + "/modules");
    kvhost_set_user_directory((home + "/modules").c_str());
    mailtest::MailWorld::LogInAs(kAnn);
    // The script sets the day up and shows the windows; then the person has the mouse, the send
    // dialog answered as the script says.
    const std::string script = world_.scratch() / "ann.script";
    std::ofstream(script) << "appointment add review \"Review\" 2025-03-14 10:00 60\n"
                             "appointment add lunch \"Lunch\" 2025-03-14 12:00 30\n"
                             "date 2025-03-14\n"
                             "open \"Corvan Mail\"\n"
                             "menu \"Date/Day's Records\"\n"
                             "dialog 9103\n  select 301 \"Bob Baker <bob>\"\n  click 311\n  click 1\nend\n"
                             "dialog 104\n  check dialog text \"Corvan Mail Send Appointment\"\n  click 1\nend\n";
    const std::string out = world_.scratch() / "ann.out", err = world_.scratch() / "ann.err";
    corvan_ = x11test::StartProgram({CORVAN_PROGRAM, "--home", home, "--display", "--script", script, "--user", "ann",
                                     "--module", "CRVMAIL.DLL"},
                                    Server().DisplayName(), out, err);
    ASSERT_GT(corvan_, 0);
    auto output = [&] { return x11test::ReadFile(out) + x11test::ReadFile(err); };
    // The session's X window shows the screen; once the day window's caption is drawn on it (the
    // script's steps done), the person drags.
    ASSERT_TRUE(PollUntil([&] { return Server().FindWindow("Corvan") != 0; })) << output();
    layer::Picture shown;
    const bool ready = PollUntil([&] {
        shown = Server().Screenshot();
        return shown.At(kDayCaption.x, kDayCaption.y) == kActiveCaption;
    });
    const std::string picture = testsupport::PicturePath("corvan_display_day_records.png");
    ASSERT_TRUE(layer::WritePicture(shown, picture));
    ASSERT_TRUE(ready) << "see " << picture << "\n" << output();
    Server().PressButton(kLunchRow);
    Server().MoveTo(POINT{(kLunchRow.x + kOnTheList.x) / 2, kOnTheList.y});
    Server().MoveTo(kOnTheList);
    Server().ReleaseButton(kOnTheList);

    ASSERT_TRUE(PollUntil([&] { return BobsSubjectsAndTexts().size() == 1; })) << output();
    EXPECT_EQ(BobsSubjectsAndTexts()[0],
              "Lunch|Appointment Time: 12:00 03/14/2025\r\nTime needed: 0:30\r\n\r\nAppointment notes:");
    EXPECT_TRUE(PollUntil([&] { return output().find("text=\"Lunch: dropped\"") != std::string::npos; })) << output();
    const ::Window window = Server().FindWindow("Corvan");
    ASSERT_NE(window, 0u);
    Server().RequestClose(window);
    EXPECT_EQ(x11test::WaitForExit(corvan_, kWaitMs), 0) << output();
    corvan_ = -1;
}

}  // namespace
