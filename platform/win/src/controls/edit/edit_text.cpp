/*
 * Keeps an edit control's text as one string, with the selection as two offsets into it. An edit
 * saves a snapshot for undo and then goes through Replace, which also collapses the selection; a
 * continuing run of typing skips the snapshot. No line table is kept: the line functions search
 * the text for CR LF on each call, so their cost grows with its length.
 */
#include "controls/edit/edit_text.h"

#include <algorithm>
#include <cctype>

namespace layer::controls {
namespace {

constexpr const char* kLineBreak = "\r\n";

// The cast matters: isspace is undefined for negative char values. CR and LF count as blank, so
// word steps cross line ends.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

void EditText::SetText(std::string text) {
    text_ = std::move(text);
    anchor_ = caret_ = 0;
    undo_.reset();
    // Otherwise the next typed character could pass for part of the old run and be stored without
    // a snapshot.
    typingRun_ = false;
}

void EditText::Select(int anchor, int caret) {
    anchor_ = Clamp(anchor);
    caret_ = Clamp(caret);
    // Placing the caret ends a typing run, even at the same spot, so the next character typed
    // saves its own snapshot.
    typingRun_ = false;
}

void EditText::MoveCaret(int position, bool extend) { Select(extend ? anchor_ : position, position); }

bool EditText::ReplaceSelection(const std::string& replacement, bool typing) {
    if (!hasSelection() && replacement.empty()) return false;
    // Typing a, b, c in a row saves only the state before a, so one Undo removes all three. Typing
    // over a selection saves a new snapshot.
    bool continuesRun = typing && typingRun_ && !hasSelection();
    if (!continuesRun) SaveUndo();
    Replace(selectionStart(), selectionEnd(), replacement);
    typingRun_ = typing;
    return true;
}

bool EditText::DeleteBackward() {
    if (hasSelection()) return ReplaceSelection("");
    if (caret_ == 0) return false;
    SaveUndo();
    Replace(PreviousPosition(caret_), caret_, "");
    return true;
}

bool EditText::DeleteForward() {
    if (hasSelection()) return ReplaceSelection("");
    if (caret_ == length()) return false;
    SaveUndo();
    Replace(caret_, NextPosition(caret_), "");
    return true;
}

bool EditText::Undo() {
    if (!undo_) return false;
    // Copied before text_ is overwritten: it becomes the new undo state, so a second Undo swaps
    // back.
    Snapshot current{text_, anchor_, caret_};
    text_ = std::move(undo_->text);
    anchor_ = undo_->anchor;
    caret_ = undo_->caret;
    undo_ = std::move(current);
    typingRun_ = false;
    return true;
}

int EditText::PreviousPosition(int position) const {
    position = Clamp(position);
    // In a multi-line "a\r\nb", 3 steps back to 1, so DeleteBackward removes CR and LF together.
    if (position >= 2 && IsLineBreakAt(position - 2)) return position - 2;
    return std::max(position - 1, 0);
}

int EditText::NextPosition(int position) const {
    position = Clamp(position);
    if (IsLineBreakAt(position)) return position + 2;
    return std::min(position + 1, length());
}

int EditText::PreviousWordStart(int position) const {
    int p = Clamp(position);
    while (p > 0 && IsBlank(text_[p - 1])) --p;
    while (p > 0 && !IsBlank(text_[p - 1])) --p;
    return p;
}

int EditText::NextWordStart(int position) const {
    int p = Clamp(position);
    while (p < length() && !IsBlank(text_[p])) ++p;
    while (p < length() && IsBlank(text_[p])) ++p;
    return Clamp(p);
}

// Looks both ways, so a position just behind a word still finds it: in "ab cd", 2 gives {0, 2}.
std::pair<int, int> EditText::WordAt(int position) const {
    int start = Clamp(position);
    int end = start;
    while (start > 0 && !IsBlank(text_[start - 1])) --start;
    while (end < length() && !IsBlank(text_[end])) ++end;
    return {start, end};
}

int EditText::LineCount() const {
    if (!multiLine_) return 1;
    // A break at the very end opens an empty last line: "a\r\n" counts 2.
    int count = 1;
    for (std::size_t at = text_.find(kLineBreak); at != std::string::npos; at = text_.find(kLineBreak, at + 2)) ++count;
    return count;
}

int EditText::LineOf(int position) const {
    if (!multiLine_) return 0;
    int line = 0;
    for (std::size_t at = text_.find(kLineBreak); at != std::string::npos && static_cast<int>(at) + 2 <= position;
         at = text_.find(kLineBreak, at + 2))
        ++line;
    return line;
}

int EditText::LineStart(int line) const {
    if (line < 0 || (!multiLine_ && line > 0)) return -1;
    std::size_t start = 0;
    for (int i = 0; i < line; ++i) {
        std::size_t at = text_.find(kLineBreak, start);
        if (at == std::string::npos) return -1;
        start = at + 2;
    }
    return static_cast<int>(start);
}

int EditText::LineLength(int line) const {
    int start = LineStart(line);
    if (start < 0) return 0;
    if (!multiLine_) return length();
    std::size_t end = text_.find(kLineBreak, static_cast<std::size_t>(start));
    return (end == std::string::npos ? length() : static_cast<int>(end)) - start;
}

std::string EditText::Line(int line) const {
    int start = LineStart(line);
    if (start < 0) return std::string();
    return text_.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(LineLength(line)));
}

int EditText::PositionAt(int line, int column) const {
    line = std::clamp(line, 0, LineCount() - 1);
    return LineStart(line) + std::clamp(column, 0, LineLength(line));
}

int EditText::Clamp(int position) const {
    position = std::clamp(position, 0, length());
    // A position between CR and LF moves back before the CR.
    if (position > 0 && IsLineBreakAt(position - 1)) --position;
    return position;
}

bool EditText::IsLineBreakAt(int position) const {
    return multiLine_ && position >= 0 && position + 1 < length() && text_[position] == '\r' &&
           text_[position + 1] == '\n';
}

void EditText::SaveUndo() { undo_ = Snapshot{text_, anchor_, caret_}; }

// Leaves undo to the caller, which must call SaveUndo before this, while the old text and
// selection are still there.
void EditText::Replace(int start, int end, const std::string& replacement) {
    text_.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), replacement);
    anchor_ = caret_ = start + static_cast<int>(replacement.size());
}

}  // namespace layer::controls
