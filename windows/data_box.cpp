#include "data_box.h"

#include "error_box.h"
#include "errors.h"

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
template <typename Edit> void EditWithoutUndo(QPlainTextEdit& box, Edit edit) {
    box.setUndoRedoEnabled(false);
    edit();
    box.setUndoRedoEnabled(true);
}

} // namespace

void TextBoxLines::Replace(int index, const std::string& line) {
    QTextCursor cursor(Line(index));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    EditWithoutUndo(box_, [&] { cursor.insertText(QString::fromStdString(line)); });
}

// The line goes with the line break after it. The last line has none, and taking only its
// text leaves the text ending with a line break, which is one line fewer all the same.
void TextBoxLines::Delete(int index) {
    const QTextBlock line = Line(index);
    QTextCursor cursor(line);
    const QTextBlock next = line.next();
    if (next.isValid())
        cursor.setPosition(next.position(), QTextCursor::KeepAnchor);
    else
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    EditWithoutUndo(box_, [&] { cursor.removeSelectedText(); });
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

} // namespace sorbix
