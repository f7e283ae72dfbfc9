// CRVMAIL's exports by ordinal: the host module interface and the mail timer's procedure.
#include "win/library.h"

LAYER_ORDINAL_TABLE(crvmail, {1, "GETCOMPATIBILITYVERSION"}, {2, "OPENMODULE"}, {3, "CLOSEMODULE"},
                    {4, "CREATEMODULEWINDOW"}, {5, "GETMODULEINFO"}, {6, "GETMENUITEMSTRING"},
                    {7, "GETMENUTITLESTRING"}, {8, "NOTIFYPROC"}, {9, "GETICONHANDLE"}, {10, "GETMENUHANDLE"},
                    {11, "PROCESSMENUITEMHELP"}, {14, "MAILTIMERPROC"});
