#pragma once

#include "report_contents.h"

class QLabel;
class QVBoxLayout;
class QWidget;

namespace sorbix {

// The report's parts as the window lays them out: words that wrap, bold titles, and each part's
// table as a grid of labels, whose values are read out by what they show and described by their
// row, their column and their part of the report, as the result grid's cells are.
QLabel* WordsLabel(const QString& text, QWidget* parent);
QLabel* TitleLabel(const QString& text, QWidget* parent);
void AddReportSection(QVBoxLayout& layout, const ReportSection& section, QWidget* parent);

} // namespace sorbix
