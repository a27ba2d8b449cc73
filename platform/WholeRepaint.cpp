#include "platform/WholeRepaint.h"

#include <QQuickWindow>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/private/qsgabstractsoftwarerenderer_p.h>

namespace vaylo {

void repaintWholeAtNextFrame(QQuickWindow &window)
{
    // Just before the frame is painted, on the thread that paints it: by then the items that went
    // and came have told the renderer where they were, and the renderer is not in use elsewhere.
    QObject::connect(
        &window, &QQuickWindow::beforeRendering, &window,
        [w = &window] {
            if (auto *renderer = dynamic_cast<QSGAbstractSoftwareRenderer *>(QQuickWindowPrivate::get(w)->renderer))
                renderer->markDirty();
        },
        Qt::ConnectionType(Qt::DirectConnection | Qt::SingleShotConnection));
}

} // namespace vaylo
