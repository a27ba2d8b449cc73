#pragma once

#include <QString>

namespace vaylo {

// Files the diary hands to the user (backup files, reports) go into a folder of the app's own in the
// user's documents folder, as pictures go into the pictures folder.
namespace documents {

// `folder` made when missing (readable by the user only, as everything the diary writes).
// False when it could not be made.
bool ensureFolder(const QString &folder);

// A path in `folder` for "<stem>.<suffix>" that names no file yet: " (2)", " (3)"... are added to
// the stem when needed, so that nothing handed out earlier is ever overwritten.
QString freePath(const QString &folder, const QString &stem, const QString &suffix);

} // namespace documents
} // namespace vaylo
