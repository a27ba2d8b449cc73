#pragma once

// Every use of Qt's private API lives in this folder, each written against one Qt release and
// used only where the program was built with that release and runs on it: Qt's private classes
// may change in any release, and Debian's private Qt symbols are unversioned, so a Qt update
// could otherwise run the program on classes that are no longer what it was compiled against.
// On any other release each use falls back to Qt's public behaviour. The Debian package depends
// on the Qt ABI it was built against (qt6-declarative-abi, packaging/packaging.cmake).
//
// VAYLO_QT_PRIVATE=off in the environment switches every use off, as on another release.

#include <QtGlobal>

// The release the code of this folder was written against and checked on.
#define VAYLO_QT_PRIVATE_RELEASE QT_VERSION_CHECK(6, 4, 2)
// Whether this build compiles the private code at all (the headers are those of that release).
#define VAYLO_QT_PRIVATE_BUILT (QT_VERSION == VAYLO_QT_PRIVATE_RELEASE)

namespace vaylo::qtprivate {

// The release, as qVersion() names it.
inline constexpr char kRelease[] = "6.4.2";

// True when the program was built with that release, runs on it, and the environment has not
// switched Qt's private API off: read once per process.
bool available();

} // namespace vaylo::qtprivate
