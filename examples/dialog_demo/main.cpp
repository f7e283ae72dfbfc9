// The example session: a person fills in a meeting request, forgets the attendee, is told so,
// picks one and confirms. Everything the layer saw is printed as the transcript.
#include <cstdio>

#include "meeting_dialog.h"
#include "win/dialogs.h"
#include "win/scripted_user.h"

namespace script = layer::script;

int main() {
    layer::UseVirtualClock();
    layer::SetRecordingSink([](const layer::RecordedEvent& e) { std::printf("%s\n", layer::TranscriptLine(e).c_str()); });

    script::ExpectDialog(IDD_MEETING)
        .Type(IDC_DESCRIPTION, "Budget review for the first quarter")
        .Click(IDC_MANDATORY)
        .Click(IDC_FIND_TIME)
        .Click(IDOK)
        .Then(script::SelectItemText(IDC_ATTENDEES, "bob"))
        .Key(VK_RETURN);
    script::ExpectBox("No attendee has been selected!").Then(script::Answer(IDOK));
    script::ExpectBoxContaining("Send the request").Then(script::Answer(IDYES));

    MeetingRequest request;
    int result = AskForMeeting(request);
    if (result == IDOK) {
        std::string question = "Send the request \"" + request.description + "\" to " + request.attendee + "?";
        int answer = MessageBox(NULL, question.c_str(), "Meeting Request", MB_YESNO | MB_ICONQUESTION);
        std::printf("result: description=\"%s\" attendee=\"%s\" mandatory=%s sent=%s\n", request.description.c_str(),
                    request.attendee.c_str(), request.mandatory ? "yes" : "no", answer == IDYES ? "yes" : "no");
    }

    int problems = 0;
    for (const std::string& f : script::Failures()) std::printf("script failure: %s\n", f.c_str()), ++problems;
    for (const std::string& u : script::Unused()) std::printf("script unused: %s\n", u.c_str()), ++problems;
    return problems == 0 && result == IDOK ? 0 : 1;
}
