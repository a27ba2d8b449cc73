/*
 * Holds a single pop-up with its open flag, and turns presses into that pop-up's handlers. Each
 * press method first checks that the pop-up is open and offers the pressed control, then goes
 * through closeAndRun(). What the view reads comes from m_popup, so each change to it emits
 * changed().
 */
#include "app/PopupLayer.h"

namespace vaylo {

void PopupLayer::show(Popup popup)
{
    m_popup = std::move(popup);
    m_open = true;
    emit changed();
}

void PopupLayer::close()
{
    if (!m_open)
        return;
    m_open = false;
    m_popup = Popup{};
    emit changed();
}

void PopupLayer::setControls(Controls controls)
{
    if (!m_open)
        return;
    m_popup.controls = controls;
    emit changed();
}

void PopupLayer::setMessage(const QString &message)
{
    if (!m_open)
        return;
    m_popup.message = message;
    emit changed();
}

QString PopupLayer::controlsName() const
{
    switch (m_popup.controls) {
    case Controls::None: return QStringLiteral("none");
    case Controls::Close: return QStringLiteral("close");
    case Controls::Next: return QStringLiteral("next");
    case Controls::TwoButtons: return QStringLiteral("buttons");
    case Controls::OneButton: return QStringLiteral("button");
    }
    return {};
}

void PopupLayer::closeAndRun(std::function<void()> Popup::*handler)
{
    // Copied out first, because close() replaces m_popup with an empty Popup and the handler would
    // be lost. Closing before the call also means a pop-up opened by the handler stays open. An
    // unset handler just closes.
    auto run = m_popup.*handler;
    close();
    if (run)
        run();
}

void PopupLayer::coverPressed()
{
    // The cover takes every press; only some pop-ups close on it.
    if (m_open && m_popup.coverCloses)
        closeAndRun(&Popup::onClose);
}

void PopupLayer::closePressed()
{
    if (m_open && closable())
        closeAndRun(&Popup::onClose);
}

void PopupLayer::nextPressed()
{
    if (m_open && m_popup.controls == Controls::Next)
        closeAndRun(&Popup::onNext);
}

void PopupLayer::firstPressed()
{
    if (m_open && (m_popup.controls == Controls::TwoButtons || m_popup.controls == Controls::OneButton))
        closeAndRun(&Popup::onFirst);
}

void PopupLayer::secondPressed()
{
    if (m_open && m_popup.controls == Controls::TwoButtons)
        closeAndRun(&Popup::onSecond);
}

} // namespace vaylo
