// EMAIL's exports by ordinal.
#include "mailsvc/email.h"
#include "win/library.h"

LAYER_ORDINAL_TABLE(email, {1, "LOGINSERVICES"}, {2, "LOGOUTSERVICES"}, {3, "SETUPSERVICES"},
                    {4, "SETLOGINPARAMS"}, {5, "GETLOGINPARAMS"}, {6, "RESETENUMREF"}, {7, "ENUMEMLMESSAGES"},
                    {8, "READEMLMESSAGE"},
                    {9, "DISPOSEEMLMESSAGE"}, {11, "QUERYNEWMESSAGES"}, {12, "DELETEEMLMESSAGE"},
                    {15, "ISSERVICEAVAILABLE"}, {19, "GETNUMUNREAD"},
                    {13, "COMPOSEMESSAGE"}, {14, "CHECKNAME"}, {16, "ADDRESSBOOK"}, {18, "SENDMAIL"},
                    {25, "DISPOSERECIPIENT"}, {35, "SENDMESSAGETO"},
                    // Meetings.
                    {21, "READEMLMEETING"}, {24, "DISPOSESPLUSBUFFER"}, {28, "READEMLAPPT"}, {29, "RESPONDSPLUSAPPT"},
                    {30, "SAVEEMLAPPT"}, {31, "SENDEMLAPPT"}, {32, "SENDEMLMEETING"}, {33, "LOGONEMLSCHEDULE"},
                    {34, "LOGOFFEMLSCHEDULE"},
                    // Reading.
                    {10, "DISPLAYEMLMESSAGE"}, {17, "SAVEEMLMESSAGE"}, {20, "BUTTONCONTROLSUBCLASSPROC"},
                    {22, "FORWARDEMLMESSAGE"}, {23, "REPLYEMLMESSAGE"},
                    // Printing.
                    {50, "ONPRINTMAILMSG"});
