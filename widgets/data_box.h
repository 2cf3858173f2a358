#pragma once

#include "text_lists.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <functional>

namespace sorbix {

// The lines of a plain text box, as the calculation reads and rewrites them. Every Replace and
// Delete is an edit of the box's text, so the box's change signal fires for each.
class TextBoxLines final : public LineList {
public:
    explicit TextBoxLines(QPlainTextEdit& box) : box_(box) {}

    int Count() const override;
    std::string Get(int index) const override;
    void Replace(int index, const std::string& line) override;
    void Delete(int index) override;

private:
    QTextBlock Line(int index) const; // raises "List index out of bounds" outside 0..Count-1

    QPlainTextEdit& box_;
};

// The data box: a plain text box with no wrapping whose text is a list of lines.
class DataBox final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit DataBox(QWidget* parent = nullptr);

    LineList& Lines() { return lines_; }

    // What a file dragged onto the box does, set by whoever opens such files. Each handler
    // returns false for a drag it leaves to the text box, as the box leaves every drag without
    // them.
    struct FileDrops {
        std::function<bool(QDropEvent&)> acceptDrag; // entering or moving
        std::function<bool(QDropEvent&)> drop;
    };
    void TakeFileDrops(FileDrops drops) { fileDrops_ = std::move(drops); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    // A file dragged onto the box goes to its file drops; other drags are the text box's own.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool AcceptsFileDrag(QDropEvent& event) const;
    bool TakesFileDrop(QDropEvent& event) const;

    TextBoxLines lines_{*this};
    FileDrops fileDrops_;
};

} // namespace sorbix
