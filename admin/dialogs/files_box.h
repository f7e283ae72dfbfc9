// The box after Rebuild Files or Purge Appointments that names the site's files the work could
// not do: string stringId with %s replaced by the names, one a line.
#pragma once

#include <string>
#include <vector>

#include "afx/afxwin.h"

void ShowFilesNotDoneBox(CWnd* owner, UINT stringId, const char* caption, const std::vector<std::string>& names);
