// EMAIL's ids: the Select Service dialog and its controls, the strings, and the help.
#pragma once

#include "win/types.h"

// ---- Dialog templates and their controls ------------------------------------------------------

constexpr WORD IDD_SELECT_SERVICE = 105;
constexpr int IDC_SERVICE_LIST = 1022;
constexpr int IDC_SELECT_SERVICE_HELP = 1052;

// ---- Commands ---------------------------------------------------------------------------------

// Every dialog also answers this one with its help context.
constexpr UINT ID_CONTEXT_HELP = 523;

// ---- Strings ----------------------------------------------------------------------------------

constexpr UINT IDS_MAPI_SERVICE_NAME = 1;
constexpr UINT IDS_LOGIN_FAILED = 11;
constexpr UINT IDS_EMAIL_FILE_NAME = 13;

// ---- Help -------------------------------------------------------------------------------------

constexpr const char* kHelpFile = "CORVAN50.HLP";
constexpr ULONG_PTR kSelectServiceHelpContext = 2050;
