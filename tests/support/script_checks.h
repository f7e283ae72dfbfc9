// Checks that a test's script ran as written: no unexpected modal, no failed action, nothing left.
#pragma once

#include <string>

#include "win/scripted_user.h"

namespace testsupport {

// Every failure and every unused expectation of the scripted user, one per line; empty when the
// script ran exactly as written.
std::string ScriptProblems();

}  // namespace testsupport

// In a test body: the script so far ran as written. Forgets the problems it reports.
#define EXPECT_SCRIPT_DONE()                                                  \
    do {                                                                      \
        std::string problems_ = ::testsupport::ScriptProblems();              \
        EXPECT_TRUE(problems_.empty()) << problems_;                          \
        ::layer::script::Clear();                                             \
    } while (0)
