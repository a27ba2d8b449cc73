/*
 * Tells the user why the diary could not be used and leads to the contact page. The wording
 * follows the app's startupProblem(), which openDiary() sets before it enters this screen. That
 * order matters, because the view reads the texts as constant properties and is not told of a
 * later change.
 */
#include "app/StartupProblemScreen.h"

#include "app/HomeScreen.h"
#include "app/VayloDiary.h"

namespace vaylo {

StartupProblemScreen::StartupProblemScreen(VayloDiary &app) : ScreenController(app) {}

QUrl StartupProblemScreen::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/VayloDiary/app/StartupProblemView.qml"));
}

QString StartupProblemScreen::title() const
{
    // Any value but "create" gets the wording for a diary that could not be opened, here and in
    // message().
    return m_app.startupProblem() == QLatin1String("create") ? tr("Your diary could not be created")
                                                              : tr("Your diary could not be opened");
}

QString StartupProblemScreen::message() const
{
    if (m_app.startupProblem() == QLatin1String("create"))
        return tr("There was no room to create your diary file, or the app may not write to its folder. "
                  "Please free some space on your device, then open the app again.");
    return tr("The diary file on this device is damaged or is not a Vaylo Diary file. "
              "It has been left exactly as it is, so nothing in it is lost. "
              "Please contact us before you do anything else, and we will help.");
}

QString StartupProblemScreen::filePath() const
{
    return m_app.paths().databaseFile();
}

void StartupProblemScreen::feedbackPressed()
{
    m_app.launcher().openUrl(HomeScreen::contactPage());
}

} // namespace vaylo
