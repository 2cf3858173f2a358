// The figure window: opened from the report on the run shown with the models drawn there,
// following each run while open, its titles edited, and the figure saved through the dialog as
// SVG (parsed back), PDF (its page size) and PNG (its pixels and resolution), or copied; in
// both languages.
#include "Sorbix_figure.h"
#include "Sorbix_main.h"
#include "Sorbix_report.h"
#include "figure_export.h"
#include "figure_preview.h"
#include "gui_program_checks.h"
#include "gui_program_fixture.h"
#include "models_figure.h"
#include "models_section.h"
#include "row_choice_table.h"
#include "window_help.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>

// Lets sorbix::Language be a QTest data column for the language rows.
Q_DECLARE_METATYPE(sorbix::Language)

namespace {

using sorbix::testing::RunOnText;

// Ten C and G pairs, one pair per line. The tests therefore expect 10 points, and 11 markers once
// the legend's sample marker is counted.
const QString ExampleData = QStringLiteral("0.01 0.52\n0.02 1.12\n0.04 1.55\n0.06 1.98\n"
                                           "0.08 2.10\n0.10 2.35\n0.14 2.44\n0.18 2.69\n"
                                           "0.24 2.71\n0.30 2.86\n");

// The report window opened on the last run, its models fitted.
TForm5* OpenReport() {
    // Button4 opens the report, whose models are fitted in the background. The wait allows up to
    // 60 s, and qFatal ends the whole run, since no later step could work without fitted models.
    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
    TForm5* report = Form1->ReportWindow();
    if (!QTest::qWaitFor([report] { return report->Models()->Ready(); }, 60000))
        qFatal("the report's models were not fitted");
    return report;
}

// Button2 creates or shows the figure window. FigureWindow can still be null, which is checked
// before waiting up to 60 s for a figure to be drawn.
TForm6* OpenFigure(TForm5* report) {
    QTest::mouseClick(report->Button2, Qt::LeftButton);
    TForm6* figure = report->FigureWindow();
    if (!figure || !QTest::qWaitFor([figure] { return figure->Figure().has_value(); }, 60000))
        qFatal("the figure window drew nothing");
    return figure;
}

// Keys of the ticked model boxes, in the order ModelBoxes yields them; callers compare the result
// with a sorted list of drawn models.
QStringList Ticked(const TForm6& window) {
    QStringList keys;
    for (const auto& [key, box] : window.ModelBoxes)
        if (box->isChecked())
            keys << key;
    return keys;
}

// What an SVG document draws: each path with the fill and stroke it has from its groups, and
// every text.
struct SvgPath {
    // The d attribute and the fill, stroke and stroke width in force for the path; each is empty
    // when neither the path nor any enclosing group sets it.
    QString data, fill, stroke, strokeWidth;
};
struct SvgContents {
    QList<SvgPath> paths;
    QStringList texts;
};

// Walks the document as a stream and keeps a stack of the open groups' attributes, so inherited
// styles can be resolved without building a tree.
SvgContents ParsedSvg(const QByteArray& document) {
    SvgContents contents;
    QXmlStreamReader xml(document);
    QList<QXmlStreamAttributes> groups;
    // Looks at the element's own attribute first, then the groups from the innermost outward. For
    // example, in a group with fill none inside a group with stroke #ff0000, a bare path gets fill
    // none and stroke #ff0000.
    const auto inherited = [&](const QXmlStreamAttributes& own, const QString& name) {
        if (own.hasAttribute(name))
            return own.value(name).toString();
        for (qsizetype i = groups.size() - 1; i >= 0; --i)
            if (groups[i].hasAttribute(name))
                return groups[i].value(name).toString();
        return QString();
    };
    // Paths inside defs are only definitions and are not drawn where they stand, so they are left
    // out of the count.
    bool inDefinitions = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            if (name == QStringLiteral("defs"))
                inDefinitions = true;
            // Pushed here and popped at the matching end tag, so the stack always mirrors the
            // groups that enclose the current element.
            if (name == QStringLiteral("g"))
                groups << xml.attributes();
            if (name == QStringLiteral("path") && !inDefinitions)
                contents.paths << SvgPath{
                    xml.attributes().value(QStringLiteral("d")).toString(),
                    inherited(xml.attributes(), QStringLiteral("fill")),
                    inherited(xml.attributes(), QStringLiteral("stroke")),
                    inherited(xml.attributes(), QStringLiteral("stroke-width"))};
            // readElementText with IncludeChildElements reads through the element's end tag. A
            // tspan inside a text therefore becomes part of that text and is not listed again.
            if (name == QStringLiteral("text") || name == QStringLiteral("tspan"))
                contents.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement()) {
            if (xml.name() == QStringLiteral("g"))
                groups.removeLast();
            if (xml.name() == QStringLiteral("defs"))
                inDefinitions = false;
        }
    }
    // A malformed document aborts the run, since counts taken from it would be meaningless.
    if (xml.hasError())
        qFatal("SVG not well formed: %s", qPrintable(xml.errorString()));
    return contents;
}

