// The Mail Options dialog's template (132).
#pragma once

#include "win/resources.h"

#pragma GCC visibility push(hidden)

layer::DialogTemplate MailOptionsTemplate();

#pragma GCC visibility pop
