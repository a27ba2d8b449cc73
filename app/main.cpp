#include "app/DiaryApplication.h"

#include <QGuiApplication>

#include <sys/stat.h>

int main(int argc, char **argv)
{
    // Every file the diary creates holds health data: readable by the user only.
    ::umask(077);
    QGuiApplication qapp(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Vaylo Diary"));
    QGuiApplication::setOrganizationName(QStringLiteral("Vaylo"));

    vaylo::DiaryApplication diary({});
    if (!diary.start())
        return 1;
    return QGuiApplication::exec();
}
