#pragma once

#include "report_contents.h"

#include <QColor>
#include <functional>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace sorbix {

// The report's parts as the window lays them out: words that wrap, bold titles, and each part's
// table as a grid of labels, whose values are read out by what they show and described by their
// row, their column and their part of the report, as the result grid's cells are, and by every
// digit where they show fewer. A double click selects a whole number.
QLabel* WordsLabel(const QString& text, QWidget* parent);
QLabel* TitleLabel(const QString& text, QWidget* parent);

// What leads each row of a part's table in place of its caption, such as a check box, made for
// the row from its caption, and what the window's header says over them.
struct RowLeader {
    QString header;
    std::function<QWidget*(int row, const QString& caption, QWidget* parent)> make;
};

void AddReportSection(QVBoxLayout& layout, const ReportSection& section, QWidget* parent,
                      const RowLeader& leader = {});

// The colour of a value that needs a second look, such as an outlier's.
QColor WarningColor();

} // namespace sorbix
