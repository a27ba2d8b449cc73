/*
 * Forwards each address to the desktop and returns its answer unchanged.
 */
#include "platform/Launcher.h"

#include <QDesktopServices>

namespace vaylo {

bool DesktopLauncher::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace vaylo