// A point's marker: a filled disc of two arcs, with no outline.
bool IsMarker(const SvgPath& path) {
    // The check needs a black fill, no stroke set on the path or its groups, and exactly two arc
    // commands in the path data. A curve has no arcs, and an outline would set a stroke.
    return path.fill == QStringLiteral("#000000") && path.stroke.isEmpty() &&
           path.data.count(QLatin1Char('A')) == 2;
}

// A curve across the plot: an outline of many segments.
bool IsCurveOf(const SvgPath& path, const QColor& color) {
    // color.name() gives the #rrggbb form the SVG uses. More than 100 spaces in the path data
    // stands for a curve drawn from many segments, which separates it from axes or legend lines in
    // the same colour.
    return path.fill == QStringLiteral("none") && path.stroke == color.name() &&
           path.data.count(QLatin1Char(' ')) > 100;
}

// Gives empty bytes when the file cannot be opened, so the later match or contains check fails as
// a test failure and not as a crash.
QByteArray FileBytes(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class FigureWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openedFromTheReportWithTheModelsDrawnThere();
    void followsEachRunWhileOpenAndSaysWhenThereIsNothingToDraw();
    void editedTitlesAndChosenCurvesShowInTheSvg();
    void saveDialogWritesEachFormatAtTheChosenSize();
    void unknownExtensionIsRefusedAndLeavesNoFile();
    void copyPutsAnImageAndSvgOnTheClipboard();
    void modelAtALimitHasItsLimitingCurveAndNoBand();
    void everyControlIsReadOutByWhatItShows_data();
    void everyControlIsReadOutByWhatItShows();

private:
    sorbix::testing::ProgramUnderTest program_;
};

// The language is reset to Russian before every start, because the language test switches it
// partway through its run.
void FigureWindowTest::init() {
    sorbix::PrepareApplication(*qApp, sorbix::Language::Russian);
    program_.Start();
}

void FigureWindowTest::cleanup() {
    program_.Stop();
}

