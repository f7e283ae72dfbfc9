// EMAIL's resource ids: strings, the Select Service dialog and its help context.
#pragma once

#include "win/types.h"

constexpr UINT IDS_MAPI_SERVICE_NAME = 1;
constexpr UINT IDS_LOGIN_FAILED = 11;
constexpr UINT IDS_EMAIL_FILE_NAME = 13;

constexpr WORD IDD_SELECT_SERVICE = 105;
constexpr int IDC_SERVICE_LIST = 1022;
constexpr int IDC_SELECT_SERVICE_HELP = 1052;

// Help: every dialog also answers command 523 with its context.
constexpr const char* kHelpFile = "CORVAN50.HLP";
constexpr UINT ID_CONTEXT_HELP = 523;
constexpr ULONG_PTR kSelectServiceHelpContext = 2050;
