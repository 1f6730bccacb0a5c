// bingo-bench-floor: the least that a Qt Quick app can show, one text in a window, for bingo-bench to measure the
// game against. It prints "first-frame" once the window has shown its picture.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <algorithm>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication qt(argc, argv);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nText { anchors.centerIn: parent; text: \"Vantry Bingo\"; font.pixelSize: 40 }",
                      QUrl("floor.qml"));
    QQuickWindow window;
    auto* text = qobject_cast<QQuickItem*>(component.create());
    if (!text) {
        std::fprintf(stderr, "bingo-bench-floor: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    text->setParentItem(window.contentItem());
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [] {
            std::printf("first-frame\n");
            std::fflush(stdout);
        },
        Qt::SingleShotConnection);
    // The game's own shape, on the same screen.
    const int height = std::clamp(window.screen()->availableSize().height() * 9 / 10, 640, 1080);
    window.resize(height / 2, height);
    window.show();
    return QGuiApplication::exec();
}
