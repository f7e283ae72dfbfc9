// Building drawing-log records (internal).
#pragma once

#include <initializer_list>
#include <string>

#include "win/gdi_log.h"

namespace layer::gdi {

// Fills a drawing-log record in a single expression, so that a drawing call can pass its name,
// arguments and object straight to Draw.
inline layer::DrawingRecord Record(std::string call, std::initializer_list<int> args, WORD object = 0,
                                   std::string text = {}) {
    layer::DrawingRecord r;
    r.call = std::move(call);
    r.args = args;
    r.object = object;
    r.text = std::move(text);
    return r;
}

}  // namespace layer::gdi
