// The ids of the compose dialogs (Compose Message, its meeting-reply form, Sending Message), their
// controls and strings.
#pragma once

#include "win/types.h"

constexpr WORD IDD_COMPOSE_MESSAGE = 104;
constexpr WORD IDD_SENDING_MESSAGE = 113;
// The compose layout with everything but the text, Send, Cancel and Help disabled.
constexpr WORD IDD_MEETING_REPLY = 114;

constexpr int IDC_COMPOSE_ADDRESS = 3;
constexpr int IDC_COMPOSE_ATTACH = 4;
constexpr int IDC_COMPOSE_REMOVE = 6;
constexpr int IDC_COMPOSE_SUBJECT = 1012;
constexpr int IDC_COMPOSE_TEXT = 1019;
constexpr int IDC_COMPOSE_ATTACHMENTS = 1020;
constexpr int IDC_COMPOSE_TO_BUTTON = 1023;
constexpr int IDC_COMPOSE_TO_LIST = 1024;
constexpr int IDC_COMPOSE_CC_LIST = 1025;
constexpr int IDC_COMPOSE_NAME = 1026;
constexpr int IDC_COMPOSE_CC_BUTTON = 1027;
constexpr int IDC_COMPOSE_BCC = 1049;
constexpr int IDC_COMPOSE_HELP = 1052;

constexpr UINT IDS_NAME_ALREADY_LISTED = 7;
constexpr UINT IDS_NAME_NOT_RESOLVED = 8;
constexpr UINT IDS_SEND_FAILED = 201;
constexpr UINT IDS_SERVICE_NOT_LOGGED_ON = 202;

constexpr ULONG_PTR kComposeHelpContext = 2040;

// The Address button's caption: its bitmaps are named by it with the suffixes U, D, F and X.
constexpr const char* kAddressCaption = "&Address...";
