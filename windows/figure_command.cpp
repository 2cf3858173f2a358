/*
 * Runs the `--figure` command line. Parsed turns the program's arguments into a FigureArguments or
 * a fault, RunFigureCommand prints any fault with the usage, and Draw imports the file, compares
 * the models, builds the figure and saves it. Every message goes to standard error with a "sorbix:
 * " prefix, and each run ends with one of the three exit statuses below.
 */
#include "figure_command.h"

#include "errors.h"
#include "figure_export.h"
#include "models_figure.h"
#include "report_messages.h"
#include "table_report.h"

#include <QDir>
#include <cstdio>
#include <cstring>
#include <optional>
#include <variant>

namespace sorbix {
namespace {

// The exit statuses: drawn, a file that gives no figure, and bad arguments or an unwritable OUT.
constexpr int Drawn = 0;
constexpr int NoFigure = 1;
constexpr int BadArguments = 2;

// Printed after every argument fault, after its message if it has one.
constexpr const char* Usage =
    "usage: sorbix --figure OUT FILE [--columns A,B] [--models NAME,NAME] [--band]\n"
    "  OUT: a file ending in .svg, .pdf or .png; FILE \"-\": standard input;\n"
    "  A and B: the C and G columns, by number from 1 or by name;\n"
    "  NAME: langmuir, henry, freundlich, temkin, jovanovic, sips, toth, redlich-peterson, khan\n";

struct FigureArguments {
    QString out;
    QString file;
    std::optional<ColumnRequest> columns;
    QStringList models; // none: the default ones
    bool band = false;
};

void Say(const QString& message) {
    // Flushed at once so the message is out before the program ends with its status.
    std::fputs(("sorbix: " + message + "\n").toUtf8().constData(), stderr);
    std::fflush(stderr);
}

// The arguments, or what is wrong with them (empty where the usage says all).
std::variant<FigureArguments, QString> Parsed(const QStringList& given) {
    FigureArguments arguments;
    QStringList positional;
    // given[0] is the program's name and given[1] is "--figure", which IsFigureCommand checked, so
    // the options start at 2.
    for (qsizetype i = 2; i < given.size(); ++i) {
        const QString& argument = given[i];
        const bool last = i + 1 == given.size();
        if (argument == QStringLiteral("--columns")) {
            // The value is the next argument, which ++i skips. A missing value or one
            // ParseColumnRequest refuses gives the empty fault, so only the usage is printed.
            if (last || !(arguments.columns = ParseColumnRequest(given[++i].toStdString())))
                return QString();
        } else if (argument == QStringLiteral("--models")) {
            if (last)
                return QString();
            // Each comma-separated name must be known to the report: "langmuir,foo" fails with
            // "unknown model foo".
            arguments.models = given[++i].split(QLatin1Char(','));
            for (const QString& key : arguments.models)
                if (!report::ModelNamed(key.toUtf8().constData()))
                    return QStringLiteral("unknown model ") + key;
        } else if (argument == QStringLiteral("--band")) {
            arguments.band = true;
        } else if (argument.startsWith(QStringLiteral("--"))) {
            // Any other word that starts with "--" is refused by name. A lone "-" for standard
            // input passes on to the positionals.
            return QStringLiteral("unknown option ") + argument;
        } else {
            positional << argument;
        }
    }
    // Exactly OUT and FILE, in that order; any other count shows the usage.
    if (positional.size() != 2)
        return QString();
    arguments.out = positional[0];
    arguments.file = positional[1];
    // The extension is checked before anything is imported, so "out.jpg" ends with status 2 at
    // once.
    if (!FigureFormatOf(arguments.out))
        return UnknownFigureFormatMessage(arguments.out);
    return arguments;
}

Units UnitsOf(const TableRow& row) {
    // A row without an import gives empty units.
    if (!row.import)
        return {};
    return {QString::fromStdString(row.import->cHeading.unit),
            QString::fromStdString(row.import->gHeading.unit)};
}

// The band's model: the first named, else the best.
QString BandModel(const std::vector<report::ModelFit>& fits, const FigureArguments& arguments) {
    if (!arguments.models.isEmpty())
        return arguments.models.front();
    for (const report::ModelFit& fit : fits)
        if (fit.rank == 1)
            return QString::fromUtf8(fit.model->key);
    // Empty when no fit is ranked first.
    return {};
}

int Draw(const FigureArguments& arguments) {
    const TableRow row = RunFileForTable(arguments.file.toStdString(), 0, arguments.columns);
    // No report input means no figure: the row's own message when its outcome is "error", else the
    // non-positive-data message.
    if (!row.reportInput) {
        Say(QString::fromStdString(row.outcome == "error"
                                       ? row.message
                                       : std::string(report::NonPositiveDataMessage.text)));
        return NoFigure;
    }
    const std::vector<report::ModelFit> fits = report::CompareModels(*row.reportInput);
    FigureChoice choice{arguments.models.isEmpty() ? DefaultModels(fits) : arguments.models};
    if (arguments.band)
        choice.bandModel = BandModel(fits, arguments);
    const FigureDescription figure = ModelsFigure(fits, *row.reportInput, {}, UnitsOf(row), choice);
    try {
        // SaveFigure writes in full or not at all, so a failure here leaves OUT as it was.
        SaveFigure(arguments.out, figure, PrintFigureSize);
    } catch (const ProgramError& error) {
        Say(QString::fromStdString(error.what()));
        return BadArguments;
    }
    return Drawn;
}

} // namespace

bool IsFigureCommand(int argc, char** argv) {
    // Only the first argument is checked, and it must be exactly "--figure".
    return argc > 1 && std::strcmp(argv[1], "--figure") == 0;
}

int RunFigureCommand(const QStringList& arguments) {
    const std::variant<FigureArguments, QString> parsed = Parsed(arguments);
    if (const auto* fault = std::get_if<QString>(&parsed)) {
        // An empty fault means the usage alone says what is wrong.
        if (!fault->isEmpty())
            Say(*fault);
        std::fputs(Usage, stderr);
        return BadArguments;
    }
    return Draw(std::get<FigureArguments>(parsed));
}

} // namespace sorbix
