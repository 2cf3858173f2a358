// How the report writes its numbers for a paper: values rounded to their standard errors on a
// table of pairs, Student's t, the parameters' units from those of C and G, and the session's
// units.
#include "parameter_units.h"
#include "report_numbers.h"
#include "session_units.h"

#include <QSignalSpy>
#include <QTest>

using sorbix::report::Figure;
using sorbix::report::ParameterUnit;

// These declarations let QTest columns hold Figure and ParameterUnit values and let QFETCH read
// them.
Q_DECLARE_METATYPE(Figure)
Q_DECLARE_METATYPE(ParameterUnit)

class ReportNumbersTest : public QObject {
    Q_OBJECT

private slots:
    void valuesAsPapersPrintThem_data();
    void valuesAsPapersPrintThem();
    void studentsT();
    void parameterUnits_data();
    void parameterUnits();
    void sessionUnitsSayWhenTheyChange();
};

void ReportNumbersTest::valuesAsPapersPrintThem_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<Figure>("error");
    QTest::addColumn<QString>("text");
    // The error is rounded to two significant figures and the value to the same decimal place:
    // 0.0676 becomes 0.068, and 3.2439 becomes 3.244.
    QTest::newRow("Г of the example")
        << 3.2439574904652063 << Figure(0.067622448393276566L) << "3.244 ± 0.068";
    QTest::newRow("К of the example")
        << 24.031718537806718 << Figure(1.7330587622226011L) << "24.0 ± 1.7";
    QTest::newRow("a zero after the point") << 0.30054 << Figure(0.00921723L) << "0.3005 ± 0.0092";
    // Here the error's two figures are 46 tens, so both round to tens: 456 becomes 460, and
    // 12345.6 becomes 12350.
    QTest::newRow("tens") << 12345.6 << Figure(456.0L) << "12350 ± 460";
    // 0.0996 rounds up to 0.10, which has two decimals, so the value keeps two: 1.23.
    QTest::newRow("up to a new digit") << 1.23456 << Figure(0.0996L) << "1.23 ± 0.10";
    // Trailing zeros stay to match the error's place: -0.0150.
    QTest::newRow("negative") << -0.015 << Figure(0.0033L) << "-0.0150 ± 0.0033";
    // A value that rounds to zero is written as 0, without a sign.
    QTest::newRow("rounded to nothing") << -0.04 << Figure(12.0L) << "0 ± 12";
    QTest::newRow("below a million") << 999999.0 << Figure(12.0L) << "999999 ± 12";
    // From a million up, and for small values, a common power of ten is taken out with a
    // superscript exponent.
    QTest::newRow("a million") << 1e6 << Figure(1.2e4L) << "(1.000 ± 0.012)×10⁶";
    QTest::newRow("large") << 5.5e8 << Figure(2.1e7L) << "(5.50 ± 0.21)×10⁸";
    QTest::newRow("small") << 1.23e-7 << Figure(4.5e-9L) << "(1.230 ± 0.045)×10⁻⁷";
    // A zero error leaves the value alone, with no "±".
    QTest::newRow("an exact fit") << 3.0 << Figure(0.0L) << "3";
    QTest::newRow("no error") << 3.2439574904652063 << Figure() << "3.24396";
}

void ReportNumbersTest::valuesAsPapersPrintThem() {
    QFETCH(double, value);
    QFETCH(Figure, error);
    QFETCH(QString, text);
    QCOMPARE(sorbix::ValueWithError(value, error), text);
}

// Against the tables' values.
void ReportNumbersTest::studentsT() {
    // The second argument is the count of significant digits: 2.306 has four, and 12.7062 has six.
    QCOMPARE(sorbix::FigureText(sorbix::StudentT(8), 4), QStringLiteral("2.306"));
    QCOMPARE(sorbix::FigureText(sorbix::StudentT(1), 6), QStringLiteral("12.7062"));
    QCOMPARE(sorbix::FigureText(sorbix::StudentT(28), 4), QStringLiteral("2.048"));
    // With zero degrees of freedom StudentT gives nothing, tested through its conversion to bool.
    QVERIFY(!sorbix::StudentT(0));
}