// The window is made on first use only, with the curves the report draws.
void FigureWindowTest::openedFromTheReportWithTheModelsDrawnThere() {
    RunOnText(ExampleData);
    TForm5* report = OpenReport();
    QCOMPARE(report->FigureWindow(), nullptr);
    TForm6* window = OpenFigure(report);
    QVERIFY(window->isVisible());
    QStringList drawn = report->Models()->DrawnModels();
    drawn.sort();
    QCOMPARE(Ticked(*window), drawn);
    QVERIFY(drawn.contains(QStringLiteral("langmuir")));
    const sorbix::FigureDescription figure = *window->Figure();
    QCOMPARE(figure.points.size(), 10);
    QCOMPARE(figure.curves.size(), drawn.size());
    QCOMPARE(figure.xTitle, QStringLiteral("C"));
    QCOMPARE(figure.yTitle, QStringLiteral("G"));
    QVERIFY(!figure.band); // until the user asks for it
    // Ticking the band box must put a band into the figure right away, with no wait.
    window->BandBox->click();
    QVERIFY(window->Figure()->band);
    // When Langmuir is the chosen model, the box text must name it. For any other model the check
    // compares with an empty string and always passes.
    QVERIFY(window->BandBox->text().contains(
        report->Models()->ChosenModel() == QStringLiteral("langmuir") ? QStringLiteral("Ленгмюр")
                                                                      : QString()));
    // Opened again, the same window, with the curves the report draws now.
    window->close();
    // Column 1 of the report's table holds the model names. Ticking Henry and unticking the
    // Langmuir rows changes DrawnModels before the figure is opened again.
    sorbix::RowChoiceTable* table = report->Models()->Table();
    for (int row = 0; row < table->rowCount(); ++row) {
        QTableWidgetItem* name = table->item(row, 1);
        if (name->text() == QStringLiteral("Генри"))
            name->setCheckState(Qt::Checked);
        if (name->text().startsWith(QStringLiteral("Ленгмюр")))
            name->setCheckState(Qt::Unchecked);
    }
    drawn = report->Models()->DrawnModels();
    drawn.sort();
    QVERIFY(drawn.contains(QStringLiteral("henry")) && !drawn.contains(QStringLiteral("langmuir")));
    QTest::mouseClick(report->Button2, Qt::LeftButton);
    QCOMPARE(report->FigureWindow(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(Ticked(*window), drawn);
}

// Once opened, the window follows each run on its own. A run that fails must leave it with no
// figure, a visible state label mentioning the error, and the save and copy buttons disabled.
void FigureWindowTest::followsEachRunWhileOpenAndSaysWhenThereIsNothingToDraw() {
    RunOnText(ExampleData);
    TForm6* window = OpenFigure(OpenReport());
    // Closing the report shows that the figure keeps updating without the report window.
    Form1->ReportWindow()->close(); // the figure needs no report window
    RunOnText(sorbix::testing::NoisyData);
    // The update after a run is waited for. NoisyData is expected to give 30 points, unlike the 10
    // points of ExampleData.
    QVERIFY(QTest::qWaitFor(
        [window] { return window->Figure() && window->Figure()->points.size() == 30; }, 60000));
    QVERIFY(window->SaveButton->isEnabled());
    QVERIFY(window->State->isHidden());
    // The "x" cannot be read as a number, so the run fails and shows an error box.
    RunOnText(QStringLiteral("1 0.4\n2 x\n"));
    QVERIFY(!program_.ErrorBoxes().isEmpty());
    QVERIFY(!window->Figure());
    QVERIFY(window->State->isVisible());
    QVERIFY(window->State->text().contains(QStringLiteral("ошибкой")));
    QVERIFY(!window->SaveButton->isEnabled());
    QVERIFY(!window->CopyButton->isEnabled());
}

// One marker per point, one path per curve drawn, the band when asked for, and the titles the
// user typed.
void FigureWindowTest::editedTitlesAndChosenCurvesShowInTheSvg() {
    RunOnText(ExampleData);
    TForm6* window = OpenFigure(OpenReport());
    // Leaves exactly three model curves ticked, whatever the report had drawn.
    for (const auto& [key, box] : window->ModelBoxes)
        box->setChecked(key == QStringLiteral("langmuir") || key == QStringLiteral("freundlich") ||
                        key == QStringLiteral("sips"));
    window->XTitleEdit->setText(QStringLiteral("Cₑ, ммоль/л"));
    window->YTitleEdit->setText(QStringLiteral("Адсорбция, мг/г"));
    window->BandBox->setChecked(true);
    const sorbix::FigureDescription figure = *window->Figure();
    QCOMPARE(figure.curves.size(), 3);
    // The figure is rendered through FigureSvg at the window's chosen size and parsed back. The
    // three curves are matched only by their colours, so each colour must belong to exactly one
    // path.
    const SvgContents svg = ParsedSvg(sorbix::FigureSvg(figure, window->FigureSize()));
    // The legend's sample is a marker too.
    QCOMPARE(std::ranges::count_if(svg.paths, IsMarker), figure.points.size() + 1);
    for (const sorbix::FigureCurve& curve : figure.curves)
        QCOMPARE(
            std::ranges::count_if(
                svg.paths, [&](const SvgPath& path) { return IsCurveOf(path, curve.style.color); }),
            1);
    QVERIFY(svg.texts.contains(QStringLiteral("Cₑ, ммоль/л")));
    QVERIFY(svg.texts.contains(QStringLiteral("Адсорбция, мг/г")));
    QVERIFY(svg.texts.contains(QStringLiteral("95% доверительная полоса")));
    // A title emptied goes back to the default.
    window->YTitleEdit->clear();
    QCOMPARE(window->Figure()->yTitle, QStringLiteral("G"));
}

void FigureWindowTest::saveDialogWritesEachFormatAtTheChosenSize() {
    RunOnText(ExampleData);
    TForm6* window = OpenFigure(OpenReport());
    QTemporaryDir folder;
    QString asked;
    // Replaces the save dialog with a function that returns whatever asked holds at the moment of
    // each click.
    window->SetFileQuestion([&asked](QWidget&) { return asked; });
    // 80 × 60 mm at 300 dpi by default, then 120 × 90 mm at 150 dpi.
    for (const auto& [width, height, dots, pixels] :
         {std::tuple{8.0, 6.0, 300, QSize(945, 709)},
          std::tuple{12.0, 9.0, 150, QSize(709, 531)}}) {
        // Both boxes take centimetres, so 8.0 means 80 mm. At 300 dpi that gives 80 / 25.4 × 300 =
        // 944.9, rounded to 945 pixels, and 60 mm gives 708.7, rounded to 709. At 150 dpi, 120 mm
        // gives 709 pixels and 90 mm gives 531.5, rounded down to 531.
        window->WidthBox->setValue(width);
        window->HeightBox->setValue(height);
        window->DotsBox->setValue(dots);
        const QString stem = folder.filePath(QStringLiteral("figure-%1").arg(dots));
        for (const char* extension : {".svg", ".pdf", ".png"}) {
            asked = stem + QLatin1String(extension);
            QTest::mouseClick(window->SaveButton, Qt::LeftButton);
            QVERIFY2(QFile::exists(asked), qPrintable(asked));
        }
        const QImage png(stem + QStringLiteral(".png"));
        QCOMPARE(png.size(), pixels);
        // The PNG stores its resolution in dots per metre. At 300 dpi that is about 11811, and
        // 11811 × 0.0254 rounds back to 300.
        QCOMPARE(std::lround(png.dotsPerMeterX() * 0.0254), dots);
        QCOMPARE(std::lround(png.dotsPerMeterY() * 0.0254), dots);
        // The page in points, 72 to the inch, to the whole point that the PDF writer keeps.
        const QRegularExpressionMatch page =
            QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                .match(QString::fromLatin1(FileBytes(stem + QStringLiteral(".pdf"))));
        QVERIFY(page.hasMatch());
        // The expected page width is 8 cm × 72 / 2.54 ≈ 226.8 points. The tolerance of 1 allows
        // for the writer keeping whole points.
        QVERIFY(std::fabs(page.captured(1).toDouble() - width * 72 / 2.54) < 1);
        QVERIFY(std::fabs(page.captured(2).toDouble() - height * 72 / 2.54) < 1);
        const QByteArray svg = FileBytes(stem + QStringLiteral(".svg"));
        // The SVG gives its size in millimetres, so 8.0 cm has to appear as width="80mm".
        QVERIFY(svg.contains(QStringLiteral("width=\"%1mm\"").arg(width * 10).toUtf8()));
        QVERIFY(svg.contains(QStringLiteral("height=\"%1mm\"").arg(height * 10).toUtf8()));
    }
    QVERIFY(program_.ErrorBoxes().isEmpty());
    // A dialog closed without a name saves nothing.
    asked.clear();
    QTest::mouseClick(window->SaveButton, Qt::LeftButton);
    // Three formats at each of two sizes make six files. The empty name from the last click must
    // not have added a seventh.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 6);
}

// A .bmp name is refused as an unknown format, and a name in a missing folder cannot be written.
// Each must add exactly one error box that shows the path with native separators.
void FigureWindowTest::unknownExtensionIsRefusedAndLeavesNoFile() {
    RunOnText(ExampleData);
    TForm6* window = OpenFigure(OpenReport());
    QTemporaryDir folder;
    for (const QString& name : {folder.filePath(QStringLiteral("figure.bmp")),
                                folder.filePath(QStringLiteral("no-such-folder/figure.svg"))}) {
        window->SetFileQuestion([&name](QWidget&) { return name; });
        const qsizetype before = program_.ErrorBoxes().size();
        QTest::mouseClick(window->SaveButton, Qt::LeftButton);
        QCOMPARE(program_.ErrorBoxes().size(), before + 1);
        QVERIFY2(program_.ErrorBoxes().back().contains(QDir::toNativeSeparators(name)),
                 qPrintable(program_.ErrorBoxes().back()));
    }
    // Only the first box, the one for the wrong extension, has to list the formats that are
    // accepted.
    QVERIFY(program_.ErrorBoxes().front().contains(QStringLiteral(".svg, .pdf или .png")));
    // Neither attempt may leave a file or a folder behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(),
             0);
}

// A copy carries no chosen size here, so the bitmap comes out at the default 80 × 60 mm at 300
// dpi, which is 945 × 709 pixels. The SVG put alongside it holds 10 point markers plus the legend
// sample.
void FigureWindowTest::copyPutsAnImageAndSvgOnTheClipboard() {
    RunOnText(ExampleData);
    TForm6* window = OpenFigure(OpenReport());
    QApplication::clipboard()->clear();
    QTest::mouseClick(window->CopyButton, Qt::LeftButton);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data->hasImage());
    QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(), QSize(945, 709));
    const SvgContents svg = ParsedSvg(data->data(QStringLiteral("image/svg+xml")));
    QCOMPARE(std::ranges::count_if(svg.paths, IsMarker), 11);
}

