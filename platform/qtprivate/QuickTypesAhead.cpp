#include "platform/qtprivate/QuickTypesAhead.h"

#include "platform/qtprivate/QtPrivateVersion.h"

#include <QSet>
#include <QTypeRevision>

#if VAYLO_QT_PRIVATE_BUILT
#include <QtQml/private/qqmlmetatype_p.h>

// Qt Quick's own types, in the Qt Quick library: registered by the first import of QtQuick, on the
// engine's loader thread, unless registered ahead.
extern void qml_register_types_QtQuick();
#endif

namespace vaylo::qtprivate {

bool quickTypesAheadAvailable()
{
    return available();
}

void registerQuickTypesAhead()
{
#if VAYLO_QT_PRIVATE_BUILT
    if (!available())
        return;
    const QString uri = QStringLiteral("QtQuick");
    // An engine of this process has imported QtQuick already.
    if (QQmlMetaType::typeModule(uri, QTypeRevision::fromMajorVersion(QT_VERSION_MAJOR)))
        return;
    qml_register_types_QtQuick();
    QQmlMetaType::qmlRemoveModuleRegistration(uri);
    QQmlMetaType::qmlInsertModuleRegistration(uri, [] {});
#endif
}

QuickTypeCount countQuickTypes()
{
    QuickTypeCount count;
#if VAYLO_QT_PRIVATE_BUILT
    QSet<QPair<QString, QTypeRevision>> seen;
    for (const QQmlType &type : QQmlMetaType::qmlAllTypes()) {
        if (type.module() != QLatin1String("QtQuick") || type.elementName().isEmpty())
            continue;
        ++count.types;
        if (seen.contains({type.elementName(), type.version()}))
            count.twice.append(type.elementName());
        seen.insert({type.elementName(), type.version()});
    }
#endif
    return count;
}

} // namespace vaylo::qtprivate
