// The ids of the Read Message dialog and the Save Attachments dialog, their controls and strings.
#pragma once

#include "win/types.h"

constexpr WORD IDD_READ_MESSAGE = 102;
constexpr WORD IDD_SAVE_ATTACHMENTS = 1536;

// Read Message.
constexpr int IDC_READ_SAVE_ATTACHMENTS = 3;
constexpr int IDC_READ_SAVE = 1001;
constexpr int IDC_READ_FROM = 1008;
constexpr int IDC_READ_DATE = 1009;
constexpr int IDC_READ_TO = 1010;
constexpr int IDC_READ_CC = 1011;
constexpr int IDC_READ_SUBJECT = 1012;
constexpr int IDC_READ_TEXT = 1013;
constexpr int IDC_READ_ATTACHMENTS = 1014;
constexpr int IDC_READ_REPLY = 1041;
constexpr int IDC_READ_FORWARD = 1042;
constexpr int IDC_READ_NEXT = 1043;
constexpr int IDC_READ_PREV = 1044;
constexpr int IDC_READ_DELETE = 1045;
constexpr int IDC_READ_PRINT = 1047;
constexpr int IDC_READ_HIDDEN_DEFAULT = 1051;
constexpr int IDC_READ_HELP = 1052;

// Save Attachments (the common dialog's own controls keep their ids).
constexpr int IDC_SAVE_ATTACHMENT_LIST = 1014;
constexpr int IDC_SAVE_ATTACHMENT_NAME = 1046;
constexpr int IDC_SAVE_ONE = 1001;

constexpr UINT IDS_ERROR_SAVING_FILE = 6;
constexpr UINT IDS_INCLUDE_ORIGINAL = 10;
constexpr UINT IDS_ALREADY_EXISTS = 12;
constexpr UINT IDS_TEXT_NOT_SAVED = 203;
constexpr UINT IDS_MESSAGE_NOT_WRITTEN = 204;

constexpr ULONG_PTR kReadMessageHelpContext = 2070;
constexpr ULONG_PTR kSaveAttachmentsHelpContext = 2080;

// The seven bitmap buttons in the order of their window procedures: captions name their bitmaps.
struct ReadMessageButton {
    int id;
    const char* caption;
};
constexpr ReadMessageButton kReadMessageButtons[] = {
    {IDC_READ_REPLY, "&Reply..."}, {IDC_READ_FORWARD, "&Forward..."}, {IDC_READ_SAVE, "&Save..."},
    {IDC_READ_PREV, "&Prev..."},   {IDC_READ_NEXT, "&Next..."},       {IDC_READ_PRINT, "Prin&t..."},
    {IDC_READ_DELETE, "&Delete..."}};
constexpr int kReadMessageButtonCount = 7;
