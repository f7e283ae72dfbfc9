// The box that tells the user of a damaged site file: once a session, naming the first site file
// found damaged and asking for the administrator's Rebuild Files.
#pragma once

namespace teamcal {

// Shows the box when a damaged site file waits, the module window exists and the site lock is
// not held: a stop beep and a task-modal stop box owned by the window, with the poll timer
// stopped meanwhile. Otherwise the file waits for the next call.
void ShowDamagedFileBox();

}  // namespace teamcal
