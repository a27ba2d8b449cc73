/*
 * Turns the start-date rows of the database into a grid of buttons and opens the reports of the
 * diary whose button is pressed. The constructor reads the rows once and fixes each button's
 * place; the label texts are filled in later by label(), which buttons() and diariesModel() rely
 * on. An index k means the same diary in the button list, the label flags, the model and
 * archiveButtonPressed().
 */
#include "screens/archive/ArchiveScreen.h"

#include "app/VayloDiary.h"
#include "screens/archive/ArchivedDiary.h"
#include "screens/reports/ReportsScreen.h"
#include "storage/DiaryDatabase.h"

#include <QVariantMap>

namespace vaylo {

ArchiveScreen::ArchiveScreen(VayloDiary &app) : ScreenController(app)
{
    m_app.state.todays_date = m_app.clock().now();
    // Start-date rows come in ascending diary number, the order the diaries were set up.
    // Every one but the current diary's is an archived diary.
    for (const SettingRow &row : m_app.db().startDateRows()) {
        if (row.diaryNumber == m_app.state.diaryNumber)
            continue;
        ArchiveButton b;
        const int k = int(m_buttons.size());
        b.diaryNumber = row.diaryNumber;
        b.startDate = row.optionValue;
        // The fifth button, k = 4, gets row 1 and column 1, hence x = 624 and y = 188.
        b.row = k / kColumns;
        b.column = k % kColumns;
        b.x = b.column * columnStep();
        b.y = b.row * rowStep();
        m_buttons.push_back(std::move(b));
    }
    // One flag per button, so this has to follow the loop: label() checks k against the buttons
    // alone and then indexes both.
    m_labelled.assign(m_buttons.size(), false);
    showClosedMenu();
}

QUrl ArchiveScreen::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/VayloDiary/screens/archive/ArchiveView.qml"));
}

QString ArchiveScreen::label(int k) const
{
    if (k < 0 || k >= count())
        return {};
    ArchiveButton &b = m_buttons[std::size_t(k)];
    if (!m_labelled[std::size_t(k)]) {
        b.label = startDateLabel(b.startDate);
        m_labelled[std::size_t(k)] = true;
    }
    return b.label;
}

const std::vector<ArchiveButton> &ArchiveScreen::buttons() const
{
    // Called for its side effect of storing the text in the button; the returned copy is dropped.
    for (int k = 0; k < count(); ++k)
        label(k);
    return m_buttons;
}

QVariantList ArchiveScreen::diariesModel() const
{
    QVariantList list;
    for (const ArchiveButton &b : buttons())
        list.append(QVariantMap{{QStringLiteral("label"), b.label}, {QStringLiteral("x"), b.x}, {QStringLiteral("y"), b.y}});
    return list;
}

double ArchiveScreen::listHeight() const
{
    if (m_buttons.empty())
        return 0;
    // The last button stands in the lowest row. Seven buttons make 3 rows: 3 * 140 + 2 * 48 = 516.
    const int rows = m_buttons.back().row + 1;
    return rows * kButtonHeight + (rows - 1) * kRowGap;
}

void ArchiveScreen::archiveButtonPressed(int k)
{
    if (blocked() || k < 0 || k >= int(m_buttons.size()))
        return;
    const ArchiveButton button = m_buttons[std::size_t(k)];
    ArchivedBaselines baselines;
    try {
        // Read before leaving, so that a failure keeps the user on this screen.
        baselines = calculateArchiveBaseline(m_app.db(), button.diaryNumber, m_app.state.sleepPerNight);
    } catch (const StorageError &) {
        m_app.showFailure(tr("This diary could not be read just now. Nothing has been changed. "
                             "Please try again."));
        return;
    }
    // A start date that cannot be read still opens the reports; their dates stay empty.
    const QDate start = archivedStartDate(button.startDate).value_or(QDate());
    leaveFor(ReportsScreen::archivedFactory(button.diaryNumber, start,
                                            ReportBadges{baselines.estimated, baselines.calculated}));
}

} // namespace vaylo
