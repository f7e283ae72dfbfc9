// TEAMCAL's exports by ordinal: the host module interface, the site connection and the poll
// timer's procedure.
#include "win/library.h"

LAYER_ORDINAL_TABLE(teamcal, {1, "GETCOMPATIBILITYVERSION"}, {2, "OPENMODULE"}, {3, "CLOSEMODULE"},
                    {4, "CREATEMODULEWINDOW"}, {5, "GETMODULEINFO"}, {6, "GETMENUITEMSTRING"},
                    {7, "GETMENUTITLESTRING"}, {8, "MODULENOTIFICATIONPROC"}, {9, "GETICONHANDLE"},
                    {10, "GETMENUHANDLE"}, {11, "PROCESSMENUITEMHELP"}, {16, "LOCATEWORKGROUPFILES"},
                    {30, "GETPATH"}, {31, "CONNECTTOWORKGROUP"}, {32, "CREATENEWWORKGROUP"},
                    {33, "ENUMWORKGROUPS"}, {101, "TIMERPROC"});
