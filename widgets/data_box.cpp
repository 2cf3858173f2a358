#include "data_box.h"

#include "error_box.h"
#include "errors.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

namespace sorbix {

// A text that ends with a line break has one more block than lines: its last, empty block is
// not a line. An empty box therefore has no lines and a lone line break one empty line.
int TextBoxLines::Count() const {
    const QTextDocument* document = box_.document();
    const bool endsWithLineBreak = document->lastBlock().text().isEmpty();
    return document->blockCount() - (endsWithLineBreak ? 1 : 0);
}

QTextBlock TextBoxLines::Line(int index) const {
    if (index < 0 || index >= Count())
        RaiseListIndexOutOfBounds(index);
    return box_.document()->findBlockByNumber(index);
}

std::string TextBoxLines::Get(int index) const {
    return Line(index).text().toStdString();
}

namespace {

// The program's own edits cannot be undone and end the box's undo history, as a program's
// replacement empties a text box's undo buffer. Kept, every run would add its clean-up to a
// history that grows for as long as the program runs.
// Each edit is one edit block, which still makes it one change of the text, but lets the box
// lay the line out once when the edit is done rather than at every move of the cursor.
template <typename Edit>
void EditWithoutUndo(QPlainTextEdit& box, const QTextBlock& line, Edit edit) {
    QTextCursor cursor(line);
    box.setUndoRedoEnabled(false);
    cursor.beginEditBlock();
    edit(cursor);
    cursor.endEditBlock();
    box.setUndoRedoEnabled(true);
}

// The end of the line's text, before its line break if it has one.
int LineEnd(const QTextBlock& line) {
    return line.position() + line.length() - 1;
}

} // namespace

void TextBoxLines::Replace(int index, const std::string& line) {
    const QTextBlock block = Line(index);
    EditWithoutUndo(box_, block, [&](QTextCursor& cursor) {
        cursor.setPosition(LineEnd(block), QTextCursor::KeepAnchor);
        cursor.insertText(QString::fromStdString(line));
    });
}

// The line goes with the line break after it. The last line has none, and taking only its
// text leaves the text ending with a line break, which is one line fewer all the same.
void TextBoxLines::Delete(int index) {
    const QTextBlock line = Line(index);
    const QTextBlock next = line.next();
    EditWithoutUndo(box_, line, [&](QTextCursor& cursor) {
        cursor.setPosition(next.isValid() ? next.position() : LineEnd(line),
                           QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });
}

DataBox::DataBox(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves the focus as in the other boxes; tabs still arrive with pasted columns.
    setTabChangesFocus(true);
}

// Shift+Enter would put a line separator inside a line, which looks like a line break but
// would not split the line for the calculation; it makes an ordinary line break here.
void DataBox::keyPressEvent(QKeyEvent* event) {
    RunHandler([&] {
        if (event->matches(QKeySequence::InsertLineSeparator))
            insertPlainText(QStringLiteral("\n"));
        else
            QPlainTextEdit::keyPressEvent(event);
    });
}

// A text box of the platform the program was designed on cannot hold a NUL character; one
// pasted here would cut the error messages that quote a line short.
void DataBox::insertFromMimeData(const QMimeData* source) {
    RunHandler([&] {
        if (!source->hasText())
            return;
        QString text = source->text();
        text.remove(QChar(u'\0'));
        insertPlainText(text);
    });
}

bool DataBox::AcceptsFileDrag(QDropEvent& event) const {
    return fileDrops_.acceptDrag && fileDrops_.acceptDrag(event);
}

bool DataBox::TakesFileDrop(QDropEvent& event) const {
    return fileDrops_.drop && fileDrops_.drop(event);
}

void DataBox::dragEnterEvent(QDragEnterEvent* event) {
    RunHandler([&] {
        if (!AcceptsFileDrag(*event))
            QPlainTextEdit::dragEnterEvent(event);
    });
}

void DataBox::dragMoveEvent(QDragMoveEvent* event) {
    RunHandler([&] {
        if (!AcceptsFileDrag(*event))
            QPlainTextEdit::dragMoveEvent(event);
    });
}

void DataBox::dropEvent(QDropEvent* event) {
    RunHandler([&] {
        if (!TakesFileDrop(*event))
            QPlainTextEdit::dropEvent(event);
    });
}

} // namespace sorbix
