#pragma once

#include "app/Destination.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vaylo {

class VayloDiary;

// The bottom menu: created once, shown and removed by every screen that carries it.
// Absent (nothing on screen), closed (bar and "MENU" button) or open (bar, seven items, "CLOSE").
class BottomMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app owns the menu")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool open READ open NOTIFY changed)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY changed)
    Q_PROPERTY(QString ownItem READ ownItem NOTIFY changed)
    Q_PROPERTY(QStringList activeItems READ activeItems NOTIFY changed)

public:
    enum class State { Absent, Closed, Open };

    explicit BottomMenu(VayloDiary &app);

    // Opens the menu: bar, items and button above everything; the button reads "CLOSE".
    void menu();
    // Closes it: the bar and the "MENU" button in their closed places.
    void removeMenu();
    // Takes the menu off the screen altogether.
    void completelyRemoveMenu();
    // What a screen calls on entry: the menu closed, as menu then removeMenu leave it.
    void showClosed();

    // The menu button: opens a closed menu, closes an open one.
    Q_INVOKABLE void menuButtonPressed();
    // A destination item, by element name ("menu_reports"). Does nothing unless the menu is open,
    // for the screen's own item, and for items whose screen the app does not have.
    Q_INVOKABLE void itemPressed(const QString &itemName);

    State state() const { return m_state; }
    bool shown() const { return m_state != State::Absent; }
    bool open() const { return m_state == State::Open; }
    QString buttonText() const { return tr(m_buttonText); }
    QString ownItem() const;
    // Items that lead somewhere from the current screen.
    QStringList activeItems() const;

signals:
    void changed();

private:
    void setState(State s, const char *buttonText);

    VayloDiary &m_app;
    State m_state = State::Absent;
    const char *m_buttonText = QT_TR_NOOP("MENU");   // untranslated: buttonText() translates it
};

} // namespace vaylo
