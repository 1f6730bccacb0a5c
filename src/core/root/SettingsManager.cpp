/*
 * Sets the process's number format, frame rate and graphics quality when created, keeps the screen
 * on from the start, and passes the player's language to the backend on `SocialLoginEvent`.
 */
#include "core/root/SettingsManager.h"

#include "backend/SocialImpl.h"
#include "backend/records/SettingsVO.h"
#include "core/events/AccountEvents.h"
#include "core/localization/Languages.h"
#include "core/root/SocialEngine.h"
#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "platform/Device.h"

#include <clocale>

REGISTER_QML_TYPE(SettingsManager)

namespace {

constexpr int k_SmallVideoMemoryMb = 512;

void logCulture(const QString& when)
{
    Log::message(when + " set current culture info: " + QLocale().name().replace('_', '-'));
}

/// Requests and logs must read alike on every phone, so no number or date follows the device's language.
void fixCulture()
{
    logCulture("before");
    // Applies to each `QLocale()` made from here on, so the second log line reads "en-US". The C
    // library keeps a locale of its own, hence the `setlocale` call.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    std::setlocale(LC_NUMERIC, "C");
    logCulture("after");
}

void suitGraphicsToDevice()
{
    // Exactly 512 still counts as weak and gets 30 frames per second; 513 gets 60.
    const bool isWeak = Platform::get<Device>().videoMemoryMb() <= k_SmallVideoMemoryMb;
    Application::instance().setTargetFrameRate(isWeak ? 30 : 60);
    if (isWeak)
        Application::instance().useLowestQuality();
}

} // namespace

void SettingsManager::onCreate()
{
    fixCulture();
    suitGraphicsToDevice();
    Events::instance().AddListener<SocialLoginEvent>(this, &SettingsManager::SaveLanguagesCode);
}

void SettingsManager::onStart()
{
    Platform::get<Device>().setKeepScreenOn(true);
}

void SettingsManager::SaveLanguagesCode()
{
    // `backend()` throws while there is no client, so this waits for the sign-in event instead of
    // running at creation.
    SocialImpl& backend = SocialEngine::backend();
    backend.SaveLanguage(nameOf(backend.getSettingsVO().LanguageCode()));
}

#include "moc_SettingsManager.cpp"
