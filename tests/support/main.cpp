/*
 * Runs the linked GoogleTest cases without a display, under one QGuiApplication that outlives them
 * all.
 */
#include "engine/app/Application.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Qt reads these while it starts up, so they are set before the application object exists.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    Application::prepareProcess();
    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
