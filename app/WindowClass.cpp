/*
 * Turns the window's size into a layout kind and a drawing scale for QML. Both are worked out from
 * the one stored size at each read, so setSize only has to store and signal.
 */
#include "app/WindowClass.h"

#include <QQmlEngine>

#include <algorithm>

namespace vaylo {

WindowClass::Kind WindowClass::kindFor(qreal width)
{
    if (width < kMediumFrom)
        return Kind::Compact;
    if (width < kExpandedFrom)
        return Kind::Medium;
    return Kind::Expanded;
}

QString WindowClass::nameOf(Kind kind)
{
    switch (kind) {
    case Kind::Compact: return QStringLiteral("compact");
    case Kind::Medium: return QStringLiteral("medium");
    case Kind::Expanded: break;
    }
    return QStringLiteral("expanded");
}

qreal WindowClass::designScaleFor(QSizeF window)
{
    if (kindFor(window.width()) != Kind::Expanded)
        return 1;
    const qreal fit = std::min(window.width() / kDesignWidth, window.height() / kDesignHeight);
    // A 1024 by 768 window fits at 0.5; 1920 by 1080 would fit at about 0.70 and is held to 0.65.
    return std::clamp(fit, 0.0, kLargestDesignScale);
}

WindowClass &WindowClass::instance()
{
    static WindowClass *one = new WindowClass;
    return *one;
}

WindowClass *WindowClass::create(QQmlEngine *, QJSEngine *)
{
    WindowClass *one = &instance();
    // The static pointer outlives any engine, so the engine must not delete the object.
    QQmlEngine::setObjectOwnership(one, QQmlEngine::CppOwnership);
    return one;
}

void WindowClass::setSize(QSizeF size)
{
    if (size == m_size)
        return;
    // Compared before m_size is overwritten; the signals follow it, so handlers read the new size.
    const bool wider = size.width() != m_size.width();
    const bool higher = size.height() != m_size.height();
    m_size = size;
    if (wider)
        emit widthChanged();
    if (higher)
        emit heightChanged();
    emit changed();
}

void WindowClass::setWidth(qreal width)
{
    setSize({width, m_size.height()});
}

void WindowClass::setHeight(qreal height)
{
    setSize({m_size.width(), height});
}

void WindowClass::setBottomInset(qreal inset)
{
    // qFuzzyCompare is unreliable against 0, the inset's usual hidden value, hence the shift by 1.
    if (qFuzzyCompare(inset + 1, m_bottomInset + 1))
        return;
    m_bottomInset = inset;
    emit bottomInsetChanged();
}

} // namespace vaylo