// On falling points the monolayer isotherm runs to a constant: the legend says so, and that it
// has no band; the line through the origin has one.
void FigureWindowTest::modelAtALimitHasItsLimitingCurveAndNoBand() {
    // As C rises from 1 to 16, G falls from 0.4 to 0.12. On these points the Langmuir fit ends at
    // its limit and becomes a constant, while the line through the origin still fits normally.
    const sorbix::report::FitReportInput input{{1, 2, 4, 8, 16}, {0.4, 0.3, 0.2, 0.15, 0.12}, {}};
    const std::vector<sorbix::report::ModelFit> fits = sorbix::report::CompareModels(input);
    // The models to draw, then the model whose band is asked for.
    sorbix::FigureChoice choice{{QStringLiteral("langmuir"), QStringLiteral("henry")},
                                QStringLiteral("langmuir")};
    sorbix::FigureDescription figure = sorbix::ModelsFigure(fits, input, {}, {}, choice);
    // With the band asked for Langmuir at its limit, the figure gets no band, and one note that
    // contains "у предела" explains why.
    QVERIFY(!figure.band);
    QCOMPARE(figure.notes.size(), 1);
    QVERIFY2(figure.notes[0].contains(QStringLiteral("у предела")), qPrintable(figure.notes[0]));
    const auto langmuir = std::ranges::find_if(figure.curves, [](const sorbix::FigureCurve& curve) {
        return curve.name.startsWith(QStringLiteral("Ленгмюр"));
    });
    QVERIFY(langmuir != figure.curves.end());
    QVERIFY(langmuir->name.endsWith(QStringLiteral("предел")));
    QCOMPARE(langmuir->curve.kind, sorbix::report::CurveKind::Constant);
    // Moving the band to Henry brings the band back and leaves no note.
    choice.bandModel = QStringLiteral("henry");
    figure = sorbix::ModelsFigure(fits, input, {}, {}, choice);
    QVERIFY(figure.band);
    QVERIFY(figure.notes.isEmpty());
}

