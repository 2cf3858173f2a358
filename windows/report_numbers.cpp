#include "report_numbers.h"

#include "number_text.h"

namespace sorbix {

QString FigureText(const report::Figure& value, int digits) {
    return value ? QString::fromStdString(report::LongDoubleText(*value, digits))
                 : ReportTexts::tr("не определено");
}

QString MeasuredText(double value) {
    return QString::number(value, 'g', 15);
}

QString Letters(const char* letters) {
    return QString::fromUtf8(letters);
}

} // namespace sorbix
