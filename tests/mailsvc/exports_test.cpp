// libemail.so as its callers bind it: every export by name and by ordinal.
#include <gtest/gtest.h>

#include <string>

#include "mail_fixture.h"
#include "mailsvc/email.h"
#include "win/library.h"

namespace {

struct Export {
    WORD ordinal;
    const char* name;
};

constexpr Export kExports[] = {{1, "LOGINSERVICES"},     {2, "LOGOUTSERVICES"},    {4, "SETLOGINPARAMS"},
                               {5, "GETLOGINPARAMS"},    {6, "RESETENUMREF"},      {7, "ENUMEMLMESSAGES"},
                               {8, "READEMLMESSAGE"},    {9, "DISPOSEEMLMESSAGE"}, {11, "QUERYNEWMESSAGES"},
                               {12, "DELETEEMLMESSAGE"}, {15, "ISSERVICEAVAILABLE"}, {19, "GETNUMUNREAD"},
                               {13, "COMPOSEMESSAGE"},   {14, "CHECKNAME"},        {16, "ADDRESSBOOK"},
                               {18, "SENDMAIL"},         {25, "DISPOSERECIPIENT"}, {35, "SENDMESSAGETO"},
                               {21, "READEMLMEETING"},   {24, "DISPOSESPLUSBUFFER"}, {28, "READEMLAPPT"},
                               {30, "SAVEEMLAPPT"},      {31, "SENDEMLAPPT"},       {32, "SENDEMLMEETING"},
                               {33, "LOGONEMLSCHEDULE"}, {34, "LOGOFFEMLSCHEDULE"},
                               {10, "DISPLAYEMLMESSAGE"}, {17, "SAVEEMLMESSAGE"},  {20, "BUTTONCONTROLSUBCLASSPROC"},
                               {22, "FORWARDEMLMESSAGE"}, {23, "REPLYEMLMESSAGE"},  {29, "RESPONDSPLUSAPPT"},
                               {50, "ONPRINTMAILMSG"}};

TEST(EmailLibrary, EveryExportIsBoundByNameAndByOrdinal) {
    // Loaded in a child, so that this process keeps only its own copy of the library's state.
    const std::string failures = ChildProcess([] {
        std::string problems;
        HINSTANCE email = LoadLibrary("EMAIL.DLL");
        if (!(HINSTANCE_ERROR < email)) return std::string("EMAIL.DLL did not load");
        for (const Export& e : kExports) {
            FARPROC byName = GetProcAddress(email, e.name);
            FARPROC byOrdinal = GetProcAddress(email, MAKEINTRESOURCE(e.ordinal));
            if (byName == nullptr) problems += std::string(e.name) + " is not exported\n";
            if (byOrdinal != byName) problems += std::string(e.name) + " has another ordinal\n";
        }
        // The classes behind the exports stay inside the library.
        if (GetProcAddress(email, "theMapiService") != nullptr) problems += "the service object is exported\n";
        using ResetRef = SHORT (*)(EmlEnumRef*);
        EmlEnumRef ref{};
        reinterpret_cast<ResetRef>(GetProcAddress(email, "RESETENUMREF"))(&ref);
        if (ref.serviceId != kFreshReference) problems += "RESETENUMREF did not run\n";
        // The library starts inside itself: its own copy loads MAPI.DLL.
        using Available = BOOL (*)(SHORT);
        reinterpret_cast<Available>(GetProcAddress(email, "ISSERVICEAVAILABLE"))(kMapiServiceId);
        if (!GetModuleHandle("MAPI.DLL")) problems += "the library's start-up did not load MAPI.DLL\n";
        if (!GetModuleHandle("SPLUS.DLL")) problems += "the library's start-up did not load SPLUS.DLL\n";
        return problems;
    }).Wait();
    EXPECT_EQ(failures, "");
}

}  // namespace
