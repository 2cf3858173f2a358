#pragma once

#include "Sorbix_main.h"
#include "Sorbix_report.h"
#include "report_copying.h"

#include <QString>
#include <QTest>

namespace sorbix::testing {

// The example's ten points, which the report's tests run on.
inline const QString ReportExampleData =
    QStringLiteral("0.01 0.52\n0.02 1.12\n0.04 1.55\n0.06 1.98\n0.08 2.10\n0.10 2.35\n"
                   "0.14 2.44\n0.18 2.69\n0.24 2.71\n0.30 2.86\n");

// The report window, opened by its button in the main window.
inline TForm5* OpenReport() {
    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    return Form1->ReportWindow();
}

// The section of the report's contents with that title; none where there is none.
inline const ReportSection* Section(const ReportContents& contents, const QString& title) {
    for (const ReportSection& section : contents.sections)
        if (section.title == title)
            return &section;
    return nullptr;
}

} // namespace sorbix::testing
