#include "tests/support/TestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

extern void qml_register_types_VayloDiary();

namespace {

struct FitCase {
    const char *text;
    bool fitted;   // set smaller to fit the button
};

// The large button sets its text at full size while it fits on one line, and fits it (smaller)
// only when it is wider than the button, whatever script it is in.
TEST(LargeYellowButton, FitsOnlyATextWiderThanTheButton)
{
    qml_register_types_VayloDiary();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    const FitCase cases[] = {
        {"FEEDBACK", false},
        {"CONTINUE DIARY", false},
        {"Same as Wednesday September 27", true},
        {"MMMMMMMMMMMMMMMMMM", true},
        {"\u05e2\u05d9\u05d9\u05e4\u05d5\u05ea", false},
        {"\u05e2\u05d9\u05d9\u05e4\u05d5\u05ea \u05d0\u05d7\u05e8\u05d9 \u05de\u05d0\u05de\u05e5 \u05d2\u05d5\u05e4\u05e0\u05d9 "
         "\u05d0\u05e8\u05d5\u05da \u05de\u05d0\u05d5\u05d3 \u05de\u05d0\u05d5\u05d3",
         true},
    };
    for (const FitCase &c : cases) {
        SCOPED_TRACE(c.text);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport VayloDiary\nLargeYellowButton { width: 700 }", QUrl());
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        std::unique_ptr<QObject> button(component.createWithInitialProperties({{"text", QString::fromUtf8(c.text)}}));
        ASSERT_TRUE(button);
        auto *text = button->findChild<QQuickItem *>(QStringLiteral("buttonText"));
        ASSERT_TRUE(text);
        const int mode = text->property("fontSizeMode").toInt();
        EXPECT_EQ(mode != 0, c.fitted);   // 0: Text.FixedSize
        EXPECT_LE(text->property("contentWidth").toReal(), text->width() + 1);
    }
}

} // namespace
