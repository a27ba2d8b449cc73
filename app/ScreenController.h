#pragma once

#include "app/Destination.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace vaylo {

class VayloDiary;
class ScreenController;

// Builds a screen's controller for the app.
using ScreenFactory = std::function<std::unique_ptr<ScreenController>(VayloDiary &)>;

// The screen operations of the app object, one per screen.
enum class Operation { Main, FirstNewDiary, ContinueDiary, EditDate, Reports, SettingsPage, NewDiaryPage, Archive, Backups };

// The operation a menu destination enters.
Operation operationFor(Destination d);

// Base of every screen's controller. The controller holds the screen's state and handlers; its QML
// view (viewUrl) only binds to it. A controller is built when its screen is entered and destroyed,
// after its view, when the screen is left; a view kept between visits is given the next visit's
// controller first, and the one it showed is destroyed after that visit's first frame.
class ScreenController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are entered through the app")

public:
    explicit ScreenController(VayloDiary &app);
    ~ScreenController() override;

    virtual QUrl viewUrl() const = 0;
    // Whether the view, costly to make and entered often, is kept when the screen is left and
    // given the next controller of its kind, rather than made afresh on every visit. Its QML then
    // takes the new controller as a change of its `controller` property.
    virtual bool viewKeptBetweenVisits() const { return false; }

    // The menu item of this screen, which does nothing while it is shown; nullopt for screens
    // without a menu.
    virtual std::optional<Destination> ownMenuItem() const { return std::nullopt; }

    // Screen tidy-up when the screen is left: what this screen does on its way out.
    virtual void tidyUp() {}

    // Where a menu destination leads from this screen; by default its usual screen.
    virtual Operation menuRoute(Destination d) const { return operationFor(d); }

    VayloDiary &app() const { return m_app; }

    // A controller is active from its making until its screen is left. A view kept between visits
    // keeps the controller it showed until the next visit, inactive: it shows what it showed, and
    // acts on nothing outside itself (no pop-up, no redrawing, no answer of a service).
    bool isActive() const { return m_whileActive != nullptr; }
    // The app makes the leaving screen's controller inactive, once, before the next screen is
    // entered: what was made with whileActive() as its context ends, then madeInactive() runs.
    void makeInactive();

protected:
    // The context of what the screen does only while it is active: a connection made with it, or
    // an answer that checks it is still there (a QPointer), ends when the screen is left.
    QObject *whileActive() const { return m_whileActive.get(); }
    // What else this screen stops as it is left.
    virtual void madeInactive() {}

    // Leaves this screen the way every screen leaves: menu tidy-up, screen tidy-up, next screen
    // (nothing when the app has no such screen). The bottom menu and the screens themselves leave
    // through these two alone.
    void leaveTo(Operation next);
    void leaveFor(const ScreenFactory &next);
    // Shows the closed bottom menu for this screen.
    void showClosedMenu();
    // A pop-up covers the screen: its cover takes every press, and no handler of the screen acts.
    // Every press of every screen asks this first.
    bool blocked() const;

    VayloDiary &m_app;

private:
    friend class BottomMenu;
    // What every way out does before the next screen is entered.
    void beforeLeaving();

    std::unique_ptr<QObject> m_whileActive = std::make_unique<QObject>();
};

} // namespace vaylo
