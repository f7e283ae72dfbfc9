// The engine's invariant check, ACCESS_CHECK(cond), on in the sanitizer build. It checks only what
// the engine itself made in the current call: a page read from the file is outside input, and a
// fault in one gives a result code, never an abort.
#pragma once

#include "win/invariant_check.h"

#define ACCESS_CHECK(cond) INVARIANT_CHECK("engine", cond)
