// The layer's system API as the deliverables include it.
#pragma once

#include "win/cursor.h"
#include "win/input.h"
#include "win/layer.h"
#include "win/library.h"
#include "win/message_queue.h"
#include "win/messages.h"
#include "win/paths.h"
#include "win/recorder.h"
#include "win/types.h"
#include "win/window.h"
