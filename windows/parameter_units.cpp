/*
 * Builds a parameter's unit text. The units of adsorption and concentration are split into named
 * factors, each with a signed power. Equal names are merged, so factors the two units share
 * cancel. The result is written back as a numerator over a bracketed denominator. A fractional
 * power is written apart, as the reciprocal concentration unit raised to that power, and joined to
 * the rest with a middle dot. A unit holding brackets or a caret is not split and counts as one
 * name.
 */
#include "parameter_units.h"

#include <QList>
#include <QPair>
#include <QRegularExpression>

namespace sorbix {
namespace {

// Named factors with their powers, in the order they come.
using Factors = QList<QPair<QString, int>>;

void Add(Factors& factors, const QString& name, int power) {
    for (auto& [existing, sum] : factors)
        if (existing == name) {
            // A repeated name adds to the power it already has. A sum of zero stays in the list,
            // and Product writes nothing for it: "мг/г" at power 1 and "мг/л" at power −1 leave
            // мг⁰, г⁻¹ and л¹, so the text is "л/г".
            sum += power;
            return;
        }
    factors.append({name, power});
}

// "мг/л" → мг¹ л⁻¹; a "1" stands for nothing; anything with brackets or powers is one factor.
Factors Parsed(const QString& unit, int power) {
    Factors factors;
    static const QRegularExpression compound(QStringLiteral("[()^]"));
    if (unit.contains(compound)) {
        Add(factors, unit, power);
        return factors;
    }
    const QStringList parts = unit.split(QLatin1Char('/'));
    static const QRegularExpression product(QStringLiteral("[·*]"));
    // Names before the first slash take the power, and every name after any slash takes the
    // negated power: "мг/л" at power 2 gives мг² and л⁻².
    for (qsizetype i = 0; i < parts.size(); ++i)
        for (const QString& name : parts[i].split(product))
            if (const QString trimmed = name.trimmed();
                !trimmed.isEmpty() && trimmed != QStringLiteral("1"))
                Add(factors, trimmed, i == 0 ? power : -power);
    return factors;
}

QString Product(const Factors& factors, int sign) {
    QStringList names;
    for (const auto& [name, power] : factors)
        if (power * sign > 0)
            names << (power * sign == 1 ? name
                                        : name + QLatin1Char('^') + QString::number(power * sign));
    return names.join(QChar(u'·'));
}

QString Written(const Factors& factors) {
    const QString numerator = Product(factors, 1);
    const QString denominator = Product(factors, -1);
    if (denominator.isEmpty())
        return numerator;
    // A denominator of several factors is bracketed so that the slash covers all of them: мг over
    // г and ч gives "мг/(г·ч)".
    const QString under = denominator.contains(QChar(u'·'))
                              ? QLatin1Char('(') + denominator + QLatin1Char(')')
                              : denominator;
    // With nothing above the slash a "1" stands there, so л⁻¹ alone is written "1/л".
    return (numerator.isEmpty() ? QStringLiteral("1") : numerator) + QLatin1Char('/') + under;
}

// A unit that is more than one name, bracketed to stand beside another or under a power.
QString Bracketed(const QString& unit) {
    static const QRegularExpression several(QStringLiteral("[/·*\\s]"));
    return unit.contains(several) ? QLatin1Char('(') + unit + QLatin1Char(')') : unit;
}

} // namespace

QString ParameterUnitText(const report::ParameterUnit& unit, const Units& units) {
    const bool needsG = unit.adsorption != 0;
    const bool needsC = unit.concentration != 0 || unit.power;
    // If a needed unit is missing, the whole text is empty rather than a partial unit.
    if ((needsG && units.adsorption.isEmpty()) || (needsC && units.concentration.isEmpty()))
        return {};
    Factors factors;
    if (needsG)
        for (const auto& [name, power] : Parsed(units.adsorption, unit.adsorption))
            Add(factors, name, power);
    if (unit.concentration != 0)
        for (const auto& [name, power] : Parsed(units.concentration, unit.concentration))
            Add(factors, name, power);
    const QString base = Written(factors);
    if (!unit.power)
        return base;
    // The power is a UTF-8 text. Longer than one character it is bracketed, so "1/n" becomes
    // "^(1/n)".
    const QString power = QString::fromUtf8(unit.power);
    const QString reciprocal = Bracketed(Written(Parsed(units.concentration, -1)));
    const QString raised = reciprocal + QLatin1Char('^') +
                           (power.size() > 1 ? QLatin1Char('(') + power + QLatin1Char(')') : power);
    // The reciprocal of "мг/л" is "л/мг", bracketed as "(л/мг)". With a base of "мг/г" the result
    // is "(мг/г)·(л/мг)^(1/n)", and with no base factors it is the raised part alone.
    return base.isEmpty() ? raised : Bracketed(base) + QChar(u'·') + raised;
}

} // namespace sorbix
