#pragma once

#include "app/ScreenController.h"

namespace vaylo {

// Shown instead of the home screen when the diary file cannot be created or opened.
// The file is left exactly as it was.
class StartupProblemScreen : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Entered through the app")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString filePath READ filePath CONSTANT)

public:
    explicit StartupProblemScreen(VayloDiary &app);
    QUrl viewUrl() const override;

    Q_INVOKABLE void feedbackPressed();

    QString title() const;
    QString message() const;
    QString filePath() const;
};

} // namespace vaylo
