#include "app/PopupLayer.h"

namespace vaylo {

void PopupLayer::show(Spec spec)
{
    m_spec = std::move(spec);
    m_open = true;
    emit changed();
}

void PopupLayer::close()
{
    if (!m_open)
        return;
    m_open = false;
    m_spec = Spec{};
    emit changed();
}

void PopupLayer::setControls(Controls controls)
{
    if (!m_open)
        return;
    m_spec.controls = controls;
    emit changed();
}

void PopupLayer::setMessage(const QString &message)
{
    if (!m_open)
        return;
    m_spec.message = message;
    emit changed();
}

QString PopupLayer::controlsName() const
{
    switch (m_spec.controls) {
    case Controls::None: return QStringLiteral("none");
    case Controls::Close: return QStringLiteral("close");
    case Controls::Next: return QStringLiteral("next");
    case Controls::TwoButtons: return QStringLiteral("buttons");
    case Controls::OneButton: return QStringLiteral("button");
    }
    return {};
}

void PopupLayer::closeAndRun(std::function<void()> Spec::*handler)
{
    auto run = m_spec.*handler;
    close();
    if (run)
        run();
}

void PopupLayer::coverPressed()
{
    // The cover takes every press; only some pop-ups close on it.
    if (m_open && m_spec.coverCloses)
        closeAndRun(&Spec::onClose);
}

void PopupLayer::closePressed()
{
    if (m_open && m_spec.controls == Controls::Close)
        closeAndRun(&Spec::onClose);
}

void PopupLayer::nextPressed()
{
    if (m_open && m_spec.controls == Controls::Next)
        closeAndRun(&Spec::onNext);
}

void PopupLayer::firstPressed()
{
    if (m_open && (m_spec.controls == Controls::TwoButtons || m_spec.controls == Controls::OneButton))
        closeAndRun(&Spec::onFirst);
}

void PopupLayer::secondPressed()
{
    if (m_open && m_spec.controls == Controls::TwoButtons)
        closeAndRun(&Spec::onSecond);
}

} // namespace vaylo