void FigureWindowTest::everyControlIsReadOutByWhatItShows_data() {
    QTest::addColumn<sorbix::Language>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("save");
    QTest::addColumn<QString>("points");
    QTest::newRow("Russian") << sorbix::Language::Russian << "Sorbix - рисунок"
                             << "Сохранить…"
                             << "точки";
    QTest::newRow("English") << sorbix::Language::English << "Sorbix - figure"
                             << "Save…"
                             << "points";
}

// Names are what the controls show, descriptions say what they do, and in English no Russian
// is left in the window or the figure.
void FigureWindowTest::everyControlIsReadOutByWhatItShows() {
    QFETCH(sorbix::Language, language);
    QFETCH(QString, title);
    QFETCH(QString, save);
    QFETCH(QString, points);
    // The program is stopped before the language changes and started again after it, so its
    // windows are made anew once the language has been set.
    program_.Stop();
    sorbix::PrepareApplication(*qApp, language);
    program_.Start();
    RunOnText(ExampleData);
    TForm6* window = OpenFigure(OpenReport());
    // Ticking the parameter and band boxes adds their texts to the figure, so those texts are
    // checked for the language too.
    window->ParametersBox->setChecked(true);
    window->BandBox->setChecked(true);
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->SaveButton->text(), save);
    QStringList texts{window->windowTitle()};
    // Every button, checkable ones included, must be read out by its visible text and must have a
    // description. Both texts are collected for the language check below.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        QCOMPARE(sorbix::testing::AccessibleText(button, QAccessible::Name), button->text());
        QVERIFY2(!button->accessibleDescription().isEmpty(), qPrintable(button->text()));
        texts << button->text() << button->accessibleDescription();
    }
    // F1 opens the window's own help, which says how to save the figure.
    QTest::keyClick(window->SaveButton, Qt::Key_F1);
    QVERIFY(window->Help->isVisible());
    QVERIFY2(window->Help->Text->text().contains(save), qPrintable(window->Help->Text->text()));
    texts << window->Help->windowTitle() << window->Help->Text->text();
    window->Help->close();
    // Covers the line edits that are not the inner editor of a spin box, together with the spin
    // boxes themselves. An inner editor takes its meaning from its spin box, which is checked in
    // its place.
    for (QWidget* field : window->findChildren<QWidget*>())
        if ((qobject_cast<QLineEdit*>(field) &&
             !qobject_cast<QAbstractSpinBox*>(field->parentWidget())) ||
            qobject_cast<QAbstractSpinBox*>(field)) {
            QVERIFY(!field->accessibleName().isEmpty());
            QVERIFY(!field->accessibleDescription().isEmpty());
            texts << field->accessibleName() << field->accessibleDescription();
        }
    const sorbix::FigureDescription figure = *window->Figure();
    QCOMPARE(figure.pointsName, points);
    const SvgContents svg = ParsedSvg(sorbix::FigureSvg(figure, window->FigureSize()));
    texts << svg.texts;
    if (language == sorbix::Language::English) {
        // "[ГК] =" is removed before the search, so a text such as "К = 2.1" passes while any
        // other Cyrillic letter fails the check.
        static const QRegularExpression cyrillic(QStringLiteral("[а-яА-ЯёЁ]"));
        // Г and К are the constants' letters in every language.
        for (const QString& text : texts)
            QVERIFY2(!QString(text)
                          .remove(QRegularExpression(QStringLiteral("[ГК] =")))
                          .contains(cyrillic),
                     qPrintable(text));
    }
    // Numbers with a point, whatever the language.
    QVERIFY(std::ranges::any_of(svg.texts, [](const QString& text) {
        return text.contains(QRegularExpression(QStringLiteral("R² = 0\\.9")));
    }));
}

QTEST_MAIN(FigureWindowTest)
#include "gui_figure_window_test.moc"
