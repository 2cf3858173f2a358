/*
 * Builds and shows the note that says what an import did with a data file. ImportNoteText writes a
 * one-line note for a text taken as it was, or a five-line note for a table: delimiter and decimal
 * sign, header and comment lines, the chosen columns and the counts of pairs and skipped rows.
 * ShowImportNote always puts the note into the box's tooltip and status tip and deletes any popup
 * still shown; only a note that stands out also opens a NotePopup near the main window. The popup
 * is found again by its object name among the window's direct children, which is how a later note
 * replaces it.
 */
#include "import_note.h"

#include "data_box.h"
#include "error_box.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QToolTip>

namespace sorbix {
namespace {

// Fifteen seconds: how long the popup stays unless a click closes it sooner.
constexpr int NoteShownMilliseconds = 15000;
// ShownImportNote finds the popup by this name alone, so every popup must carry it.
const QString NoteObjectName = QStringLiteral("ImportNote");

// Only a translation context, so the note's texts are translated under ImportNote.
class ImportNote {
    Q_DECLARE_TR_FUNCTIONS(ImportNote)
};

QString DelimiterName(Delimiter delimiter) {
    switch (delimiter) {
    case Delimiter::Tab:
        return ImportNote::tr("табуляция");
    case Delimiter::Semicolon:
        return ImportNote::tr("точка с запятой");
    case Delimiter::Comma:
        return ImportNote::tr("запятая");
    case Delimiter::Spaces:
        // Spaces breaks out to the return below, which also covers any other value, so every path
        // returns a name.
        break;
    }
    return ImportNote::tr("пробелы");
}

QString DecimalSignName(DecimalSign sign) {
    return sign == DecimalSign::Comma ? ImportNote::tr("запятая") : ImportNote::tr("точка");
}

// "2 «Ce»", or "2" for a column the header does not name.
QString ColumnName(std::size_t column, const std::string& name) {
    const QString number = QString::number(column + 1);
    // Column 0 without a name reads "1"; column 1 named "Ce" reads "2 «Ce»".
    return name.empty() ? number
                        : ImportNote::tr("%1 «%2»", "a column's number and name")
                              .arg(number, QString::fromStdString(name));
}

QString HeaderLine(const ImportSummary& table) {
    const QString line =
        table.unitsLine
            ? ImportNote::tr("Строк заголовка: %1 (последняя из них - единицы измерения); строк "
                             "комментариев: %2.")
            : ImportNote::tr("Строк заголовка: %1; строк комментариев: %2.");
    // The header line count fills %1 and the comment line count %2, in that order.
    return line.arg(table.headerLines).arg(table.commentLines);
}

QString TableNote(const QString& fileName, const ImportSummary& table) {
    // The five sentences joined by line breaks make one note of five lines.
    return QStringList{ImportNote::tr("Файл «%1» прочитан как таблица.").arg(fileName),
                       ImportNote::tr("Разделитель: %1; десятичный знак: %2.")
                           .arg(DelimiterName(table.delimiter), DecimalSignName(table.decimalSign)),
                       HeaderLine(table),
                       ImportNote::tr("C - столбец %1, G - столбец %2.")
                           .arg(ColumnName(table.columns.c, table.cName),
                                ColumnName(table.columns.g, table.gName)),
                       ImportNote::tr("Взято пар: %1; пропущено строк без чисел: %2.")
                           .arg(table.pairs)
                           .arg(table.rowsLeftOut)}
        .join(QLatin1Char('\n'));
}

// Looks like a tooltip, but stays until its time is up or it is clicked: a tooltip goes at
// the first change of the active window, which opening a file at start-up brings at once.
class NotePopup final : public QLabel {
public:
    // A child of the main window with the tooltip flag: it floats like a tooltip but is owned by
    // the window and deleted when closed.
    NotePopup(const QString& note, QWidget* window) : QLabel(note, window, Qt::ToolTip) {
        setObjectName(NoteObjectName);
        setAttribute(Qt::WA_DeleteOnClose);
        setTextFormat(Qt::PlainText);
        setPalette(QToolTip::palette());
        setFont(QToolTip::font());
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setMargin(4);
        // The timer is tied to the popup, so a popup already closed by a click takes its pending
        // close with it.
        QTimer::singleShot(NoteShownMilliseconds, this, &QWidget::close);
    }

protected:
    void mousePressEvent(QMouseEvent*) override {
        // Any click closes the note, and WA_DeleteOnClose then deletes it.
        RunHandler([this] { close(); });
    }
};

// Just below the main window's frame, at the data box's left edge; above the window where the
// screen has no room below.
QPoint NotePosition(const DataBox& box, const QSize& noteSize) {
    const QWidget* window = box.window();
    const QRect frame = window->frameGeometry();
    // x is the box's position mapped from the window to the screen; y is the first pixel under the
    // window's frame.
    const QPoint below(window->mapToGlobal(box.pos()).x(), frame.bottom() + 1);
    const QScreen* screen = window->screen();
    // Without a screen the note goes below unchecked. With the frame's bottom at 900 and a note 80
    // high, y 901 ends at 981: below if the available bottom is 1000, above (frame top minus 80)
    // if it is 950.
    if (!screen || below.y() + noteSize.height() <= screen->availableGeometry().bottom())
        return below;
    return {below.x(), frame.top() - noteSize.height()};
}

} // namespace

QString ImportNoteText(const QString& fileName, const std::optional<ImportSummary>& table) {
    if (!table)
        return ImportNote::tr("Файл «%1» вставлен без изменений.").arg(fileName);
    return TableNote(fileName, *table);
}

void ShowImportNote(DataBox& box, const QString& note, bool standsOut) {
    box.setToolTip(note);
    box.setStatusTip(note);
    // Any earlier popup goes even when the new note does not stand out, so no stale note outlives
    // a later import; deleting null does nothing.
    delete ShownImportNote(box);
    if (!standsOut)
        return;
    auto* popup = new NotePopup(note, box.window());
    // Sized before it is placed, since NotePosition needs the note's height.
    popup->adjustSize();
    popup->move(NotePosition(box, popup->size()));
    popup->show();
}

QWidget* ShownImportNote(const DataBox& box) {
    // Only the window's direct children are searched, which is where NotePopup puts itself.
    return box.window()->findChild<QWidget*>(NoteObjectName, Qt::FindDirectChildrenOnly);
}

} // namespace sorbix
