// The warning that a renamed user still owns resources: they keep the old name as their owner
// name until each is edited.
#pragma once

#include <string>
#include <vector>

#include "admin/document/workgroup_doc.h"

// Appends the resources one a line ("\tNAME\n\r") while the text is shorter than listEnd.
void AppendResourceLines(std::string& text, const std::vector<std::string>& resources, std::size_t listEnd);

// The text of the warning: the resources listed one a line, as many as fit before the closing
// lines within the box's 686 characters.
std::string OwnerWarningText(const std::string& oldName, const std::string& newName,
                             const std::vector<std::string>& resources);

// Shows the warning, owned by the dialog, when the name changes and the user of oldName owns at
// least one resource.
void WarnWhenOwner(HWND owner, CWorkgroupDoc& doc, const std::string& oldName, const std::string& newName);
