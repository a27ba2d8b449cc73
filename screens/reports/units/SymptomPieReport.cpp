// The symptom pie: each symptom's mean score over the day records.

#include "app/VayloDiary.h"
#include "screens/reports/ReportUnits.h"
#include "storage/DiaryDatabase.h"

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
        // Records are numbered by their place in the query's result, 1, 2, 3 as the vector grows,
        // and not by calendar day. Only the symptoms are handed to parseDay, with n as the number
        // of symptoms the diary has; segments and energy play no part in this pie.
        for (const auto &symptoms : source.db().symptomsByDay(source.diary.diaryNumber))
            days.push_back(charts::parseDay(int(days.size()) + 1, QString(), symptoms, std::nullopt, n));
        // The days and the diary's symptoms go in together, so n above must come from that same
        // symptom list.
        return shownPie(QStringLiteral("pieSurface"), charts::symptomPieItems(days, source.diary.symptoms));
    }

};

} // namespace

std::unique_ptr<ReportUnit> makeSymptomPieReport()
{
    return std::make_unique<SymptomPieReport>();
}

} // namespace vaylo
