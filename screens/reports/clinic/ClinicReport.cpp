/*
 * Composes the clinic report from one reading of the diary and saves it as a PDF. The figures are
 * read into a shared ClinicDiary, and the sections add headings, paragraphs, tables and drawn
 * blocks to the document in the order they will be read. The drawn blocks are painted later, when
 * the document is written, so their paint functions hold the figures by value or through the
 * shared pointer, and the document by reference. The remaining code picks the paper size, names
 * the file and turns the outcome of saving into a message.
 */
#include "screens/reports/clinic/ClinicReport.h"
#include "app/DateTexts.h"
#include "app/Translations.h"

#include "analysis/LargestRemainder.h"
#include "app/AppState.h"
#include "app/Baselines.h"
#include "screens/reports/charts/ChartData.h"
#include "screens/reports/clinic/ClinicCharts.h"
#include "screens/reports/clinic/ClinicFigures.h"
#include "app/VayloDiary.h"
#include "platform/Documents.h"
#include "screens/reports/ReportUnits.h"
#include "screens/reports/clinic/ClinicDocument.h"
#include "storage/DiaryDatabase.h"
#include "storage/StorageError.h"
#include "storage/Encodings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <memory>
#include <set>

#include <QCoreApplication>
#include <QLocale>

namespace vaylo {

namespace {

// Heights handed to the document are in points, while paint functions draw in device units, so
// lengths inside them are multiplied by this: 720 / 72 = 10, and an 18-point line is 180 units.
constexpr double u = ClinicDocument::kUnitsPerPoint;

// The diary the pages are drawn from, kept until they are painted.
using Diary = std::shared_ptr<const ClinicDiary>;

// A calculated baseline needs this many recorded days on the home screen.
constexpr int kBaselineDays = 7;

QString dateInWords(const QDate &date)
{
    return date.isValid() ? dates::dayMonthYear(date) : QString();
}

// "Tue 5 Mar": a day in the grid, the tables and the appendix.
QString shortDate(const ClinicDiary &d, int day)
{
    // Without a known start date no day of the diary has a date, so the days are named by number
    // instead.
    const QDate date = d.dateOf(day);
    if (!date.isValid())
        return QCoreApplication::translate("ClinicReport", "Day %1").arg(day);
    return QLocale().dayName(date.dayOfWeek(), QLocale::ShortFormat) + QLatin1Char(' ') + dates::dayShortMonth(date);
}

// Takes whole percent; a value outside 0..100 is shown as the nearer end. Callers with a baseline
// in tenths multiply it by 10 first.
QString percent(int value)
{
    return Translations::percent(std::clamp(value, 0, 100));
}

// As the figures of exhaustion after activity are said: to a tenth.
QString oneDecimal(double v)
{
    // Rounds to the tenth before formatting, halves away from zero: 2.25 becomes 22.5, then 23,
    // and is shown as 2.3 with the locale's decimal sign.
    return QLocale().toString(double(std::lround(v * 10)) / 10.0, 'f', 1);
}

QString days(int n)
{
    return n == 1 ? QCoreApplication::translate("ClinicReport", "1 day") : QCoreApplication::translate("ClinicReport", "%1 days").arg(n);
}

QString period(const ClinicDiary &d)
{
    // The period is the whole diary, also while it is still running: 14 days from 4 March end on
    // 17 March, because dateOf(1) is the start itself. Without a start date the length alone is
    // given.
    if (!d.start.isValid())
        return QCoreApplication::translate("ClinicReport", "%1 days").arg(d.length);
    return QCoreApplication::translate("ClinicReport", "%1 to %2").arg(dateInWords(d.start), dateInWords(d.dateOf(d.length)));
}

QString daysRecorded(const ClinicDiary &d)
{
    // Counted against the diary's full length, not the days shown so far: 5 records on day 6 of a
    // 14-day diary read as 5 of 14, and the day reached is added after it.
    QString text = QCoreApplication::translate("ClinicReport", "%1 of %2 days recorded").arg(d.recordedDays).arg(d.length);
    if (d.today)
        text += QCoreApplication::translate("ClinicReport", ", day %1 of %2: the diary is still running").arg(*d.today).arg(d.length);
    return text;
}

// "two days later": the lag in the finding's words.
QString lagWords(int lag)
{
    // The index is the lag in days, 0 to kLongestLag, so a longer kLongestLag needs more words
    // here or the lookup runs past the end of the array.
    static const char *words[] = {"the same day", "one day later", "two days later", "three days later"};
    return QString::fromLatin1(words[std::clamp(lag, 0, kLongestLag)]);
}

// The delayed-exhaustion finding in one sentence, with its figures and the days they rest on.
QString finding(const ExhaustionAfterActivity &e)
{
    // Three outcomes, in this order: a rise was found, days could be compared but showed no rise,
    // or there were too few days to compare. With a rise the sentence reads like "On 4 busy days,
    // exhaustion two days later averaged 6.5; on the 8 other days, 5.1."
    if (e.clearestRise) {
        const LagFigures &f = e.lags[std::size_t(*e.clearestRise)];
        return QCoreApplication::translate("ClinicReport", "On %1 busy %2, exhaustion %3 averaged %4; on the %5 other %6, %7.")
            .arg(f.activeCount)
            .arg(f.activeCount == 1 ? QCoreApplication::translate("ClinicReport", "day") : QCoreApplication::translate("ClinicReport", "days"))
            .arg(lagWords(f.lag), oneDecimal(f.activeAverage))
            .arg(f.otherCount)
            .arg(f.otherCount == 1 ? QCoreApplication::translate("ClinicReport", "day") : QCoreApplication::translate("ClinicReport", "days"))
            .arg(oneDecimal(f.otherAverage));
    }
    // One comparable lag is enough to say that no rise was seen; only when no lag can be compared
    // is the reader told that days are lacking.
    const bool anyComparable = std::any_of(e.lags.begin(), e.lags.end(), [](const LagFigures &f) { return f.comparable(); });
    if (anyComparable)
        return QCoreApplication::translate("ClinicReport", "Exhaustion was not higher after busy days than after other days, on the same day or "
                              "up to three days later.");
    return QCoreApplication::translate("ClinicReport", "Too few days yet to compare exhaustion after busy days with other days: this needs at "
                          "least %1 pairs of recorded days.")
        .arg(kFewestPairs);
}

QString busyDefinition(const ExhaustionAfterActivity &e)
{
    // The average quoted here is the same averageRating that the activity chart holds a day's
    // rating against when it marks busy days, so the text and the marks agree.
    return QCoreApplication::translate("ClinicReport", "Busy days are the recorded days rated above this diary's average activity rating, %1 "
                          "(0 to 10: the mean activity of the waking half-hours).")
        .arg(oneDecimal(e.averageRating));
}

// --- page one

void patientLines(ClinicDocument &doc, const ClinicDiary &d)
{
    // The name is copied into the paint function, which therefore needs nothing of the diary when
    // it runs.
    const QString name = d.name;
    // The height is three lines of 18 points, matching the three labels and the step in the loop
    // below; another label needs another 18 points, or it is drawn over the next block.
    doc.block(3 * 18, [&doc, name](QPainter &p, const QRectF &r) {
        const QFont label = doc.font(9.5);
        const QFont filled = doc.font(11, true);
        const QStringList labels{QCoreApplication::translate("ClinicReport", "Name"), QCoreApplication::translate("ClinicReport", "Date of birth"), QCoreApplication::translate("ClinicReport", "Identifier")};
        const double labelWidth = 80 * u;
        for (int i = 0; i < labels.size(); ++i) {
            const double top = r.top() + i * 18 * u;
            p.setFont(label);
            p.setPen(ClinicDocument::kMuted);
            p.drawText(QRectF(r.left(), top, labelWidth, 16 * u), Qt::AlignLeft | Qt::AlignBottom, labels[i]);
            // Only the name can be filled in. An empty name, the date of birth and the identifier
            // leave a bare line to be written on by hand.
            if (i == 0 && !name.isEmpty()) {
                p.setFont(filled);
                p.setPen(ClinicDocument::kText);
                p.drawText(QRectF(r.left() + labelWidth, top, r.width() - labelWidth, 16 * u),
                           Qt::AlignLeft | Qt::AlignBottom, name);
            }
            p.setPen(QPen(ClinicDocument::kMuted, 0.5 * u));
            p.drawLine(QPointF(r.left() + labelWidth, top + 17 * u), QPointF(r.left() + r.width() * 0.75, top + 17 * u));
        }
    });
}

void symptomSummary(ClinicDocument &doc, const ClinicDiary &d)
{
    doc.heading(QCoreApplication::translate("ClinicReport", "Symptoms"));
    const int n = int(d.symptoms.size());
    // Symptoms may be listed while no day has saved scores; both cases get the sentence instead of
    // a table of dashes.
    const bool anyScored = std::any_of(d.days.begin(), d.days.end(), [](const ClinicDay &day) { return day.scored; });
    if (n == 0 || !anyScored) {
        doc.paragraph(QCoreApplication::translate("ClinicReport", "No symptom scores have been recorded yet."));
        return;
    }
    // The first week and the last: days 1 to 7 and the last seven shown (one week when there are
    // no more than seven days).
    const int weekEnd = std::min(7, d.shownDays);
    // The two weeks may overlap: with 10 days shown they are days 1 to 7 and 4 to 10. With 7 or
    // fewer both spans cover the same days, and the table then has a single average column.
    const int lastStart = std::max(1, d.shownDays - 6);
    const bool twoWeeks = d.shownDays > 7;
    struct Span {
        int from, to, scored = 0;
        std::vector<long long> sums;
    };
    // Adds up each symptom's scores over the days from..to, both included, and counts the days
    // that had scores. Days without them are left out of the sum and the count alike, so they
    // don't pull the average down as zeros would.
    const auto spanOf = [&](int from, int to) {
        Span s{from, to, 0, std::vector<long long>(std::size_t(n), 0)};
        for (int day = from; day <= to; ++day) {
            const ClinicDay &c = d.day(day);
            if (!c.scored)
                continue;
            ++s.scored;
            for (int i = 0; i < n; ++i)
                s.sums[std::size_t(i)] += std::clamp(c.scores[std::size_t(i)], 0, 10);
        }
        return s;
    };
    const Span first = spanOf(1, weekEnd);
    const Span last = spanOf(lastStart, d.shownDays);
    std::vector<int> highest(std::size_t(n), 0);
    // The highest score is taken over all shown days, so in a longer diary it may come from a day
    // in neither of the two weeks.
    for (const ClinicDay &c : d.days)
        for (int i = 0; c.scored && i < n; ++i)
            highest[std::size_t(i)] = std::max(highest[std::size_t(i)], std::clamp(c.scores[std::size_t(i)], 0, 10));
    // A span without scored days gives a dash, which also avoids dividing by zero. Otherwise
    // scores of 3, 4 and 6 on three days give 13 / 3, shown as 4.3.
    const auto average = [](const Span &s, int i) {
        return s.scored ? oneDecimal(double(s.sums[std::size_t(i)]) / s.scored) : QStringLiteral("-");
    };
    std::vector<QStringList> rows;
    if (twoWeeks)
        rows.push_back({QCoreApplication::translate("ClinicReport", "Symptom"), QCoreApplication::translate("ClinicReport", "First week"), QCoreApplication::translate("ClinicReport", "Last week"),
                        QCoreApplication::translate("ClinicReport", "Highest score")});
    else
        rows.push_back({QCoreApplication::translate("ClinicReport", "Symptom"), QCoreApplication::translate("ClinicReport", "Average score"), QCoreApplication::translate("ClinicReport", "Highest score")});
    for (int i = 0; i < n; ++i) {
        if (twoWeeks)
            rows.push_back({d.symptoms[i], average(first, i), average(last, i), QString::number(highest[std::size_t(i)])});
        else
            rows.push_back({d.symptoms[i], average(first, i), QString::number(highest[std::size_t(i)])});
    }
    // The widths go with the columns built above, four or three; a column added to the rows needs
    // its share here too.
    if (twoWeeks)
        doc.table(rows, {0.4, 0.2, 0.2, 0.2});
    else
        doc.table(rows, {0.5, 0.25, 0.25});
    // Says which days a span covers and how many of them the averages rest on, such as "4 Mar to
    // 10 Mar, 5 days with scores"; without a start date the days are given by number.
    const auto spanText = [&](const Span &s) {
        return QCoreApplication::translate("ClinicReport", "%1 to %2, %3 with scores")
            .arg(d.start.isValid() ? dates::dayShortMonth(d.dateOf(s.from)) : QCoreApplication::translate("ClinicReport", "day %1").arg(s.from),
                 d.start.isValid() ? dates::dayShortMonth(d.dateOf(s.to)) : QCoreApplication::translate("ClinicReport", "day %1").arg(s.to))
            .arg(days(s.scored));
    };
    if (twoWeeks)
        doc.paragraph(QCoreApplication::translate("ClinicReport", "Average scores, 0 to 10. First week: %1. Last week: %2.")
                          .arg(spanText(first), spanText(last)),
                      9, ClinicDocument::kMuted);
    else
        doc.paragraph(QCoreApplication::translate("ClinicReport", "Average scores, 0 to 10: %1.").arg(spanText(first)), 9, ClinicDocument::kMuted);
}

void baselineSummary(ClinicDocument &doc, const ClinicDiary &d)
{
    doc.heading(QCoreApplication::translate("ClinicReport", "Baselines"));
    const std::optional<int> calculated = d.calculated.tenths;
    // The two values are kept in different units: the estimate is already in percent, the
    // calculated baseline in tenths of full activity, so 4 tenths are shown as 40%.
    doc.table({{QCoreApplication::translate("ClinicReport", "Estimated baseline"), QCoreApplication::translate("ClinicReport", "Calculated baseline")},
               {d.estimatedBaseline ? percent(*d.estimatedBaseline) : QCoreApplication::translate("ClinicReport", "Not set"),
                calculated ? percent(*calculated * 10) : QCoreApplication::translate("ClinicReport", "None yet")}},
              {0.5, 0.5});
    QString words = QCoreApplication::translate("ClinicReport", "The share of full activity that can be sustained: as estimated at set-up, and as "
                                   "worked out from the recorded days. ");
    // The explanation follows the table's second cell. An archived diary gets a calculated
    // baseline from its first recorded day on, whereas the home screen waits for kBaselineDays of
    // them, hence the different reasons for having none.
    if (!calculated) {
        words += d.archived ? QCoreApplication::translate("ClinicReport", "This diary has no recorded day to work one out from.")
                            : QCoreApplication::translate("ClinicReport", "The app shows a calculated baseline once at least %1 days are recorded.")
                                  .arg(kBaselineDays);
    } else if (d.archived) {
        words += QCoreApplication::translate("ClinicReport", "As the archive shows it, it rests on %1 recorded %2.")
                     .arg(d.calculated.days)
                     .arg(d.calculated.days == 1 ? QCoreApplication::translate("ClinicReport", "day") : QCoreApplication::translate("ClinicReport", "days"));
    } else {
        words += QCoreApplication::translate("ClinicReport", "As the home screen shows it, it rests on %1 recorded %2.")
                     .arg(d.calculated.days)
                     .arg(d.calculated.days == 1 ? QCoreApplication::translate("ClinicReport", "day") : QCoreApplication::translate("ClinicReport", "days"));
    }
    doc.paragraph(words, 9, ClinicDocument::kMuted);
}

void activitySummary(ClinicDocument &doc, const ClinicDiary &d)
{
    doc.heading(QCoreApplication::translate("ClinicReport", "Activity levels"));
    // Indexed by the Level value itself, so the levels must stay numbered within 0..5; another
    // level needs a larger array.
    std::array<int, 6> counts{};
    for (const ClinicDay &c : d.days)
        for (Level l : c.segments)
            ++counts[std::size_t(l)];
    const Level waking[] = {Level::Rest, Level::Low, Level::Medium, Level::High};
    std::vector<double> parts;
    int wakingTotal = 0;
    for (Level l : waking) {
        // The counts go in the order of `waking`, and the shares come back in that order, which is
        // why the same index serves both when the table is filled.
        parts.push_back(counts[std::size_t(l)]);
        wakingTotal += counts[std::size_t(l)];
    }
    // Sleep is counted in this test though it has no column: a diary with nothing but sleep still
    // gets its table, with zero half-hours and dashes for the shares.
    if (wakingTotal + counts[std::size_t(Level::Sleep)] == 0) {
        doc.paragraph(QCoreApplication::translate("ClinicReport", "No activity has been recorded yet."));
        return;
    }
    // Rounding each share by itself could miss 100: three equal levels would give 33, 33 and 33.
    // The largest-remainder method hands the missing point to one of them.
    const std::vector<int> shares = largestRemainderShares(parts);
    QStringList names{QCoreApplication::translate("ClinicReport", "Level")}, halfHours{QCoreApplication::translate("ClinicReport", "Half-hours")},
        shareRow{QCoreApplication::translate("ClinicReport", "Share of waking time")};
    for (std::size_t i = 0; i < 4; ++i) {
        names << charts::levelLabel(waking[i]);
        halfHours << QString::number(counts[std::size_t(waking[i])]);
        shareRow << (wakingTotal > 0 ? Translations::percent(shares[i]) : QStringLiteral("-"));
    }
    doc.table({names, halfHours, shareRow}, {0.32, 0.17, 0.17, 0.17, 0.17});
    doc.paragraph(QCoreApplication::translate("ClinicReport", "Waking time: every recorded half-hour that is not sleep, %1 half-hours. Shares are "
                                 "rounded to add up to 100%.")
                      .arg(wakingTotal),
                  9, ClinicDocument::kMuted);
}

void energySummary(ClinicDocument &doc, const ClinicDiary &d)
{
    std::array<long long, 4> sums{};
    int recorded = 0;
    for (const ClinicDay &c : d.days) {
        // Days without a saved energy split are skipped, not counted as zeros, and the text below
        // the table says how many days remained.
        if (!c.energy)
            continue;
        ++recorded;
        for (std::size_t i = 0; i < 4; ++i)
            sums[i] += (*c.energy)[i];
    }
    // Unlike the sections before it, this one is left out altogether, heading included, when there
    // is nothing to show.
    if (recorded == 0)
        return;
    static const char *const domains[] = {"Cognitive", "Physical", "Emotional", "Social"};
    // The shares are taken from the sums over the days. Two days of 40/30/20/10 and 20/30/40/10
    // sum to 60/60/60/20, which gives 30, 30, 30 and 10 percent.
    const std::vector<int> shares = largestRemainderShares({double(sums[0]), double(sums[1]), double(sums[2]), double(sums[3])});
    doc.heading(QCoreApplication::translate("ClinicReport", "Energy domains"));
    QStringList names{QCoreApplication::translate("ClinicReport", "Domain")}, shareRow{QCoreApplication::translate("ClinicReport", "Average share")};
    for (std::size_t i = 0; i < 4; ++i) {
        names << QString::fromLatin1(domains[i]);
        shareRow << Translations::percent(shares[i]);
    }
    doc.table({names, shareRow}, {0.32, 0.17, 0.17, 0.17, 0.17});
    doc.paragraph(QCoreApplication::translate("ClinicReport", "How the energy of a day was split, over the %1 it was recorded on; rounded to add "
                                 "up to 100%.")
                      .arg(days(recorded)),
                  9, ClinicDocument::kMuted);
}

QString sleepSentence(const ClinicDiary &d)
{
    // A recorded day without any sleep counts as 0 hours and can be the lowest; days that were not
    // recorded are left out. Each half-hour is 0.5 hours, so 17 of them make 8.5.
    std::vector<double> hours;
    for (const ClinicDay &c : d.days)
        if (c.recorded)
            hours.push_back(c.sleepHalfHours / 2.0);
    // The return also guards what follows: the mean would divide by zero, and the lowest and
    // highest would be read through end iterators.
    if (hours.empty())
        return QCoreApplication::translate("ClinicReport", "No sleep has been recorded yet.");
    const double mean = std::accumulate(hours.begin(), hours.end(), 0.0) / double(hours.size());
    const auto [low, high] = std::minmax_element(hours.begin(), hours.end());
    return QCoreApplication::translate("ClinicReport", "Sleep averaged %1 hours a recorded day, from %2 to %3 hours, over %4.")
        .arg(oneDecimal(mean), oneDecimal(*low), oneDecimal(*high), days(int(hours.size())));
}

void summaryPage(ClinicDocument &doc, const ClinicDiary &d, const QDateTime &made)
{
    // Blocks are laid out in the order they are added, so the order of these calls is the order on
    // paper: whose report and which days, then the main finding, then the summaries.
    doc.title(QCoreApplication::translate("ClinicReport", "Vaylo Diary report"));
    doc.paragraph(QCoreApplication::translate("ClinicReport", "Activity diary of an energy-limiting illness"), 10, ClinicDocument::kMuted, true);
    patientLines(doc, d);
    doc.paragraph(period(d), 12, ClinicDocument::kText, true);
    doc.paragraph(daysRecorded(d), 12);
    doc.paragraph(sleepSentence(d));
    doc.paragraph(QCoreApplication::translate("ClinicReport", "Report made on %1 at %2.").arg(dateInWords(made.date()), dates::clockTime(made.time())),
                  9, ClinicDocument::kMuted);

    doc.heading(QCoreApplication::translate("ClinicReport", "Exhaustion after busy days"));
    doc.paragraph(finding(d.exhaustion), 11.5, ClinicDocument::kText, true);
    doc.paragraph(busyDefinition(d.exhaustion), 9, ClinicDocument::kMuted);

    symptomSummary(doc, d);
    baselineSummary(doc, d);
    activitySummary(doc, d);
    energySummary(doc, d);
}

// --- the grid

void gridPages(ClinicDocument &doc, const Diary &dp)
{
    // This reference serves the code that runs now. The paint functions capture the shared pointer
    // and take their own reference from it, because they run after this function has returned.
    const ClinicDiary &d = *dp;
    doc.pageBreak();
    doc.heading(QCoreApplication::translate("ClinicReport", "Activity grid"));
    doc.paragraph(QCoreApplication::translate("ClinicReport", "One line a day, from midnight to midnight in 48 half-hours; each half-hour shows the "
                                 "level recorded for it, by its shade, darker for more activity, and by its letter. "
                                 "Sleep is hatched as well."),
                  9.5);
    // This marks the block added last, so it has to come straight after that block. Together with
    // the call after the key it keeps the introduction, the key and the first week on one page.
    doc.keepWithNext();
    doc.block(18, [&doc](QPainter &p, const QRectF &r) {
        double x = r.left();
        for (Level l : {Level::None, Level::Sleep, Level::Rest, Level::Low, Level::Medium, Level::High})
            x = paintLevelKeyEntry(p, doc, QPointF(x, r.top()), l,
                                   l == Level::None ? QCoreApplication::translate("ClinicReport", "Not recorded") : charts::levelLabel(l));
    });
    doc.keepWithNext();
    if (d.shownDays == 0)
        return;
    // The date column fits the longest date with its weekday.
    const QFont dateFont = doc.font(7.5);
    // Text is measured in device units, as the font is set for the document's resolution; dividing
    // by u gives points, and 8 points are added as a gap before the cells.
    double dateWidth = 0;
    for (int day = 1; day <= d.shownDays; ++day)
        dateWidth = std::max(dateWidth, QFontMetricsF(dateFont).horizontalAdvance(shortDate(d, day)));
    dateWidth = dateWidth / u + 8;
    constexpr double kLine = 12;       // points a day
    constexpr double kHours = 12;      // points of the hours above a week
    constexpr int kWeek = 7;
    // The weeks count from the diary's first day, not from a Monday; 17 days give lines of 7, 7
    // and 3 days.
    for (int first = 1; first <= d.shownDays; first += kWeek) {
        const int count = std::min(kWeek, d.shownDays - first + 1);
        // One block per week, so that a page never ends within a week. The height must agree with
        // what is painted: 12 points of hours and 12 per day make 96 for a full week.
        doc.block(kHours + kLine * count, [&doc, dp, first, count, dateWidth, dateFont](QPainter &p, const QRectF &r) {
            const ClinicDiary &d = *dp;
            const double left = r.left() + dateWidth * u;
            // What the date column leaves is divided evenly among the half-hours, so longer dates
            // make narrower cells rather than a wider grid.
            const double cell = (r.right() - left) / kSegmentsPerDay;
            const QFont hourFont = doc.font(6.5);
            p.setFont(hourFont);
            // An hour is two cells wide, so 06:00 stands at the left edge of cell 12 and 24:00 at
            // the right edge of the last cell.
            for (int h = 0; h <= 24; h += 3) {
                const double x = left + h * 2 * cell;
                p.setPen(ClinicDocument::kMuted);
                // The box reaches 20 points to either side of the hour's line to centre the text
                // on it; the first and last labels therefore stick out past the cells.
                p.drawText(QRectF(x - 20 * u, r.top(), 40 * u, (kHours - 3) * u), Qt::AlignHCenter | Qt::AlignBottom,
                           QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0')));
            }
            const QFont letter = doc.font(5.5, true);
            for (int i = 0; i < count; ++i) {
                const int day = first + i;
                const ClinicDay &c = d.day(day);
                const double top = r.top() + (kHours + kLine * i) * u;
                p.setFont(dateFont);
                p.setPen(ClinicDocument::kText);
                p.drawText(QRectF(r.left(), top, (dateWidth - 4) * u, kLine * u), Qt::AlignLeft | Qt::AlignVCenter,
                           shortDate(d, day));
                for (int s = 0; s < kSegmentsPerDay; ++s) {
                    // Half a point is left free above and below, which puts a white gap of one
                    // point between the lines of two days.
                    const QRectF box(left + s * cell, top + 0.5 * u, cell, (kLine - 1) * u);
                    paintLevelCell(p, box, c.segments[std::size_t(s)], &letter);
                }
                // Painted after the cells, since their fill would otherwise cover the words.
                if (!c.recorded) {
                    p.setFont(doc.font(7));
                    p.setPen(ClinicDocument::kMuted);
                    p.drawText(QRectF(left, top, r.right() - left, kLine * u), Qt::AlignCenter, QCoreApplication::translate("ClinicReport", "Not recorded"));
                }
            }
            // The hours' lines over the cells.
            p.setPen(QPen(ClinicDocument::kMuted, 0.6 * u));
            // These come last for the same reason. They start 2 points above the cells, as small
            // ticks under the hour labels, and run down through all days of the block.
            for (int h = 0; h <= 24; h += 3) {
                const double x = left + h * 2 * cell;
                p.drawLine(QPointF(x, r.top() + (kHours - 2) * u), QPointF(x, r.top() + (kHours + kLine * count) * u));
            }
        });
    }
}

// --- the charts over the days

// The heights of the charts, points.
constexpr double kActivityChartHeight = 190;
// Includes the symptom's name above the plot and the day labels below it, so the plot itself is
// lower than this.
constexpr double kSymptomChartHeight = 84;

// Fills a triangle pointing up: `top` is its tip, and `size` is both its height and the width of
// its base, in device units.
void paintBusyMark(QPainter &p, QPointF top, double size)
{
    QPainterPath mark;
    mark.moveTo(top);
    mark.lineTo(top + QPointF(size / 2, size));
    mark.lineTo(top + QPointF(-size / 2, size));
    mark.closeSubpath();
    p.fillPath(mark, chartInk());
}

void activityChart(ClinicDocument &doc, const Diary &dp)
{
    const ClinicDiary &d = *dp;
    doc.heading(QCoreApplication::translate("ClinicReport", "Activity and exhaustion"));
    doc.paragraph(QCoreApplication::translate("ClinicReport", "Each day's activity rating (0 to 10, the mean activity of its waking half-hours) beside "
                                 "its Exhaustion score, with the baselines on the same scale and a mark over each busy "
                                 "day. A day without bars was not recorded."),
                  9.5);
    // The introduction, the key and the chart are chained by this call and the one after the key,
    // so the bars are never parted from the explanation of their colours and lines.
    doc.keepWithNext();
    const double average = d.exhaustion.averageRating;
    const std::optional<int> calculated = d.calculated.tenths;
    const std::optional<int> estimated = d.estimatedBaseline;
    // The 34 points hold two rows: the bars and the busy mark at the top, the baselines' lines
    // from 19 points down.
    doc.block(34, [&doc, average, calculated, estimated](QPainter &p, const QRectF &r) {
        double x = paintKeyEntry(p, doc, r.topLeft(), activityBarColour(), QCoreApplication::translate("ClinicReport", "Activity rating"));
        x = paintKeyEntry(p, doc, QPointF(x, r.top()), exhaustionBarColour(), QCoreApplication::translate("ClinicReport", "Exhaustion"));
        // The tip is 6 points in and the mark 9 wide, so it spans 1.5 to 10.5 points and stays
        // clear of the words that start at 16.
        paintBusyMark(p, QPointF(x + 6 * u, r.top() + 1 * u), 9 * u);
        const QFont f = doc.font(8.5);
        p.setFont(f);
        p.setPen(ClinicDocument::kText);
        p.drawText(QRectF(x + 16 * u, r.top() - 2 * u, 300 * u, 16 * u), Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("ClinicReport", "Busy day: rated above the average, %1").arg(oneDecimal(average)));
        // The baselines' lines.
        double lx = r.left();
        const double ly = r.top() + 19 * u;
        // Draws a sample of the line, 22 points long, with its name beside it, then moves lx on by
        // the name's measured width and a gap, so the entries must be drawn from left to right.
        const auto lineEntry = [&](Qt::PenStyle style, const QString &name) {
            p.setPen(QPen(chartInk(), 0.9 * u, style));
            p.drawLine(QPointF(lx, ly + 6 * u), QPointF(lx + 22 * u, ly + 6 * u));
            p.setPen(ClinicDocument::kText);
            const double w = QFontMetricsF(f).horizontalAdvance(name);
            p.drawText(QRectF(lx + 26 * u, ly - 2 * u, w + 2 * u, 16 * u), Qt::AlignLeft | Qt::AlignVCenter, name);
            lx += 26 * u + w + 14 * u;
        };
        // Two baselines of one value are one line.
        const bool same = calculated && estimated && percent(*calculated * 10) == percent(*estimated);
        if (same)
            lineEntry(Qt::SolidLine, QCoreApplication::translate("ClinicReport", "Calculated and estimated baseline %1").arg(percent(*estimated)));
        if (calculated && !same)
            lineEntry(Qt::SolidLine, QCoreApplication::translate("ClinicReport", "Calculated baseline %1").arg(percent(*calculated * 10)));
        if (estimated && !same)
            lineEntry(Qt::DashLine, QCoreApplication::translate("ClinicReport", "Estimated baseline %1").arg(percent(*estimated)));
    });
    doc.keepWithNext();
    doc.block(kActivityChartHeight, [&doc, dp](QPainter &p, const QRectF &r) {
        const ClinicDiary &d = *dp;
        const QRectF plot = chartPlot(r, DayAxis::labelHeight(doc));
        paintScoreScale(p, doc, plot, QCoreApplication::translate("ClinicReport", "Rating and score"));
        const DayAxis axis(plot.left(), plot.right(), d.shownDays, d.start);
        // Two bars of 0.36 of a day's step take 0.72 of it, and the remaining 0.28 separates one
        // day from the next.
        const double bar = axis.step() * 0.36;
        // Turns a value on the 0 to 10 scale into a height in the plot. Values outside the scale
        // are clamped, so no bar or line leaves the plot; 5 comes halfway up.
        const auto height = [&](double v) { return plot.height() * std::clamp(v, 0.0, 10.0) / 10.0; };
        for (const ClinicDay &c : d.days) {
            if (!c.recorded)
                continue;
            const double x = axis.centre(c.day);
            // The rating's bar ends at the day's centre and the exhaustion bar starts there, so
            // the pair stands centred over the day's label.
            p.fillRect(QRectF(x - bar, plot.bottom() - height(c.rating), bar, height(c.rating)), activityBarColour());
            p.setPen(QPen(chartInk(), 0.4 * u));
            p.drawRect(QRectF(x - bar, plot.bottom() - height(c.rating), bar, height(c.rating)));
            // The first symptom is the one drawn as Exhaustion, so the order of the symptom list
            // matters here. A recorded day without scores shows its rating alone.
            if (c.scored && !c.scores.empty())
                p.fillRect(QRectF(x, plot.bottom() - height(c.scores[0]), bar, height(c.scores[0])), exhaustionBarColour());
            // The tip is 6 points above the plot and the mark 5 high, which leaves one point
            // between it and the top of the scale, even over a bar of 10.
            if (c.rating > d.exhaustion.averageRating)
                paintBusyMark(p, QPointF(x, plot.top() - 6 * u), 5 * u);
        }
        // The baselines, on the rating's scale (10 is full activity); named in the key.
        if (d.calculated.tenths) {
            // Tenths of full activity already fit the 0 to 10 scale, so 4 is drawn at 4; the
            // estimate below is in percent and is divided by 10, so 45 is drawn at 4.5.
            const double y = plot.bottom() - height(*d.calculated.tenths);
            p.setPen(QPen(chartInk(), 0.9 * u, Qt::SolidLine));
            p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        }
        // An estimate equal to the calculated baseline is not drawn, as its dashes would lie on
        // the solid line.
        if (d.estimatedBaseline && !(d.calculated.tenths && *d.calculated.tenths * 10 == *d.estimatedBaseline)) {
            const double y = plot.bottom() - height(*d.estimatedBaseline / 10.0);
            p.setPen(QPen(chartInk(), 0.9 * u, Qt::DashLine));
            p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        }
        axis.paintLabels(p, doc, plot.bottom());
    });
}

void exhaustionTable(ClinicDocument &doc, const ClinicDiary &d)
{
    const ExhaustionAfterActivity &e = d.exhaustion;
    doc.subheading(QCoreApplication::translate("ClinicReport", "Exhaustion after busy days, day by day"));
    std::vector<QStringList> rows{{QCoreApplication::translate("ClinicReport", "Exhaustion"), QCoreApplication::translate("ClinicReport", "Busy days"),
                                   QCoreApplication::translate("ClinicReport", "After busy days"), QCoreApplication::translate("ClinicReport", "Other days"),
                                   QCoreApplication::translate("ClinicReport", "After other days")}};
    for (const LagFigures &f : e.lags) {
        // An average is given when the lag has enough pairs and this side has at least one day,
        // otherwise a dash. The day counts are shown either way, so the reader can see why an
        // average is missing.
        const auto average = [&](int count, double value) {
            return f.enoughPairs() && count ? oneDecimal(value) : QStringLiteral("-");
        };
        rows.push_back({lagLabel(f.lag), QString::number(f.activeCount), average(f.activeCount, f.activeAverage),
                        QString::number(f.otherCount), average(f.otherCount, f.otherAverage)});
    }
    doc.table(rows, {0.24, 0.17, 0.2, 0.17, 0.22});
    doc.paragraph(QCoreApplication::translate("ClinicReport", "Each recorded day set beside the Exhaustion score of the same day and of the one, two "
                                 "and three days after it, where that day was recorded too; the averages need at least "
                                 "%1 such pairs.")
                      .arg(kFewestPairs),
                  9, ClinicDocument::kMuted);
}

void symptomCharts(ClinicDocument &doc, const Diary &dp)
{
    const ClinicDiary &d = *dp;
    if (d.symptoms.isEmpty())
        return;
    doc.heading(QCoreApplication::translate("ClinicReport", "Symptoms day by day"));
    doc.paragraph(QCoreApplication::translate("ClinicReport", "Each symptom's score (0 to 10) on the days it was recorded, over the same days as the "
                                 "chart above; the line breaks where a day was not recorded."),
                  9.5);
    // Ties the introduction to the first symptom's chart; the charts after it may move to later
    // pages one by one.
    doc.keepWithNext();
    for (int s = 0; s < d.symptoms.size(); ++s) {
        // The index is captured by value because the loop has moved on by the time the block is
        // painted; the name and the scores are then looked up in the shared diary.
        doc.block(kSymptomChartHeight, [&doc, dp, s](QPainter &p, const QRectF &r) {
            const ClinicDiary &d = *dp;
            const QFont f = doc.font(9.5, true);
            const double nameHeight = QFontMetricsF(f).lineSpacing();
            const QString name = d.symptoms[s];
            p.setFont(f);
            p.setPen(ClinicDocument::kText);
            // The name is set by its own direction, not by that of the app's language, so a
            // right-to-left name starts at the plot's right edge.
            QTextOption option(name.isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft);
            option.setTextDirection(name.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
            const QRectF box(r.left(), r.top() + nameHeight, r.width(), r.height() - nameHeight);
            // The plot and its axis are made as in the activity chart, from the same width and
            // number of days, so that a day stands at the same place across the page in all of
            // them.
            const QRectF plot = chartPlot(box, DayAxis::labelHeight(doc));
            p.drawText(QRectF(plot.left(), r.top(), plot.width(), nameHeight), name, option);
            paintScoreScale(p, doc, plot, QCoreApplication::translate("ClinicReport", "Score"));
            const DayAxis axis(plot.left(), plot.right(), d.shownDays, d.start);
            // The place of a day's score in the plot. It reads scores[s], so it may be called only
            // for a day that is scored; both loops below check this first.
            const auto point = [&](const ClinicDay &c) {
                return QPointF(axis.centre(c.day), plot.bottom() - plot.height() * std::clamp(c.scores[std::size_t(s)], 0, 10) / 10.0);
            };
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(chartInk(), 1.1 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // Joins each day with the one after it, so the loop stops one short of the last day.
            // With scores on days 1, 2 and 4 there is a line from 1 to 2, and none to 4.
            for (int day = 1; day < d.shownDays; ++day) {
                const ClinicDay &a = d.day(day);
                const ClinicDay &b = d.day(day + 1);
                if (a.scored && b.scored)
                    p.drawLine(point(a), point(b));
            }
            p.setBrush(chartInk());
            p.setPen(Qt::NoPen);
            // The dots also make a day visible that has no scored neighbour and so touches no
            // line; they are drawn over the lines' ends.
            for (const ClinicDay &c : d.days)
                if (c.scored)
                    p.drawEllipse(point(c), 1.5 * u, 1.5 * u);
            axis.paintLabels(p, doc, plot.bottom());
        });
    }
}

// --- the comments and the appendix

void comments(ClinicDocument &doc, const ClinicDiary &d)
{
    doc.heading(QCoreApplication::translate("ClinicReport", "Comments"));
    // The section stays in the report without comments, so that the reader knows there were none
    // rather than wondering whether they were left out.
    if (d.comments.empty()) {
        doc.paragraph(QCoreApplication::translate("ClinicReport", "No comments were written in this diary."));
        return;
    }
    for (const DayComment &c : d.comments) {
        doc.subheading(longDayDate(d.start, c.dateRecorded));
        doc.paragraph(c.comment, 10);
    }
}

void appendix(ClinicDocument &doc, const ClinicDiary &d)
{
    doc.pageBreak();
    doc.heading(QCoreApplication::translate("ClinicReport", "Appendix: the days in figures"));
    doc.paragraph(QCoreApplication::translate("ClinicReport", "Every day of the diary: its activity rating (0 to 10), its hours of sleep, its energy "
                                 "split (cognitive, physical, emotional, social, in percent) and whether a comment was "
                                 "written; then each symptom's score. A dash: not recorded."),
                  9.5);
    const QString dash = QStringLiteral("-");
    std::vector<QStringList> rows{{QCoreApplication::translate("ClinicReport", "Date"), QCoreApplication::translate("ClinicReport", "Activity"), QCoreApplication::translate("ClinicReport", "Sleep (hours)"),
                                   QCoreApplication::translate("ClinicReport", "Energy C/P/E/S"), QCoreApplication::translate("ClinicReport", "Comment")}};
    for (const ClinicDay &c : d.days) {
        // A day without a record keeps its row, with five cells like the others, so the table runs
        // through the shown days without a gap.
        if (!c.recorded) {
            rows.push_back({shortDate(d, c.day), QCoreApplication::translate("ClinicReport", "not recorded"), dash, dash, dash});
            continue;
        }
        // Four whole percentages in the order the heading gives, for instance 40/30/20/10. The
        // split can be missing on a recorded day, which then has a dash here beside its other
        // figures.
        const QString energy = c.energy ? QStringLiteral("%1/%2/%3/%4")
                                              .arg((*c.energy)[0])
                                              .arg((*c.energy)[1])
                                              .arg((*c.energy)[2])
                                              .arg((*c.energy)[3])
                                        : dash;
        rows.push_back({shortDate(d, c.day), QString::number(c.rating), oneDecimal(c.sleepHalfHours / 2.0), energy,
                        c.comment ? QCoreApplication::translate("ClinicReport", "yes") : QCoreApplication::translate("ClinicReport", "no")});
    }
    doc.table(rows, {0.2, 0.18, 0.18, 0.26, 0.18});
    // Symptoms are spread over several tables to keep the columns readable: 8 of them give one
    // table of 6 and one of 2, each starting with the dates again.
    constexpr int kSymptomsPerTable = 6;
    for (int first = 0; first < d.symptoms.size(); first += kSymptomsPerTable) {
        const int count = std::min<int>(kSymptomsPerTable, int(d.symptoms.size()) - first);
        std::vector<QStringList> scores{{QCoreApplication::translate("ClinicReport", "Date")}};
        for (int i = 0; i < count; ++i)
            scores[0] << d.symptoms[first + i];
        for (const ClinicDay &c : d.days) {
            QStringList row{shortDate(d, c.day)};
            // Scores are saved for a day as a whole, so a day without them gets a dash in every
            // symptom column.
            for (int i = 0; i < count; ++i)
                row << (c.scored ? QString::number(c.scores[std::size_t(first + i)]) : dash);
            scores.push_back(row);
        }
        std::vector<double> widths{0.2};
        // The share is that of a full table even when fewer symptoms are left, so the columns of
        // the last table are given the same width as those above it.
        for (int i = 0; i < count; ++i)
            widths.push_back(0.8 / kSymptomsPerTable);
        doc.space(8);
        doc.table(scores, widths);
    }
}

QString runningHeader(const ClinicDiary &d)
{
    QStringList parts{QCoreApplication::translate("ClinicReport", "Vaylo Diary report")};
    // An empty name is left out altogether; added as it is, it would leave two separators in a
    // row.
    if (!d.name.isEmpty())
        parts << d.name;
    parts << period(d);
    return parts.join(QStringLiteral(" · "));
}

// The paper of a size in millimetres, as the C library gives it: its name where it has one.
QPageSize paperOfSize(int widthMm, int heightMm)
{
    // A millimetre either way is allowed because locales give whole numbers: Letter measures 215.9
    // by 279.4 mm and is given as 216 by 279. Sizes that match none of these become a custom size
    // below.
    for (QPageSize::PageSizeId id : {QPageSize::A4, QPageSize::Letter, QPageSize::Legal, QPageSize::A5, QPageSize::A3}) {
        const QSizeF mm = QPageSize::size(id, QPageSize::Millimeter);
        if (std::abs(mm.width() - widthMm) <= 1.0 && std::abs(mm.height() - heightMm) <= 1.0)
            return QPageSize(id);
    }
    return QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter);
}

} // namespace

namespace {

// The paper of the C library's locale `name` (its LC_PAPER data); nullopt when it has none.
std::optional<QPageSize> paperOfLocale(const QByteArray &name)
{
#if defined(__GLIBC__)
    // The plain C locales say nothing of where the reader lives, so their paper size is not taken
    // as a choice.
    if (name.isEmpty() || name == "C" || name == "POSIX" || name.startsWith("C."))
        return std::nullopt;
    // Loads the paper data alone into a separate object and leaves the process's own locale as it
    // is. It gives null for a locale that is not installed.
    locale_t paper = newlocale(LC_PAPER_MASK, name.constData(), locale_t(nullptr));
    if (!paper)
        return std::nullopt;
    // For these two items the C library returns the number itself in place of a pointer to text,
    // so the result is cast and must not be read as a string.
    const int width = int(reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, paper)));
    const int height = int(reinterpret_cast<std::intptr_t>(nl_langinfo_l(_NL_PAPER_HEIGHT, paper)));
    // Freed once both numbers have been taken out; being plain integers, they do not depend on the
    // locale object any more.
    freelocale(paper);
    if (width > 0 && height > 0)
        return paperOfSize(width, height);
#else
    // Other C libraries lack these items, so the page size then comes from the measurement system
    // alone.
    Q_UNUSED(name);
#endif
    return std::nullopt;
}

} // namespace

QPageSize clinicPageSize(const QLocale &fallback)
{
    // The locale the C library takes for paper: LC_ALL, then LC_PAPER, then LANG.
    QByteArray name;
    // The first variable that is set decides, even if it yields no paper: with LC_ALL=C and
    // LANG=en_US.UTF-8 the answer is C, LANG is not asked, and the app's own locale is tried next.
    for (const char *variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        name = qgetenv(variable);
        if (!name.isEmpty())
            break;
    }
    if (const auto paper = paperOfLocale(name))
        return *paper;
    // No paper setting: the paper of the app's region where the C library knows it (Canada prints
    // on Letter, though it measures in metres), else by its measurement system.
    if (const auto paper = paperOfLocale(fallback.name().toLatin1() + ".UTF-8"))
        return *paper;
    // Reached when the region's locale is not installed either, or off glibc. US measurement gives
    // Letter, everything else A4.
    return QPageSize(fallback.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

QString clinicReportTitle(const QDate &startDate)
{
    return QCoreApplication::translate("ClinicReport", "Vaylo Diary report, %1").arg(dateInWords(startDate));
}

QString clinicReportStem(const QDate &startDate, const QDateTime &made)
{
    // Digits from year to day make the files sort by date whatever the language; a diary without a
    // start date is named "undated". The time is written with a dot, as a colon is not allowed in
    // file names on some systems.
    const QString start = startDate.isValid() ? startDate.toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("undated");
    return QCoreApplication::translate("ClinicReport", "Vaylo Diary report %1, made %2").arg(start, made.toString(QStringLiteral("yyyy-MM-dd HH.mm")));
}

void composeClinicReport(ClinicDocument &doc, const ReportSource &source, const QDateTime &made)
{
    // The only reading of the diary, done before the first block is added: a StorageError leaves
    // from here with the document still empty. The paint functions share this object, so it
    // outlives the function for as long as the document's blocks do.
    const Diary dp = std::make_shared<const ClinicDiary>(readClinicDiary(source));
    const ClinicDiary &d = *dp;
    doc.setRunningHeader(runningHeader(d));
    summaryPage(doc, d, made);
    gridPages(doc, dp);
    activityChart(doc, dp);
    exhaustionTable(doc, d);
    symptomCharts(doc, dp);
    comments(doc, d);
    appendix(doc, d);
}

SavedClinicReport saveClinicReport(const ReportSource &source)
{
    static const QString notSaved = QStringLiteral(
        "The clinic report was not saved. Please check that your device has space for documents, then try again.");
    static const QString notRead = QStringLiteral(
        "Your diary could not be read just now. Nothing has been changed. Please try again in a moment.");
    VayloDiary &app = source.app;
    const QString folder = app.paths().documentsFolder();
    // Taken once, so the time in the file name and the one printed on the first page are the same.
    const QDateTime made = app.clock().now();
    if (!documents::ensureFolder(folder))
        return {QString(), notSaved};
    // The path is chosen before anything is written, and the failure branches below remove just
    // this file.
    const QString path = documents::freePath(folder, clinicReportStem(source.diary.startDate, made), QStringLiteral("pdf"));
    try {
        if (!writeClinicReport(path, source, made)) {
            QFile::remove(path);   // a file cut short helps nobody
            return {QString(), notSaved};
        }
    } catch (const StorageError &) {
        // A storage error comes from reading the diary, so the message speaks of the diary and not
        // of disk space. As in the other failures, the returned path is empty.
        QFile::remove(path);
        return {QString(), notRead};
    }
    const QString where = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    const QString name = QFileInfo(path).fileName();
    // The report counts as saved whether or not a viewer opens, so both results carry the path and
    // only the wording differs.
    if (app.launcher().openUrl(QUrl::fromLocalFile(path)))
        return {path, QCoreApplication::translate("ClinicReport", "Your clinic report is saved as \"%1\" in %2.").arg(name, where)};
    return {path, QCoreApplication::translate("ClinicReport", "Your clinic report is saved as \"%1\" in %2. It could not be opened here: please "
                                 "open it from that folder.")
                      .arg(name, where)};
}

bool writeClinicReport(const QString &file, const ReportSource &source, const QDateTime &made, const QPageSize &size)
{
    // The document has to live until write() returns, since the paint functions refer to it for
    // their fonts. Composing may throw StorageError, while a file that cannot be written is told
    // by the false result.
    ClinicDocument doc(size);
    composeClinicReport(doc, source, made);
    return doc.write(file, clinicReportTitle(source.diary.startDate));
}

} // namespace vaylo
