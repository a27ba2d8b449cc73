// Started by translations_test with a device's locale in its environment: says which language and
// region the diary takes from it, as a start of the app does.
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    vaylo::Translations &t = vaylo::Translations::instance();
    t.use(QString());
    const QString line = QStringLiteral("%1|%2|%3|%4")
                             .arg(t.language(), t.locale().name(), QLocale().toString(2.5, 'f', 1),
                                  QCoreApplication::translate("Menu", "Settings"));
    std::printf("%s\n", line.toUtf8().constData());
    return 0;
}
