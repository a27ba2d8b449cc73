// The symptom pie: each symptom's mean score over the day records.

#include "app/VayloDiary.h"
#include "screens/reports/ReportUnits.h"
#include "screens/reports/clinic/ClinicDocument.h"
#include "storage/DiaryDatabase.h"
#include "storage/Encodings.h"

#include <algorithm>

#include <QCoreApplication>

namespace vaylo {

namespace {

class SymptomPieReport final : public ReportUnit {
public:
    QString name() const override { return QStringLiteral("symptomPie"); }
    QString buttonElement() const override { return QStringLiteral("symptomPieChartButton"); }
    QString buttonLabel() const override { return QCoreApplication::translate("Reports", "Symptom Pie Chart"); }

    ShownReport show(const ReportSource &source) const override
    {
        const int n = int(source.diary.symptoms.size());
        std::vector<charts::DayData> days;
        for (const auto &symptoms : source.db().symptomsByDay(source.diary.diaryNumber))
            days.push_back(charts::parseDay(int(days.size()) + 1, QString(), symptoms, std::nullopt, n));
        return shownPie(QStringLiteral("pieSurface"), charts::symptomPieItems(days, source.diary.symptoms));
    }

    // Each symptom's average and highest score over the days its scores were saved.
    void printSummary(ClinicDocument &doc, const ReportSource &source) const override
    {
        const QStringList &symptoms = source.diary.symptoms;
        const int n = int(symptoms.size());
        std::vector<long long> sums(std::size_t(n), 0);
        std::vector<int> highest(std::size_t(n), 0);
        int scored = 0;
        for (const auto &saved : source.db().symptomsByDay(source.diary.diaryNumber)) {
            if (!saved || saved->isEmpty())
                continue;
            ++scored;
            const std::vector<int> scores = encodings::parseScores(*saved, n);
            for (int i = 0; i < n && i < int(scores.size()); ++i) {
                const int v = std::clamp(scores[std::size_t(i)], 0, 10);
                sums[std::size_t(i)] += v;
                highest[std::size_t(i)] = std::max(highest[std::size_t(i)], v);
            }
        }
        doc.heading(QStringLiteral("Symptoms"));
        if (n == 0 || scored == 0) {
            doc.paragraph(QStringLiteral("No symptom scores have been recorded yet."));
            return;
        }
        std::vector<QStringList> rows{{QStringLiteral("Symptom"), QStringLiteral("Average score"), QStringLiteral("Highest score")}};
        for (int i = 0; i < n; ++i) {
            rows.push_back({symptoms[i], QString::number(double(sums[std::size_t(i)]) / scored, 'f', 1),
                            QString::number(highest[std::size_t(i)])});
        }
        doc.table(rows, {0.5, 0.25, 0.25});
        doc.paragraph(QStringLiteral("Scores run from 0 to 10; the figures are over the %1 %2 with scores.")
                          .arg(scored)
                          .arg(scored == 1 ? QStringLiteral("day") : QStringLiteral("days")));
    }
};

} // namespace

std::unique_ptr<ReportUnit> makeSymptomPieReport()
{
    return std::make_unique<SymptomPieReport>();
}

} // namespace vaylo
