/*
 * Starts a SettingsManager with 512 MB of video memory and a German default locale, then reads
 * back its global effects, such as "1.5" where German would write "1,5".
 */
#include "engine/app/Application.h"
#include "platform/Device.h"
#include "tests/support/Fixtures.h"

namespace {

using SettingsManagerTest = HarnessTest<Stage>;

TEST_F(SettingsManagerTest, AWeakForeignPhoneRunsAtHalfTheRateAndWritesDecimalPoints)
{
    config.setValue("device.videoMemoryMb", 512);
    QLocale::setDefault(QLocale::German);
    show("Item { SettingsManager {} }");
    frames();
    EXPECT_EQ(Application::instance().targetFrameRate(), 30);
    EXPECT_EQ(QLocale().toString(1.5), "1.5");
    EXPECT_TRUE(Platform::get<Device>().keepsScreenOn());
}

} // namespace
