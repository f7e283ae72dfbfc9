// The drawing half of the layer.
#pragma once

#include "win/gdi_dc.h"
#include "win/gdi_draw.h"
#include "win/gdi_log.h"
#include "win/gdi_objects.h"
#include "win/gdi_screen.h"
