// Whether another process of the site can have the site lock at once: a child takes the lock and
// lets it go again.
#pragma once

#include <string>

#include "child_process.h"
#include "groupsched/data/site/site_lock.h"

namespace testsupport {

// The child's exit code: 0 when it had the site lock, otherwise not 0.
inline int OtherProcessTakesSiteLock(const std::string& site) {
    const pid_t other = Spawn([&] {
        const BOOL had = BEGINSITELOCK(FALSE, FALSE, nullptr, site.c_str());
        ENDSITELOCK();
        return had ? 0 : 1;
    });
    return ExitCodeOf(other);
}

}  // namespace testsupport
