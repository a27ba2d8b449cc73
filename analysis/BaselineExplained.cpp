/*
 * Puts the figures of one baseline calculation into translated paragraphs without working any of
 * them out again. baselineExplanation first tests whether there is a result, then follows the
 * order of the calculation: average and trend, exhaustion, the user's estimate. Its fractional
 * figures go through baselineFigureText, so they share one rounding and one decimal sign.
 */
#include "analysis/BaselineExplained.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace vaylo {

namespace {

QString days(long long n)
{
    return QCoreApplication::translate("BaselineExplained", "%n day(s)", nullptr, int(n));
}

} // namespace

QString baselineFigureText(double value)
{
    if (!std::isfinite(value))
        return QCoreApplication::translate("BaselineExplained", "no number");
    // Rounded before formatting, with halves away from zero: 4.625 becomes 462.5, then 463, and is
    // written "4.63".
    QString t = QString::number(std::round(value * 100) / 100, 'f', 2);
    // There are two decimals at this point, so the trimming stops at the decimal point at the
    // latest: "10.00" becomes "10." and then "10", keeping the zero that belongs to the ten.
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    // A small negative such as -0.004 rounds to negative zero, whose sign would otherwise be
    // shown.
    if (t == QLatin1String("-0"))
        return QStringLiteral("0");
    // Written with the app's decimal sign: "0,75" in German.
    const QLocale locale;
    // Done last, because the trimming and the "-0" test above look for the plain '.' and '-'.
    t.replace(QLatin1Char('.'), locale.decimalPoint());
    t.replace(QLatin1Char('-'), locale.negativeSign());
    return t;
}

QString baselineExplanation(const BaselineFigures &f)
{
    if (!f.result) {
        // Positive here, since a result is absent only below the minimum: 7 needed and 4 recorded
        // leave 3.
        const int missing = f.minimumDays - f.days;
        return QCoreApplication::translate(
            "BaselineExplained", "Your calculated baseline is worked out once you have recorded at least %1. "
                                 "You have recorded %2 so far, so it needs %3 more.")
            .arg(days(f.minimumDays), days(f.days), days(missing));
    }
    const auto n = [](double v) { return baselineFigureText(v); };
    QStringList words;
    words << QCoreApplication::translate(
        "BaselineExplained", "It is worked out from all %n day(s) you have recorded in this diary.", nullptr, int(f.days));
    words << QCoreApplication::translate(
        "BaselineExplained", "Across the waking half-hours of those days, your activity averaged %1 out of 10. "
                             "Your last day averaged %2 and the day before it %3; that change moved the figure to %4.")
                 .arg(n(f.awakeAverage), n(f.lastDay), n(f.dayBefore), n(f.blended));
    QString exhaustion;
    // Without earlier scores there is no base for a percentage. The change is then 0, so the text
    // goes on into the first branch below, with the factor 1.3.
    if (f.exhaustionBefore == 0)
        exhaustion = QCoreApplication::translate(
            "BaselineExplained", "There was no exhaustion recorded before your last day to compare it with, "
                                 "which counts as no rise.") + QStringLiteral(" ");
    else
        exhaustion = QCoreApplication::translate(
            "BaselineExplained", "Your exhaustion scores added up to %1 before your last day and %2 with it: "
                                 "a change of %3%.")
                         .arg(f.exhaustionBefore)
                         .arg(f.exhaustionWithLast)
                         .arg(f.exhaustionChange)
                     + QStringLiteral(" ");
    // The same range that earns a factor in the calculation. With a change of 0, a blended 4
    // becomes 4 * 1.3 = 5.2; with 12 or -5 the factor is 1 and the adjusted figure equals the
    // blended one.
    if (f.exhaustionChange >= 0 && f.exhaustionChange <= 10)
        exhaustion += QCoreApplication::translate(
            "BaselineExplained", "A rise of 0 to 10% gives a factor from 1.3 (no rise) down to 0.75 (10%); "
                                 "here it is %1, so the figure became %2.")
                          .arg(n(f.exhaustionFactor), n(f.adjusted));
    else
        exhaustion += QCoreApplication::translate(
            "BaselineExplained", "Any other change than a rise of 0 to 10% leaves the figure as it was, at %1.")
                          .arg(n(f.adjusted));
    words << exhaustion;
    // This figure comes last before rounding, so an average that is not finite carries through to
    // it and one test is enough. The paragraphs above then say "no number" in its place.
    if (!std::isfinite(f.beforeRounding)) {
        words << QCoreApplication::translate(
            "BaselineExplained", "Some of these figures could not be worked out, because your hours of sleep leave "
                                 "no waking half-hour, so your calculated baseline counts as 0%.");
    } else {
        // Each arg() call fills the lowest markers still left, so the calls must keep this order.
        // With an estimate of 50 and an adjusted figure of 5.2, (5 + 5.2) / 2 = 5.1 rounds to 5,
        // shown as 50%.
        words << QCoreApplication::translate(
            "BaselineExplained", "That figure, averaged with your own estimate of %1% (%2 out of 10), is %3, "
                                 "which rounds to %4: %5%.")
                     .arg(f.estimatedBaseline)
                     .arg(n(f.estimatedBaseline / 10.0), n(f.beforeRounding))
                     .arg(*f.result)
                     .arg(*f.result * 10);
    }
    return words.join(QStringLiteral("\n\n"));
}

} // namespace vaylo