void ReportNumbersTest::parameterUnits_data() {
    QTest::addColumn<QString>("concentration");
    QTest::addColumn<QString>("adsorption");
    QTest::addColumn<ParameterUnit>("unit");
    QTest::addColumn<QString>("text");
    const QString mgL = QStringLiteral("мг/л"), mgG = QStringLiteral("мг/г");
    QTest::newRow("Г") << mgL << mgG << ParameterUnit{1, 0} << "мг/г";
    QTest::newRow("К") << mgL << mgG << ParameterUnit{0, -1} << "л/мг";
    QTest::newRow("KH") << mgL << mgG << ParameterUnit{1, -1} << "л/г";
    // A ParameterUnit holds the power of G's unit, the power of C's unit and, where given, a
    // symbol to which 1/C's unit is raised: {1, -1} gives мг/г·л/мг, which cancels to л/г.
    QTest::newRow("KF") << mgL << mgG << ParameterUnit{1, 0, "1/n"} << "(мг/г)·(л/мг)^(1/n)";
    QTest::newRow("aR") << mgL << mgG << ParameterUnit{0, 0, "g"} << "(л/мг)^g";
    QTest::newRow("n") << mgL << mgG << ParameterUnit{0, 0} << "";
    QTest::newRow("KH in litres") << "mmol/L"
                                  << "mmol/g" << ParameterUnit{1, -1} << "L/g";
    QTest::newRow("KH per cubic metre") << "mol/m³"
                                        << "mol/kg" << ParameterUnit{1, -1} << "m³/kg";
    QTest::newRow("К in molar") << "M"
                                << "mmol/g" << ParameterUnit{0, -1} << "1/M";
    // "M" is no fraction to cancel against, so it goes into the denominator.
    QTest::newRow("KH in molar") << "M"
                                 << "mmol/g" << ParameterUnit{1, -1} << "mmol/(g·M)";
    QTest::newRow("KF in molar") << "M"
                                 << "mmol/g" << ParameterUnit{1, 0, "1/n"}
                                 << "(mmol/g)·(1/M)^(1/n)";
    QTest::newRow("KF in per cent") << mgL << "%" << ParameterUnit{1, 0, "1/n"} << "%·(л/мг)^(1/n)";
    QTest::newRow("a unit with brackets")
        << "г/(м²·ч)" << mgG << ParameterUnit{0, -1} << "1/(г/(м²·ч))";
    QTest::newRow("C unknown") << "" << mgG << ParameterUnit{0, -1} << "";
    // An unknown C matters only when its power is nonzero; a unit built from G alone is still
    // written.
    QTest::newRow("C not needed") << "" << mgG << ParameterUnit{1, 0} << "мг/г";
    QTest::newRow("G unknown") << mgL << "" << ParameterUnit{1, -1} << "";
}

void ReportNumbersTest::parameterUnits() {
    QFETCH(QString, concentration);
    QFETCH(QString, adsorption);
    QFETCH(ParameterUnit, unit);
    QFETCH(QString, text);
    QCOMPARE(sorbix::ParameterUnitText(unit, {concentration, adsorption}), text);
}

void ReportNumbersTest::sessionUnitsSayWhenTheyChange() {
    sorbix::SessionUnits units;
    QSignalSpy changed(&units, &sorbix::SessionUnits::Changed);
    units.Set({QStringLiteral(" мг/л "), QStringLiteral("мг/г")});
    // Set trims spaces, so " мг/л " is stored as "мг/л".
    QCOMPARE(units.Current(), (sorbix::Units{QStringLiteral("мг/л"), QStringLiteral("мг/г")}));
    QCOMPARE(changed.size(), 1);
    units.Set({QStringLiteral("мг/л"), QStringLiteral("мг/г ")});
    // Once trimmed, this equals the current units, so no further signal is sent.
    QCOMPARE(changed.size(), 1);
    units.Set({});
    // Clearing the units counts as a change.
    QCOMPARE(changed.size(), 2);
}

QTEST_MAIN(ReportNumbersTest)
#include "gui_report_numbers_test.moc"
