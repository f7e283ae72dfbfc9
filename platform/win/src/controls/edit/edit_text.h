// The text of an edit control with its selection, lines and undo (internal).
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace layer::controls {

// Positions are character offsets, 0 .. length. The selection runs from the anchor to the caret
// (either may come first). In a multi-line control CR LF ends a line and counts as one step of the
// caret, which never stands between the two; a single-line control holds one line whatever it
// contains. Each edit can be undone (one level; undoing again redoes); a run of typing at the caret
// undoes as one.
class EditText {
public:
    explicit EditText(bool multiLine = false) : multiLine_(multiLine) {}

    bool multiLine() const { return multiLine_; }
    const std::string& text() const { return text_; }
    int length() const { return static_cast<int>(text_.size()); }
    int anchor() const { return anchor_; }
    int caret() const { return caret_; }
    int selectionStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
    int selectionEnd() const { return anchor_ < caret_ ? caret_ : anchor_; }
    bool hasSelection() const { return anchor_ != caret_; }

    // Replaces the whole text: caret at the start, nothing to undo.
    void SetText(std::string text);
    // Selects from anchor to caret, each clamped to the text.
    void Select(int anchor, int caret);
    // Moves the caret; with extend the anchor stays, else the selection collapses there.
    void MoveCaret(int position, bool extend);

    // Edits: false when nothing changed. typing marks an insertion that continues a typing run.
    bool ReplaceSelection(const std::string& replacement, bool typing = false);
    // Deletes the selection, or else the character before / after the caret.
    bool DeleteBackward();
    bool DeleteForward();
    bool canUndo() const { return undo_.has_value(); }
    bool Undo();
    void EmptyUndo() { undo_.reset(); }

    // Caret steps.
    int PreviousPosition(int position) const;
    int NextPosition(int position) const;
    int PreviousWordStart(int position) const;
    int NextWordStart(int position) const;
    // The word (run of non-blank characters) at a position, or the empty run there.
    std::pair<int, int> WordAt(int position) const;

    // Lines, counted from 0; a line's text excludes its CR LF.
    int LineCount() const;
    int LineOf(int position) const;
    // Where a line starts, or -1 past the last line.
    int LineStart(int line) const;
    int LineLength(int line) const;
    std::string Line(int line) const;
    int LineStartOf(int position) const { return LineStart(LineOf(position)); }
    int LineEndOf(int position) const { return LineStartOf(position) + LineLength(LineOf(position)); }
    // The position at a column of a line, both clamped.
    int PositionAt(int line, int column) const;

private:
    struct Snapshot {
        std::string text;
        int anchor = 0;
        int caret = 0;
    };

    int Clamp(int position) const;
    bool IsLineBreakAt(int position) const;
    void SaveUndo();
    void Replace(int start, int end, const std::string& replacement);

    bool multiLine_;
    std::string text_;
    int anchor_ = 0;
    int caret_ = 0;
    std::optional<Snapshot> undo_;
    bool typingRun_ = false;  // the last edit was typing and the caret has stayed at its end
};

}  // namespace layer::controls
