// The texts the outbox pane shows: the strings of the module's string table (id and text, for
// whoever assembles the table) and the captions of their boxes.
#pragma once

#include "win/resources.h"

namespace teamcal {

inline constexpr layer::StringResource kNotifyInviteesString{
    23, "Would you like to notify the invitees of this action so they may remove the appointment from their "
        "schedules?"};
inline constexpr layer::StringResource kOfflineString{29, "This operation is not available in offline mode."};

inline constexpr const char kConfirmDeleteCaption[] = "Confirm Delete";
inline constexpr const char kInvalidOperationCaption[] = "Invalid Operation";
inline constexpr const char kDeleteRequestOperation[] = "delete request";
inline constexpr const char kEditRequestOperation[] = "edit request";

}  // namespace teamcal
