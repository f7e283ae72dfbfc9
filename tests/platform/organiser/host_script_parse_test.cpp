// The host script parser: every bad line is refused before anything runs, with the file name,
// the line number and what is wrong; good scripts give the steps and expectations in order.
#include <gtest/gtest.h>

#include <string>

#include "host_script.h"

namespace {

struct BadScript {
    const char* text;
    const char* error;
};

const BadScript kBadScripts[] = {
    {"jump 3\n", "s.txt:1: unknown action \"jump\""},
    {"# fine\n\nopen\n", "s.txt:3: missing the module number"},
    {"open 11\n", "s.txt:1: the module number must be from 1 to 10: 11"},
    {"open one\n", "s.txt:1: the module number must be a number: one"},
    {"open \"Group Scheduling\n", "s.txt:1: missing closing quote"},
    {"open 1 2\n", "s.txt:1: unexpected \"2\" at the end of the line"},
    {"menu \"File\"x\n", "s.txt:1: a blank must follow the closing quote"},
    {"menu File\"Exit\"\n", "s.txt:1: a quote inside the word \"File\""},
    {"key down meta\n", "s.txt:1: unknown modifier \"meta\": shift, ctrl or alt"},
    {"key ctrl\n", "s.txt:1: unknown key \"ctrl\""},
    {"key ab\n", "s.txt:1: unknown key \"ab\""},
    {"press 1008\n", "s.txt:1: press needs at X Y after the control id"},
    {"move 1008 at 10\n", "s.txt:1: missing the y of the point"},
    {"release 1008 at x 5\n", "s.txt:1: the x of the point must be a number: x"},
    {"move 1008 at 10 5 right\n", "s.txt:1: unknown modifier \"right\": shift, ctrl or alt"},
    {"doubleclick 1005 right\n", "s.txt:1: unknown modifier \"right\": shift, ctrl or alt"},
    {"click 1008 right at 5 5\n", "s.txt:1: unknown modifier \"at\": shift, ctrl or alt"},
    {"dialog\nend\n", "s.txt:1: dialog needs a template id or a caption in double quotes"},
    {"dialog 300\n  click 1\n", "s.txt:1: dialog block not closed by end"},
    {"dialog 300\n  fly 1\nend\n", "s.txt:2: unknown action \"fly\" in a dialog block"},
    {"dialog 300\n  box \"x\" OK\nend\n", "s.txt:2: box inside a dialog block: close the block with end first"},
    {"dialog 300\n  key F13\nend\n", "s.txt:2: unknown key \"f13\""},
    {"dialog 300\n  key return super\nend\n", "s.txt:2: unknown modifier \"super\": shift, ctrl or alt"},
    {"dialog 300\n  type 101 Alice\nend\n", "s.txt:2: the text to type must be in double quotes: Alice"},
    {"end\n", "s.txt:1: end without a dialog"},
    {"box \"Sure?\" Maybe\n", "s.txt:1: unknown answer \"maybe\": OK, Cancel, Yes, No, Abort, Retry or Ignore"},
    {"box Sure OK\n", "s.txt:1: the box text must be in double quotes: Sure"},
    {"date 2025-02-30\n", "s.txt:1: no such day: 2025-02-30"},
    {"date 14.03.2025\n", "s.txt:1: the date must be a date YYYY-MM-DD: 14.03.2025"},
    {"appointment add a \"Dentist\" 2025-03-14 09:10 30\n", "s.txt:1: the start time must be on a quarter hour: 09:10"},
    {"appointment add a \"Dentist\" 2025-03-14 25:00 30\n", "s.txt:1: the start time must be a time HH:MM: 25:00"},
    {"appointment add a \"Dentist\" 2025-03-14 09:00 20\n", "s.txt:1: the length must be whole quarter hours: 20"},
    {"appointment add a \"Dentist\" 2025-03-14 23:45 30\n", "s.txt:1: the appointment runs past midnight"},
    {"appointment add a \"A description much longer than thirty\" 2025-03-14 09:00 30\n",
     "s.txt:1: the description is longer than 30 characters"},
    {"press day 10 10\n", "s.txt:1: press day needs at X Y"},
    {"release day at 10\n", "s.txt:1: missing the y of the point"},
    {"move day at 10 10 right\n", "s.txt:1: unexpected \"right\" at the end of the line"},
    {"appointment change a \"Dentist\" 2025-03-14 09:00 30\n", "s.txt:1: no appointment \"a\" was added before this line"},
    {"appointment add a \"A\" 2025-03-14 09:00 30\nappointment add a \"B\" 2025-03-14 10:00 30\n",
     "s.txt:2: the label \"a\" is already used"},
    {"appointment move a\n", "s.txt:1: unknown appointment action \"move\": add, change or delete"},
    {"drag appointment review onto 1\n", "s.txt:1: no appointment \"review\" was added before this line"},
    {"drag note \"x\" onto 1\n", "s.txt:1: unknown record \"note\": appointment, task or mastertask"},
    {"drag task \"Report\" 2025-03-14 A1 20 onto 1\n", "s.txt:1: the actual time must be whole quarter hours"},
    {"drag task \"Report\" 2025-03-14 A1234 onto 1\n", "s.txt:1: the priority is too long"},
    {"drag mastertask \"Move\" 2025-03-14 1\n", "s.txt:1: expected onto ID: the control the record is dropped on"},
    {"drag mastertask \"A description much longer than thirty\" 2025-03-14 onto 1\n",
     "s.txt:1: the description is longer than 30 characters"},
    {"advance soon\n", "s.txt:1: the milliseconds must be a number: soon"},
    {"picture desk out.png\n", "s.txt:1: unknown window \"desk\": frame, module, window \"CAPTION\", control ID or screen"},
    {"picture dialog out.png\n", "s.txt:1: dialog can be looked at only inside a dialog block"},
    {"picture frame\n", "s.txt:1: missing the picture file"},
    {"picture menu \"File/Exit\"\n", "s.txt:1: missing the picture file"},
    {"picture menu File out.png\n", "s.txt:1: the menu command id must be a number: File"},
    {"dialog 300\n  picture menu 510 out.png\nend\n",
     "s.txt:2: picture menu is for the main window's menu bar, which does not open in a dialog block"},
    {"check frame shiny\n", "s.txt:1: unknown check \"shiny\""},
    {"check status Ready\n", "s.txt:1: the expected status text must be in double quotes: Ready"},
    {"check menu 510 bold\n", "s.txt:1: unknown menu state \"bold\": enabled, grayed, checked or unchecked"},
    {"check control 5 list \"a\" b\n", "s.txt:1: a list item must be in double quotes: b"},
};

TEST(HostScriptParser, BadLinesAreRefusedWithFileLineAndMessage) {
    for (const BadScript& bad : kBadScripts) {
        corvan::HostScript script;
        std::string error;
        EXPECT_FALSE(corvan::ParseHostScript(bad.text, "s.txt", script, error)) << bad.text;
        EXPECT_EQ(error, bad.error) << bad.text;
    }
}

TEST(HostScriptParser, GoodScriptGivesStepsAndExpectationsInOrder) {
    const char* text =
        "# a session\n"
        "open 1\n"
        "menu \"File/Special Days...\"\n"
        "dialog 300 \"Test Settings\"\n"
        "  type 101 \"Alice \\\"Al\\\" Smith\"\n"
        "  key return shift\n"
        "  check control 102 unchecked\n"
        "END\n"
        "box containing \"go on\" yes\n"
        "   \n"
        "appointment add dentist \"Dentist\" 2025-03-14 09:30 45 private\n"
        "appointment delete dentist\n"
        "check menu \"Test/Greyed\" grayed\n";
    corvan::HostScript script;
    std::string error;
    ASSERT_TRUE(corvan::ParseHostScript(text, "s.txt", script, error)) << error;
    using Kind = corvan::HostScript::Kind;
    const struct {
        Kind kind;
        int line;
    } expected[] = {{Kind::Step, 2}, {Kind::Step, 3}, {Kind::Dialog, 4}, {Kind::Box, 9},
                    {Kind::Step, 11}, {Kind::Step, 12}, {Kind::Step, 13}};
    ASSERT_EQ(script.entries.size(), std::size(expected));
    for (std::size_t i = 0; i < script.entries.size(); ++i) {
        EXPECT_EQ(script.entries[i].kind, expected[i].kind) << i;
        EXPECT_EQ(script.entries[i].line, expected[i].line) << i;
    }
    const corvan::HostScript::Entry& dialog = script.entries[2];
    EXPECT_EQ(dialog.templateId, 300);
    EXPECT_EQ(dialog.caption, "Test Settings");
    ASSERT_EQ(dialog.actions.size(), 3u);
    EXPECT_EQ(dialog.actions[0].description, "type 101 \"Alice \"Al\" Smith\"");
    const corvan::HostScript::Entry& box = script.entries[3];
    EXPECT_TRUE(box.partial);
    EXPECT_EQ(box.boxText, "go on");
    EXPECT_EQ(box.answer, 6);
    EXPECT_EQ(script.entries[0].step.description, "line 2: open 1");
}

// The mouse and key lines: at top level each is a step of its own, on the active module window;
// in a dialog block the scripted user's action they become.
struct ControlLine {
    const char* line;
    const char* action;  // the scripted user's action inside a dialog block
};

const ControlLine kControlLines[] = {
    {"click 1005", "click 1005"},
    {"click 1005 shift ctrl", "click 1005"},
    {"click 1008 right", "right click 1008"},
    {"click 1008 at 3 4 right ctrl alt", "right click 1008 at 3,4"},
    {"doubleclick 1005", "double-click 1005"},
    {"doubleclick 1008 at 30 9 shift", "double-click 1008 at 30,9"},
    {"press 1008 at 30 9", "mouse down 1008 at 30,9"},
    {"press 1008 at 30 9 right", "right mouse down 1008 at 30,9"},
    {"move 1008 at -2 90 shift", "mouse move 1008 at -2,90"},
    {"release 1008 at 40 9 right", "right mouse up 1008 at 40,9"},
    {"type 1003 \"Review\"", "type 1003 \"Review\""},
    {"key w ctrl", "key 87"},
    {"key 5 alt shift", "key 53"},
    {"key f10", "key 121"},
    {"select 1005 0", "select item 0 of 1005"},
};

TEST(HostScriptParser, MouseAndKeyLinesStandAtTopLevelAndInDialogs) {
    for (const ControlLine& c : kControlLines) {
        corvan::HostScript script;
        std::string error;
        ASSERT_TRUE(corvan::ParseHostScript(std::string(c.line) + "\n", "s.txt", script, error)) << error;
        ASSERT_EQ(script.entries.size(), 1u) << c.line;
        EXPECT_EQ(script.entries[0].kind, corvan::HostScript::Kind::Step) << c.line;
        EXPECT_EQ(script.entries[0].step.description, std::string("line 1: ") + c.line);
        ASSERT_TRUE(corvan::ParseHostScript("dialog 300\n  " + std::string(c.line) + "\nend\n", "s.txt", script, error))
            << error;
        ASSERT_EQ(script.entries.at(0).actions.size(), 1u) << c.line;
        EXPECT_EQ(script.entries[0].actions[0].description, c.action) << c.line;
    }
}

TEST(HostScriptParser, MissingFileIsReported) {
    corvan::HostScript script;
    std::string error;
    EXPECT_FALSE(corvan::ReadHostScript("/nonexistent/session.txt", script, error));
    EXPECT_EQ(error, "/nonexistent/session.txt: cannot read the script");
}

}  // namespace
