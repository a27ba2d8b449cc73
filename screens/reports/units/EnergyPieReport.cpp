// The energy-domains pie: each domain's mean share over the day records. Offered when the diary
// records the domains (an archived diary always offers it).

#include "app/VayloDiary.h"
#include "screens/reports/ReportUnits.h"
#include "storage/DiaryDatabase.h"

#include <QCoreApplication>

namespace vaylo {

namespace {

class EnergyPieReport final : public ReportUnit {
public:
    QString name() const override { return QStringLiteral("energyPie"); }
    QString buttonElement() const override { return QStringLiteral("energyPieButton"); }
    QString buttonLabel() const override { return QCoreApplication::translate("Reports", "Energy Domains Pie Chart"); }
    bool offered(const ReportedDiary &diary) const override { return diary.energyButton; }

    ShownReport show(const ReportSource &source) const override
    {
        std::vector<charts::DayData> days;
        // Days are numbered by their place in the result, not by a recorded date. A row without a
        // split still takes a number.
        for (const auto &energy : source.db().energyDomainsByDay(source.diary.diaryNumber))
            days.push_back(charts::parseDay(int(days.size()) + 1, QString(), std::nullopt, energy, 0));
        return shownPie(QStringLiteral("pieSurface"), charts::energyPieItems(days));
    }

};

} // namespace

// Each call makes a new object, owned by the caller.
std::unique_ptr<ReportUnit> makeEnergyPieReport()
{
    return std::make_unique<EnergyPieReport>();
}

} // namespace vaylo
