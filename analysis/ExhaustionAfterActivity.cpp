/*
 * Pairs each recorded day with the exhaustion score found zero to three days later, and compares
 * the mean after days rated above average with the mean after the rest. exhaustionAfterActivity
 * does the counting in one call; the sentence functions then word its figures. Rises are measured
 * in the same tenths that the sentences print, so a rise that is announced can also be seen in the
 * numbers shown.
 */
#include "analysis/ExhaustionAfterActivity.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace vaylo {

namespace {

int tenths(double v)
{
    // Used for both comparing and printing: 6.54 becomes 65 and is shown as 6.5.
    return int(std::lround(v * 10));
}

QString oneDecimal(double v)
{
    return QString::number(tenths(v) / 10.0, 'f', 1);
}

// "Two days after" .. as a sentence begins; lag 0 has its own words.
QString daysAfter(int lag)
{
    static const char *words[] = {"", "One day after", "Two days after", "Three days after"};
    // The clamp keeps the index inside the table, but makes lag 0 read as one day, so callers word
    // lag 0 themselves.
    return QString::fromLatin1(words[std::clamp(lag, 1, kLongestLag)]);
}

} // namespace

int LagFigures::riseInTenths() const
{
    // Each average is rounded before the subtraction: 4.14 and 4.06 both print as 4.1, so the rise
    // is 0 and not 1.
    return tenths(activeAverage) - tenths(otherAverage);
}

ExhaustionAfterActivity exhaustionAfterActivity(const std::vector<RatedDay> &days)
{
    std::map<int, RatedDay> byDay;
    for (const RatedDay &d : days)
        byDay.emplace(d.day, d);   // the first record of a day number holds

    ExhaustionAfterActivity out;
    double ratings = 0;
    for (const auto &[day, d] : byDay)
        ratings += d.rating;
    // Days without an exhaustion score count here too. The average must be complete before the
    // pairs are made, since it decides which days are most active.
    out.averageRating = byDay.empty() ? 0 : ratings / double(byDay.size());

    for (int lag = 0; lag <= kLongestLag; ++lag) {
        LagFigures &f = out.lags[std::size_t(lag)];
        f.lag = lag;
        double activeSum = 0, otherSum = 0;
        for (const auto &[day, d] : byDay) {
            // The later day is found by its number and not by its position, so gaps in the diary
            // make no false pairs: with days 1, 2 and 4 recorded, lag 1 can pair only day 1 with
            // day 2.
            const auto later = byDay.find(day + lag);
            if (later == byDay.end() || !later->second.exhaustion)
                continue;
            // A rating equal to the average does not count as most active, so equal ratings
            // throughout leave that group empty.
            const DayPair p{day, d.rating, *later->second.exhaustion, d.rating > out.averageRating};
            f.pairs.push_back(p);
            (p.mostActive ? activeSum : otherSum) += p.exhaustion;
            ++(p.mostActive ? f.activeCount : f.otherCount);
        }
        f.activeAverage = f.activeCount ? activeSum / f.activeCount : 0;
        f.otherAverage = f.otherCount ? otherSum / f.otherCount : 0;
        // The strict comparison lets the shorter lag win a tie: rises of 8, 12 and 12 tenths at
        // lags 0, 1 and 2 select lag 1.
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
        static const char *when[] = {"on the same day", "one day later", "two days later", "three days later"};
        return QStringLiteral("There are not enough days yet: this needs at least %1 days with exhaustion "
                              "recorded %2, and there %3 so far.")
            .arg(kFewestPairs)
            .arg(QString::fromLatin1(when[lag]))
            .arg(f.pairs.size() == 1 ? QStringLiteral("is 1") : QStringLiteral("are %1").arg(f.pairs.size()));
    }
    // There are enough pairs, but they all fall on one side of the average; the other side's mean
    // is a mere 0 and must not be quoted.
    if (f.activeCount == 0 || f.otherCount == 0)
        return QStringLiteral("Your days were all about as active as each other, so there are no most active "
                              "days to set apart yet.");
    if (lag == 0)
        return QStringLiteral("On your most active days, your exhaustion averaged %1; on your other days, %2.")
            .arg(oneDecimal(f.activeAverage), oneDecimal(f.otherAverage));
    return QStringLiteral("%1 your most active days, your exhaustion averaged %2; after your other days, %3.")
        .arg(daysAfter(lag), oneDecimal(f.activeAverage), oneDecimal(f.otherAverage));
}

QString clearestRiseSentence(const ExhaustionAfterActivity &figures)
{
    if (figures.clearestRise) {
        const int lag = *figures.clearestRise;
        if (lag == 0)
            return QStringLiteral("The clearest rise in exhaustion comes on the same day as your most active days.");
        // The words are made to open a sentence, so they are lowered for use in the middle of one.
        return QStringLiteral("The clearest rise in exhaustion comes %1 your most active days.")
            .arg(daysAfter(lag).toLower());
    }
    // Tells "no rise" apart from "too little to compare": only the first may be stated as a
    // finding.
    const bool anyComparable = std::any_of(figures.lags.begin(), figures.lags.end(),
                                           [](const LagFigures &f) { return f.comparable(); });
    if (!anyComparable)
        return {};
    return QStringLiteral("On none of these days was your exhaustion higher after your most active days "
                          "than after your other days.");
}

QString mostActiveDefinition(const ExhaustionAfterActivity &figures)
{
    return QStringLiteral("Your most active days are those whose activity rating is above the average rating "
                          "of all your recorded days, %1.")
        .arg(oneDecimal(figures.averageRating));
}

QString lagLabel(int lag)
{
    switch (lag) {
    case 0: return QStringLiteral("Same day");
    case 1: return QStringLiteral("1 day later");
    default: return QStringLiteral("%1 days later").arg(lag);
    }
}

} // namespace vaylo
