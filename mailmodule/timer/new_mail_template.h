// The new-mail dialog's template (105).
#pragma once

#include "win/resources.h"

#pragma GCC visibility push(hidden)

layer::DialogTemplate NewMailTemplate();

#pragma GCC visibility pop
