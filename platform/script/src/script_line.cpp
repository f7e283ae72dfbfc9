// Splitting and reading script lines.
#include "script/script_line.h"

#include <cctype>

namespace uiscript {
namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool AllDigits(const std::string& s, std::size_t from = 0) {
    if (s.size() <= from) return false;
    for (std::size_t i = from; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

}  // namespace

std::vector<ScriptWord> SplitScriptLine(const std::string& line) {
    std::vector<ScriptWord> words;
    std::size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        ScriptWord word;
        if (line[i] == '"') {
            word.quoted = true;
            for (++i;; ++i) {
                if (i >= line.size()) throw ScriptError("missing closing quote");
                if (line[i] == '"') break;
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
                word.text += line[i];
            }
            ++i;
            if (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
                throw ScriptError("a blank must follow the closing quote");
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
                if (line[i] == '"') throw ScriptError("a quote inside the word \"" + word.text + "\"");
                word.text += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

const ScriptWord& ScriptLine::Word(const char* what) {
    if (AtEnd()) throw ScriptError(std::string("missing ") + what);
    return words_[next_++];
}

bool ScriptLine::Take(const char* keyword) {
    if (AtEnd() || words_[next_].quoted || Lower(words_[next_].text) != keyword) return false;
    ++next_;
    return true;
}

bool ScriptLine::NextIsNumber() const {
    return !AtEnd() && !words_[next_].quoted && AllDigits(words_[next_].text, words_[next_].text[0] == '-' ? 1 : 0);
}

std::string ScriptLine::Keyword(const char* what) {
    const ScriptWord& w = Word(what);
    if (w.quoted) throw ScriptError(std::string("expected ") + what + ", not a quoted text");
    return Lower(w.text);
}

std::string ScriptLine::Text(const char* what) {
    const ScriptWord& w = Word(what);
    if (!w.quoted) throw ScriptError(std::string(what) + " must be in double quotes: " + w.text);
    return w.text;
}

std::string ScriptLine::Path(const char* what) { return Word(what).text; }

std::int64_t ScriptLine::Number(const char* what, std::int64_t least, std::int64_t most) {
    const ScriptWord& w = Word(what);
    const bool negative = !w.text.empty() && w.text[0] == '-';
    if (w.quoted || !AllDigits(w.text, negative ? 1 : 0) || w.text.size() > 12)
        throw ScriptError(std::string(what) + " must be a number: " + w.text);
    std::int64_t value = std::stoll(w.text);
    if (value < least || value > most)
        throw ScriptError(std::string(what) + " must be from " + std::to_string(least) + " to " + std::to_string(most) +
                          ": " + w.text);
    return value;
}

void ScriptLine::End() {
    if (!AtEnd()) throw ScriptError("unexpected \"" + words_[next_].text + "\" at the end of the line");
}

}  // namespace uiscript
