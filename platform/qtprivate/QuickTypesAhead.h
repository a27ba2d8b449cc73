#pragma once

// Qt Quick's types registered ahead of the first import of QtQuick, on a worker thread while the
// main thread makes the QML engine. The import registers them on the engine's loader thread,
// about a third of what that thread does before the first screen's view can be made, while the
// main thread waits for it. Registered ahead, the import finds them there: the function it would
// call is replaced by one that does nothing, since registering them twice would cost as much
// again. No plugin library is loaded either way.
//
// Private API (the QML type registry's module registrations), written for one Qt release
// (QtPrivateVersion.h): on any other, nothing is registered ahead and the import does it.
// It also relies on that release's import rules: the process's first import of QtQuick must name
// no version (Qt refuses a versioned first import of a module that holds types already), so every
// QML file of the diary imports QtQuick without one.

#include <QStringList>

namespace vaylo::qtprivate {

// Whether registering ahead is possible here: built for and running on that release.
bool quickTypesAheadAvailable();

// Registers Qt Quick's types and swaps the module's registration for one that does nothing.
// Does nothing when not available, or when an engine of the process imported QtQuick already.
// Any thread; before the diary's engine reads any QML.
void registerQuickTypesAhead();

// For the tests: how many Qt Quick types are registered, and those registered more than once.
struct QuickTypeCount {
    int types = 0;
    QStringList twice;
};
QuickTypeCount countQuickTypes();

} // namespace vaylo::qtprivate
