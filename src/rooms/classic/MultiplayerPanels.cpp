/*
 * Fills the room's line of totals, its information popup and its closing notice, and gives testers
 * a trigger for requests. The line of totals follows `MultiplayerCountCard` events, while the
 * information popup reads `Multiplayer::Instance` in `onStart` and does not follow later changes.
 * The closing notice depends on its caller for the hours, and `MultiplayerQA` checks its field
 * every frame.
 */
#include "rooms/classic/MultiplayerPanels.h"

#include "bingo/loading/RoomButtons.h"
#include "bingo/powerups/PowerUpData.h"
#include "bingo/powerups/PowerUpInfo.h"
#include "core/diagnostics/QA.h"
#include "core/events/RoomEvents.h"
#include "core/localization/Localization.h"
#include "core/util/DateText.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "rooms/classic/Multiplayer.h"
#include "ui/popups/PopupManager.h"

#include <QMetaEnum>

REGISTER_QML_TYPE(MultiplayerRoundInfo)
REGISTER_QML_TYPE(MultiplayerRoomInfo)
REGISTER_QML_TYPE(MultiplayerClosed)
REGISTER_QML_TYPE(MultiplayerQA)

namespace {

constexpr auto TOTAL_INFO = "total_info";
constexpr int NORMAL_SPEED = 3;
constexpr float k_SmallPrint = 0.7f;

/// What is no date is shown as it came.
QString localTimeOf(const QString& text)
{
    // Just the time of day is kept: for a player two hours ahead of UTC, 18:00 UTC becomes
    // "20:00:00".
    const std::optional<QDateTime> instant = DateText::parseUtc(text);
    return instant ? Time::toLocal(*instant).toString("HH:mm:ss") : text;
}

} // namespace

void MultiplayerRoundInfo::onCreate()
{
    if (!m_TotalInfo)
        m_TotalInfo = findInChildren<Label>();
    // Zeros stand in the line until the first event brings counts.
    show(0, 0);
    Events::instance().AddListener<MultiplayerCountCard>(this, [this](const GameEvent& counts) {
        show(counts.param["user_count"].toInt(), counts.param["card_count"].toInt());
    });
}

void MultiplayerRoundInfo::show(int players, int cards)
{
    m_TotalInfo->setText(Utils::Format(Localization::Localize(TOTAL_INFO), players, cards));
}

void MultiplayerRoomInfo::onStart()
{
    // The player may have left the room while this waited for its turn.
    if (!Multiplayer::Instance)
        return ClosePopup();
    const Multiplayer& room = *Multiplayer::Instance;
    showPrice(room);
    showSpeed(room.Detail.m_BallSpeed);
    showPowerupIcons(room);
    showMode(room.Detail.m_IsAuto);
    PowerUpInfo::listAll(m_RowTemplate, m_Content);
}

void MultiplayerRoomInfo::showPrice(const Multiplayer& room)
{
    // With a multiplier of 10 and a card price of 2, this label shows a balance of 20 and the next
    // one "2 x 10". The "x 10" is sized from this label's font: at size 40 it gets 28.
    m_CardPrice->setText(Utils::FormatBalance(room.GetLevelMultiplier() * room.Detail.m_CardPrice));
    m_CardDescribe->setText(Utils::Format("{0} <size={1}>x {2}</size>", room.Detail.m_CardPrice,
                                          k_SmallPrint * static_cast<float>(m_CardPrice->fontSize()),
                                          room.GetLevelMultiplier()));
}

void MultiplayerRoomInfo::showSpeed(int secondsPerBall)
{
    // The toggles run from slowest to fastest, so the longer the wait, the lower the index: 4
    // seconds give 0, 3 give 1 and 2 give 2.
    const int chosen = secondsPerBall < NORMAL_SPEED ? 2 : secondsPerBall == NORMAL_SPEED ? 1 : 0;
    const List<Toggle*> marks = Scene::findAllInChildren<Toggle>(m_BallSpeeds->item());
    for (int i = 0; i < marks.count(); ++i) {
        if (i == chosen)
            marks[i]->setOn(true);
        Ref(Scene::findInChildren<Label>(marks[i]))->setColor(i == chosen ? QColor(Qt::black) : m_UnSelectColor);
        // The toggles only display the speed, so the player must not be able to change them.
        marks[i]->setInteractable(false);
    }
}

void MultiplayerRoomInfo::showPowerupIcons(const Multiplayer& room)
{
    for (const QString& name : room.Detail.m_PowerUpNames) {
        const std::optional<PowerupType> type = powerupTypeNamed(name);
        const PowerUpData* data = type ? PowerUpData::find(room.m_PowerUpsData, *type) : nullptr;
        // A name that is no known type, or a type without data, gets no icon, and the rest still
        // appear.
        if (!data)
            continue;
        auto icon = std::make_unique<Image>();
        icon->setObjectName(name);
        icon->setSprite(data->m_Icon);
        icon->setSize({m_PowerUpParent->height(), m_PowerUpParent->height()});
        icon->setParentItem(m_PowerUpParent);
        // `setParentItem` places the icon in the scene but does not own it. The pointer is
        // released into `setParent`, after which the row deletes the icon along with itself.
        icon.release()->setParent(m_PowerUpParent);
    }
}

void MultiplayerRoomInfo::showMode(bool isAuto)
{
    // In manual mode the icon keeps the sprite it already has.
    if (isAuto)
        m_ModeIcon->setSprite(m_AutoMode);
    m_ModeDescribe->setText(Localization::Localize(isAuto ? "auto_daubing" : "manual_daubing").toUpper());
}

void MultiplayerClosed::onCreate()
{
    m_BtnClose->onClick.add(this, [] {
        PopupManager::GetInstance()->CloseAll();
        HomeButton::loadLobby();
    });
}

void MultiplayerClosed::Init(const QString& start, const QString& end)
{
    m_Content->setText(
        Utils::Format(Localization::Localize("multiplayer_closed_tip"), localTimeOf(start), localTimeOf(end)));
}

void MultiplayerQA::SetCall()
{
    // The exchange stores the current value and returns the previous one, so a value held for 100
    // frames sends one request. Sending it again takes a change to another value and back.
    if (std::exchange(m_LastSFSCall, m_SFSCall) == m_SFSCall)
        return;
    // The enumerator's own name becomes the power-up's name in the last branch below, so renaming
    // one changes the request.
    const QString call = QMetaEnum::fromType<SFSCall>().valueToKey(static_cast<int>(m_SFSCall));
    QA::Log("Call SmartFox Server: " + call);
    // The last test relies on the declaration order of `SFSCall`: from `markNumber` on, values are
    // power-ups. `PowerUpAuto` lies in that range too but takes its name from `nameOf`, so it must
    // be caught earlier.
    if (m_SFSCall == SFSCall::buyCard)
        m_Game->BuyCard(2);
    else if (m_SFSCall == SFSCall::PowerUpAuto)
        m_Game->UsePowerup(nameOf(PowerupType::autoDaubing));
    else if (m_SFSCall >= SFSCall::markNumber)
        m_Game->UsePowerup(call);
}

#include "moc_MultiplayerPanels.cpp"
