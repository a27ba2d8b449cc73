/*
 * Starts from the recovered set-up the app holds pending, lets presses change three of its values,
 * and hands the whole back to the app. The two number presses are checked for range before they
 * reach the answers. The page is left only once the app has taken them; if storing fails, it stays
 * open with the answers as chosen.
 */
#include "screens/setup/RecoveryPage.h"
#include "app/DateTexts.h"

#include "app/VayloDiary.h"

namespace vaylo {

RecoveryPage::RecoveryPage(VayloDiary &app) : ScreenController(app)
{
    // A copy, so presses change nothing in the app before continuePressed(). With nothing pending,
    // the defaults of RecoveredSetup stand.
    if (const RecoveredSetup *r = m_app.pendingRecovery())
        m_answers = *r;
}

QUrl RecoveryPage::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/VayloDiary/screens/setup/RecoveryView.qml"));
}

QString RecoveryPage::introText() const
{
    // No handler here changes startDate, which lets the text be a constant property.
    const QDate start = m_answers.startDate.date();
    const QString check = tr("Three answers were kept only in your settings: please check them. "
                             "The choices already made are what your recorded days suggest.");
    if (!start.isValid())
        return tr("Your diary is safe.") + QStringLiteral(" ") + check;
    return tr("Your diary that began on %1 is safe.").arg(dates::dayMonthYear(start)) + QStringLiteral(" ") + check;
}

void RecoveryPage::durationPressed(int weeks)
{
    if (blocked() || weeks < 2 || weeks > 4)
        return;
    m_answers.weeks = weeks;
    emit changed();
}

void RecoveryPage::hourPressed(int hours)
{
    if (blocked() || hours < 1 || hours > 24)
        return;
    m_answers.sleepPerNight = hours;
    emit changed();
}

void RecoveryPage::energyDomainsPressed()
{
    if (blocked())
        return;
    m_answers.energyDomains = !m_answers.energyDomains;
    emit changed();
}

void RecoveryPage::continuePressed()
{
    if (blocked())
        return;
    try {
        m_app.completeRecovery(m_answers);
    } catch (const StorageError &) {
        m_app.showFailure(tr("Your answers were not saved, because this device could not store your "
                             "settings. They are still on this page. Please make sure your device has "
                             "some free space, then press Continue Diary again."));
        return;
    }
    leaveTo(Operation::Main);
}

} // namespace vaylo
