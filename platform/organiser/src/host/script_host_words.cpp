#include "script_host_words.h"

#include <cstdio>
#include <string>

#include "host_days.h"
#include "script/script.h"

namespace corvan {

using uiscript::ScriptError;
using uiscript::ScriptLine;

LONG ReadDay(ScriptLine& line, const char* what) {
    const uiscript::ScriptWord& w = line.Word(what);
    if (w.quoted || w.text.size() != 10 || w.text[4] != '-' || w.text[7] != '-')
        throw ScriptError(std::string(what) + " must be a date YYYY-MM-DD: " + w.text);
    const LONG number = ParseDayText(w.text);
    if (number <= 0) throw ScriptError(std::string("no such day: ") + w.text);
    return number;
}

int ReadSlot(ScriptLine& line, const char* what) {
    const uiscript::ScriptWord& w = line.Word(what);
    int hours = 0, minutes = 0;
    char tail = 0;
    if (w.quoted || w.text.size() != 5 || w.text[2] != ':' ||
        std::sscanf(w.text.c_str(), "%2d:%2d%c", &hours, &minutes, &tail) != 2 || hours > 23 || minutes > 59)
        throw ScriptError(std::string(what) + " must be a time HH:MM: " + w.text);
    if (minutes % 15 != 0) throw ScriptError(std::string(what) + " must be on a quarter hour: " + w.text);
    return hours * 4 + minutes / 15;
}

}  // namespace corvan
