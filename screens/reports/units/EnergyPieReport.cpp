// The energy-domains pie: each domain's mean share over the day records. Offered when the diary
// records the domains (an archived diary always offers it).

#include "analysis/AwakeAverage.h"
#include "app/VayloDiary.h"
#include "screens/reports/ReportUnits.h"
#include "screens/reports/clinic/ClinicDocument.h"
#include "storage/DiaryDatabase.h"
#include "storage/Encodings.h"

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
        for (const auto &energy : source.db().energyDomainsByDay(source.diary.diaryNumber))
            days.push_back(charts::parseDay(int(days.size()) + 1, QString(), std::nullopt, energy, 0));
        return shownPie(QStringLiteral("pieSurface"), charts::energyPieItems(days));
    }

    // The split over the days it was recorded on; nothing when it never was.
    void printSummary(ClinicDocument &doc, const ReportSource &source) const override
    {
        std::array<long long, 4> sums{};
        int recorded = 0;
        for (const auto &energy : source.db().energyDomainsByDay(source.diary.diaryNumber)) {
            if (!energy || energy->isEmpty())
                continue;
            ++recorded;
            const auto split = encodings::parseEnergySplit(*energy);
            for (std::size_t i = 0; i < 4; ++i)
                sums[i] += split[i];
        }
        if (recorded == 0)
            return;
        static const char *const domains[] = {"Cognitive", "Physical", "Emotional", "Social"};
        doc.heading(QStringLiteral("Energy domains"));
        std::vector<QStringList> rows{{QStringLiteral("Domain"), QStringLiteral("Average share")}};
        for (std::size_t i = 0; i < 4; ++i)
            rows.push_back({QString::fromLatin1(domains[i]), QStringLiteral("%1%").arg(roundHalfUp(double(sums[i]) / recorded))});
        doc.table(rows, {0.5, 0.5});
        doc.paragraph(QStringLiteral("Over the %1 %2 the split was recorded on.")
                          .arg(recorded)
                          .arg(recorded == 1 ? QStringLiteral("day") : QStringLiteral("days")));
    }
};

} // namespace

std::unique_ptr<ReportUnit> makeEnergyPieReport()
{
    return std::make_unique<EnergyPieReport>();
}

} // namespace vaylo
