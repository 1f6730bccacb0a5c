/*
 * Holds three independent tile parts: a happy hour mark that removes itself, a jackpot text that
 * fades in, and a progress bar driven by server events. None of them shares state with the others.
 */
#include "lobby/widgets/LobbyWidgets.h"

#include "core/events/ConnectionEvents.h"
#include "core/events/ProgressionEvents.h"
#include "core/storage/Storage.h"
#include "core/util/DateText.h"
#include "core/util/Utils.h"
#include "engine/Engine.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(LobbyHappyHourOverlay)
REGISTER_QML_TYPE(LobbyJackpotBar)
REGISTER_QML_TYPE(LobbyLoader)

namespace {

constexpr float k_JackpotFadeSeconds = 0.7f;
// The start, the connection, the login and the arena reply add up to 20 + 30 + 30 + 20 = 100. That
// is just over the full mark, so the bar hides only after all four shares; without the arena reply
// it stands at 80.
constexpr float k_LoaderStart = 20;
constexpr float k_LoaderPerConnection = 30;
constexpr float k_LoaderPerArena = 20;
constexpr float k_LoaderFull = 99;

// Gives nothing if the server's data lacks the key, which the caller treats as no happy hour.
std::optional<QDateTime> happyHourTime(const char* key)
{
    const Value text = Storage::GetInstance().UserData().get(key);
    return text.isNull() ? std::nullopt : DateText::parseUtc(text.text());
}

} // namespace

void LobbyHappyHourOverlay::onCreate()
{
    const auto start = happyHourTime("happy_hours_start");
    const auto end = happyHourTime("happy_hours_end");
    const QDateTime now = Time::utcNow();
    if (!start || !end || now < *start || now > *end)
        return destroyObject();
    // Milliseconds are divided as a double to keep the fraction: 90500 gives 90.5 seconds.
    callLater(static_cast<double>(now.msecsTo(*end)) / 1000, [this] { DelayDestroy(); });
}

void LobbyJackpotBar::onCreate()
{
    // Set before the fade, which would otherwise have nothing to raise.
    item()->setOpacity(0);
    Tween::fade(item(), 1, k_JackpotFadeSeconds);
}

void LobbyJackpotBar::SetValue(double amount)
{
    m_JakcpotText->setText(Utils::FormatLongNumber(amount));
}

void LobbyLoader::onCreate()
{
    m_ProgressBar->setValue(0);
}

void LobbyLoader::onStart()
{
    add(k_LoaderStart);
    // The shares are added as the events come, so their order does not matter.
    Events::instance().AddListener<ServerConnectionEvent>(this, [this] { add(k_LoaderPerConnection); });
    Events::instance().AddListener<ServerLoginEvent>(this, [this] { add(k_LoaderPerConnection); });
    Events::instance().AddListener<ServerResponseTournamentArena>(this, [this] { add(k_LoaderPerArena); });
}

void LobbyLoader::add(float amount)
{
    m_ProgressBar->setValue(m_ProgressBar->value() + amount);
}

void LobbyLoader::onFrame()
{
    if (m_ProgressBar->value() > k_LoaderFull)
        setActive(false);
}

#include "moc_LobbyWidgets.cpp"
