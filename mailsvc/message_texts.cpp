#include "mailsvc/message_texts.h"

#include "mailsvc/message_date.h"

std::string JoinRecipientNames(const MapiMessage& message, bool toRecipients, const std::string& separator) {
    std::string names;
    bool first = true;
    for (ULONG i = 0; message.lpRecips != nullptr && i < message.nRecipCount; ++i) {
        const MapiRecipDesc& recipient = message.lpRecips[i];
        if ((recipient.ulRecipClass == MAPI_TO) != toRecipients) continue;
        names += (first ? "" : separator) + OrEmpty(recipient.lpszName);
        first = false;
    }
    return names;
}

std::string MessageDateText(const MapiMessage& message) {
    char text[kMessageDateSize];
    return FormatMessageDate(message.lpszDateReceived, text);
}

namespace {

// "From:  " and the sender's name when there is a sender, "Subject:  " and the subject when there
// is one, each line ending with "\r\n".
std::string FromAndSubjectLines(const MapiMessage& message) {
    std::string lines;
    if (message.lpOriginator != nullptr) {
        lines += "From:  " + std::string(OrEmpty(message.lpOriginator->lpszName)) + "\r\n";
    }
    if (message.lpszSubject != nullptr) lines += "Subject:  " + std::string(message.lpszSubject) + "\r\n";
    return lines;
}

}  // namespace

std::string QuotedMessage(const MapiMessage& message) {
    std::string text = "\r\n--------------------\r\n" + FromAndSubjectLines(message);
    text += "Date:  " + MessageDateText(message) + "\r\n\r\n";
    return text + OrEmpty(message.lpszNoteText);
}

std::string SavedMessageText(const MapiMessage& message) {
    std::string text = FromAndSubjectLines(message);
    text += "Date:  " + MessageDateText(message) + "\r\n";
    if (message.nFileCount != 0 && message.lpFiles != nullptr) {
        std::string names;
        for (ULONG i = 0; i < message.nFileCount; ++i) {
            if (i != 0) names += ", ";
            names += OrEmpty(message.lpFiles[i].lpszFileName);
        }
        text += "File Attachments:  " + names + "\r\n";
    }
    return text + "\r\n" + OrEmpty(message.lpszNoteText);
}

std::string PrintedMessageText(const MapiMessage& message) {
    std::string text = "From:   \t\t";
    if (message.lpOriginator != nullptr) text += OrEmpty(message.lpOriginator->lpszName);
    text += "\nTo:    \t\t" + JoinRecipientNames(message, true, "; ") + "\n";
    const std::string others = JoinRecipientNames(message, false, "; ");
    bool anyOther = false;
    for (ULONG i = 0; message.lpRecips != nullptr && i < message.nRecipCount; ++i) {
        anyOther = anyOther || message.lpRecips[i].ulRecipClass != MAPI_TO;
    }
    if (anyOther) text += "Cc:    \t\t" + others + "\n";
    text += "Subject:\t\t" + std::string(OrEmpty(message.lpszSubject)) + "\n";
    text += "Date:  \t\t" + MessageDateText(message) + "\n\n\n";
    text += OrEmpty(message.lpszNoteText);
    return text + std::string(1, '\0');
}
