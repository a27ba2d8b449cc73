// The comments: a date button for every day with a comment; on paper, every comment whole under
// its date.

#include "app/AppState.h"
#include "app/DateTexts.h"
#include "app/VayloDiary.h"
#include "screens/reports/ReportUnits.h"
#include "storage/DiaryDatabase.h"

#include <QCoreApplication>

namespace vaylo {

namespace {

const char *const kCommentsExplanation = QT_TRANSLATE_NOOP("Reports", "Please select date to view comments.");

// The comment date buttons: three to a row, from the top of the report area.
constexpr double kDateButtonColumnStep = 506;
constexpr double kDateButtonRowStep = 108;

class CommentsReport final : public ReportUnit {
public:
    QString name() const override { return QStringLiteral("comments"); }
    QString buttonElement() const override { return QStringLiteral("commentsButton"); }
    QString buttonLabel() const override { return QCoreApplication::translate("Reports", "Comments"); }
    QString title(const ReportTitles &) const override { return QCoreApplication::translate("Reports", "Comments"); }
    QString explanation(const ReportTitles &) const override { return QCoreApplication::translate("Reports", kCommentsExplanation); }

    ShownReport show(const ReportSource &source) const override
    {
        ShownReport shown;
        shown.elements << QStringLiteral("labelsHolder2");
        std::vector<DayComment> comments = source.db().commentsByDay(source.diary.diaryNumber);
        for (std::size_t i = 0; i < comments.size(); ++i) {
            // Counted afresh from the start date for every button, across month and year ends.
            const QDate date = source.diary.startDate.addDays(comments[i].dateRecorded - 1);
            const QString text = date.isValid()
                ? dates::dayNameDayMonth(date)
                : QCoreApplication::translate("Reports", "Day %1").arg(comments[i].dateRecorded);
            const QString name = i == 0 ? QStringLiteral("mediumYellowButton")
                                        : QStringLiteral("mediumYellowButton%1").arg(i + 1);
            const int place = int(i);
            shown.dateButtons << QVariantMap{{QStringLiteral("name"), name},
                                             {QStringLiteral("text"), text},
                                             {QStringLiteral("x"), kDateButtonColumnStep * (place % 3)},
                                             {QStringLiteral("y"), kDateButtonRowStep * (place / 3)}};
            shown.text << text;
        }
        if (comments.empty())
            shown.elements << QStringLiteral("noCommentsText");
        shown.data = std::move(comments);
        return shown;
    }

};

} // namespace

std::unique_ptr<ReportUnit> makeCommentsReport()
{
    return std::make_unique<CommentsReport>();
}

} // namespace vaylo
