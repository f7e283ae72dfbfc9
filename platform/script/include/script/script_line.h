// One line of a script split into words, and the reading of its arguments. A word is a run
// of non-blank characters or a text in double quotes (\" and \\ stand for a quote and a
// backslash inside it). Every reading function throws ScriptError with a message for the person
// who wrote the script; the parser adds the file name and line number.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace uiscript {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ScriptWord {
    std::string text;
    bool quoted = false;
};

// Splits the line; throws on a quote that is not closed or a quoted text run into a word.
std::vector<ScriptWord> SplitScriptLine(const std::string& line);

class ScriptLine {
public:
    explicit ScriptLine(std::vector<ScriptWord> words) : words_(std::move(words)) {}

    bool AtEnd() const { return next_ >= words_.size(); }
    // The next word is this bare keyword (taken when it is).
    bool Take(const char* keyword);
    bool NextIsQuoted() const { return !AtEnd() && words_[next_].quoted; }
    bool NextIsNumber() const;
    // A bare word, lower-cased (an action name, a keyword).
    std::string Keyword(const char* what);
    // A quoted text.
    std::string Text(const char* what);
    // A quoted text or a bare word, as written (a file path).
    std::string Path(const char* what);
    // A decimal number within the bounds.
    std::int64_t Number(const char* what, std::int64_t least, std::int64_t most);
    // The next word whatever it is, for readings of a program's own (a date, a time).
    const ScriptWord& Word(const char* what);
    // Nothing may follow.
    void End();

private:
    std::vector<ScriptWord> words_;
    std::size_t next_ = 0;
};

}  // namespace uiscript
