// Change User Password for one workgroup: the user's member record read under the site lock, the
// dialog run with the poll timer stopped, and the new log-in password saved as the record's
// verifier under the site lock again. A saved log-in (PASSWORD) follows the new password.
#pragma once

#include "afx/afxwin.h"

// Nothing happens when the site lock is not had or the user has no record in the workgroup; when
// the lock for saving is not had, the new password is lost.
void ChangeUserPassword(int workgroupIndex, CWnd* parent);
