/*
 * Pairs each recorded day's rating with the exhaustion score found 0 to 3 days later, and compares
 * the mean score of days rated above average with that of the rest. exhaustionAfterActivity does
 * all the calculating; the sentence functions read its result and only choose words. Averages are
 * compared in the same rounded tenths in which they are shown, so a rise that is named can also be
 * seen in the numbers.
 */
#include "analysis/ExhaustionAfterActivity.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <map>

namespace vaylo {

namespace {

// Halves round away from zero: 2.25 gives 22.5 and then 23.
int tenths(double v)
{
    return int(std::lround(v * 10));
}

// Goes through tenths() so that the digit shown is the one riseInTenths() compares; formatting the
// raw value could round a half differently.
QString oneDecimal(double v)
{
    return QLocale().toString(tenths(v) / 10.0, 'f', 1);   // "2,5" in German
}

// When the exhaustion was recorded, within a sentence: "one day later"; lag 0 "on the same day".
QString recordedWhen(int lag)
{
    // The table holds source texts only marked for translation; they are looked up at each call,
    // so a change of language takes effect.
    static const char *const words[] = {
        QT_TRANSLATE_NOOP("ExhaustionAfterActivity", "on the same day"), QT_TRANSLATE_NOOP("ExhaustionAfterActivity", "one day later"),
        QT_TRANSLATE_NOOP("ExhaustionAfterActivity", "two days later"), QT_TRANSLATE_NOOP("ExhaustionAfterActivity", "three days later")};
    return QCoreApplication::translate("ExhaustionAfterActivity", words[std::clamp(lag, 0, kLongestLag)]);
}

} // namespace

// Each average is rounded before the subtraction: 3.44 and 3.36 both read 3.4 and give no rise,
// while 3.46 and 3.44 give 1.
int LagFigures::riseInTenths() const
{
    return tenths(activeAverage) - tenths(otherAverage);
}

// The average over all days must be complete before any day can be called most active, so the
// pairs are built in a second pass.
ExhaustionAfterActivity exhaustionAfterActivity(const std::vector<RatedDay> &days)
{
    // The map puts the days in order, which gives the pairs their day order, and finds a later day
    // by its number.
    std::map<int, RatedDay> byDay;
    for (const RatedDay &d : days)
        byDay.emplace(d.day, d);   // the first record of a day number holds

    ExhaustionAfterActivity out;
    double ratings = 0;
    for (const auto &[day, d] : byDay)
        ratings += d.rating;
    // Days without an exhaustion score count here too, so the dividing line is the same for every
    // lag.
    out.averageRating = byDay.empty() ? 0 : ratings / double(byDay.size());

    for (int lag = 0; lag <= kLongestLag; ++lag) {
        LagFigures &f = out.lags[std::size_t(lag)];
        f.lag = lag;
        double activeSum = 0, otherSum = 0;
        for (const auto &[day, d] : byDay) {
            // Looks for the day number, not the next record, so a gap is never bridged. With
            // scores on days 1, 2 and 4, lag 1 pairs only 1 with 2, lag 2 only 2 with 4, and lag 3
            // only 1 with 4.
            const auto later = byDay.find(day + lag);
            if (later == byDay.end() || !later->second.exhaustion)
                continue;
            // The rating is the earlier day's and the score the later day's. A day rated exactly
            // average belongs to the other days, so equal ratings throughout leave no most active
            // day.
            const DayPair p{day, d.rating, *later->second.exhaustion, d.rating > out.averageRating};
            f.pairs.push_back(p);
            (p.mostActive ? activeSum : otherSum) += p.exhaustion;
            ++(p.mostActive ? f.activeCount : f.otherCount);
        }
        // The 0 of an empty group is no real average; comparable() must hold before the two are
        // compared.
        f.activeAverage = f.activeCount ? activeSum / f.activeCount : 0;
        f.otherAverage = f.otherCount ? otherSum / f.otherCount : 0;
        // Lags run upward and only a strictly larger rise replaces the one held, so a tie keeps
        // the shorter lag: rises of 12, 15, 15 and 9 tenths choose lag 1.
        if (f.comparable() && f.riseInTenths() > 0 &&
            (!out.clearestRise || f.riseInTenths() > out.lags[std::size_t(*out.clearestRise)].riseInTenths()))
            out.clearestRise = lag;
    }
    return out;
}

QString lagSentence(const ExhaustionAfterActivity &figures, int lag)
{
    if (lag < 0 || lag > kLongestLag)
        return {};
    const LagFigures &f = figures.lags[std::size_t(lag)];
    if (!f.enoughPairs()) {
        // translate() fills in %n itself, leaving %1 and %2 for the arg() calls. The note tells
        // translators that the verb changes with the number.
        return QCoreApplication::translate(
            "ExhaustionAfterActivity", "There are not enough days yet: this needs at least %1 days with exhaustion "
                                       "recorded %2, and there %n so far.", "%n: is 1, are 2", int(f.pairs.size()))
            .arg(kFewestPairs)
            .arg(recordedWhen(lag));
    }
    // There are enough pairs here, but one group is empty, and its average of 0 would read like a
    // measured score.
    if (f.activeCount == 0 || f.otherCount == 0)
        return QCoreApplication::translate(
            "ExhaustionAfterActivity", "Your days were all about as active as each other, so there are no most active "
                                       "days to set apart yet.");
    if (lag == 0)
        return QCoreApplication::translate(
            "ExhaustionAfterActivity", "On your most active days, your exhaustion averaged %1; on your other days, %2.")
            .arg(oneDecimal(f.activeAverage), oneDecimal(f.otherAverage));
    static const char *const after[] = {
        QT_TRANSLATE_NOOP("ExhaustionAfterActivity",
                          "One day after your most active days, your exhaustion averaged %1; after your other days, %2."),
        QT_TRANSLATE_NOOP("ExhaustionAfterActivity",
                          "Two days after your most active days, your exhaustion averaged %1; after your other days, %2."),
        QT_TRANSLATE_NOOP("ExhaustionAfterActivity",
                          "Three days after your most active days, your exhaustion averaged %1; after your other days, %2.")};
    // The table starts at lag 1, hence the - 1: lag 2 takes entry 1.
    return QCoreApplication::translate("ExhaustionAfterActivity", after[std::clamp(lag, 1, kLongestLag) - 1])
        .arg(oneDecimal(f.activeAverage), oneDecimal(f.otherAverage));
}

QString clearestRiseSentence(const ExhaustionAfterActivity &figures)
{
    if (figures.clearestRise) {
        const int lag = *figures.clearestRise;
        if (lag == 0)
            return QCoreApplication::translate("ExhaustionAfterActivity",
                                               "The clearest rise in exhaustion comes on the same day as your most active days.");
        static const char *const after[] = {
            QT_TRANSLATE_NOOP("ExhaustionAfterActivity", "The clearest rise in exhaustion comes one day after your most active days."),
            QT_TRANSLATE_NOOP("ExhaustionAfterActivity", "The clearest rise in exhaustion comes two days after your most active days."),
            QT_TRANSLATE_NOOP("ExhaustionAfterActivity", "The clearest rise in exhaustion comes three days after your most active days.")};
        return QCoreApplication::translate("ExhaustionAfterActivity", after[std::clamp(lag, 1, kLongestLag) - 1]);
    }
    // Separates two reasons for having no clearest rise: no lag could be compared, which stays
    // silent, or some could and none rose, which is worth saying.
    const bool anyComparable = std::any_of(figures.lags.begin(), figures.lags.end(),
                                           [](const LagFigures &f) { return f.comparable(); });
    if (!anyComparable)
        return {};
    return QCoreApplication::translate(
        "ExhaustionAfterActivity", "On none of these days was your exhaustion higher after your most active days "
                                   "than after your other days.");
}

// The average is shown rounded but the days were divided by the exact value: at 4.96 the text says
// 5.0, yet a day rated 5 is most active.
QString mostActiveDefinition(const ExhaustionAfterActivity &figures)
{
    return QCoreApplication::translate(
        "ExhaustionAfterActivity", "Your most active days are those whose activity rating is above the average rating "
                                   "of all your recorded days, %1.")
        .arg(oneDecimal(figures.averageRating));
}

QString lagLabel(int lag)
{
    switch (lag) {
    case 0: return QCoreApplication::translate("ExhaustionAfterActivity", "Same day");
    default: return QCoreApplication::translate("ExhaustionAfterActivity", "%n day(s) later", nullptr, lag);
    }
}

} // namespace vaylo
