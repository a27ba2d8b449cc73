#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vaylo {

// The pop-up above the current screen: a full-screen white cover that takes every press, a frame,
// a title and a text (artwork elements named by the screen), and zero to two controls.
// Only one pop-up is open at a time; opening another replaces it.
class PopupLayer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app owns the pop-up layer")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(QString textElement READ textElement NOTIFY changed)
    Q_PROPERTY(QString titleElement READ titleElement NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(QString controls READ controlsName NOTIFY changed)
    Q_PROPERTY(QString firstButtonName READ firstButtonName NOTIFY changed)
    Q_PROPERTY(QString firstButtonText READ firstButtonText NOTIFY changed)
    Q_PROPERTY(QString secondButtonName READ secondButtonName NOTIFY changed)
    Q_PROPERTY(QString secondButtonText READ secondButtonText NOTIFY changed)
    Q_PROPERTY(bool firstDestructive READ firstDestructive NOTIFY changed)
    Q_PROPERTY(bool closable READ closable NOTIFY changed)

public:
    // OneButton: the first button alone (e.g. "Done").
    enum class Controls { None, Close, Next, TwoButtons, OneButton };

    struct Popup {
        QString textElement;          // e.g. "errorText01", "introDisclaimer"
        QString titleElement;         // e.g. "errorTitle", "disclaimerTitle"
        QString message;              // text set by code, for elements that show one
        Controls controls = Controls::Close;
        bool coverCloses = false;     // a press on the white cover closes it
        QString firstButtonName, firstButtonText, secondButtonName, secondButtonText;
        // The first button loses something (deletes a diary, replaces it with a backup): it is
        // told apart from the safe one, and the safe one comes first.
        bool firstDestructive = false;
        // A close control beside the arrow: a way back from a pop-up that goes on to do something
        // (the e-mail), running onClose. Close alone has it anyway.
        bool closable = false;
        std::function<void()> onNext;     // next_page
        std::function<void()> onClose;    // after closeIcon or the cover closed it
        std::function<void()> onFirst;
        std::function<void()> onSecond;
    };

    explicit PopupLayer(QObject *parent = nullptr) : QObject(parent) {}

    void show(Popup popup);
    void close();
    // Changes the controls of the open pop-up (e.g. a close arrow once a save completes).
    void setControls(Controls controls);
    void setMessage(const QString &message);

    Q_INVOKABLE void coverPressed();
    Q_INVOKABLE void closePressed();
    Q_INVOKABLE void nextPressed();
    Q_INVOKABLE void firstPressed();
    Q_INVOKABLE void secondPressed();

    bool isOpen() const { return m_open; }
    QString textElement() const { return m_popup.textElement; }
    QString titleElement() const { return m_popup.titleElement; }
    QString message() const { return m_popup.message; }
    Controls controls() const { return m_popup.controls; }
    QString controlsName() const;
    QString firstButtonName() const { return m_popup.firstButtonName; }
    QString firstButtonText() const { return m_popup.firstButtonText; }
    QString secondButtonName() const { return m_popup.secondButtonName; }
    QString secondButtonText() const { return m_popup.secondButtonText; }
    bool firstDestructive() const { return m_popup.firstDestructive; }
    bool closable() const { return m_popup.controls == Controls::Close || m_popup.closable; }

signals:
    void changed();

private:
    // Closes, then runs the handler; the handler may open another pop-up.
    void closeAndRun(std::function<void()> Popup::*handler);

    Popup m_popup;
    bool m_open = false;
};

} // namespace vaylo
