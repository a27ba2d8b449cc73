#include "platform/qtprivate/QtPrivateVersion.h"

#include <QByteArray>
#include <QString>

#include <cstring>

namespace vaylo::qtprivate {

bool available()
{
    static const bool matches = [] {
        if (!VAYLO_QT_PRIVATE_BUILT)
            return false;
        if (qEnvironmentVariable("VAYLO_QT_PRIVATE") == QLatin1String("off"))
            return false;
        // The library the program runs on, which a Qt update may have replaced.
        return std::strcmp(qVersion(), kRelease) == 0;
    }();
    return matches;
}

} // namespace vaylo::qtprivate
