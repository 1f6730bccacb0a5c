/*
 * Fills the club's settings form from the club and hands the edited values to a callback as one
 * Dict. Init must supply the club, the callback and the offered days; each enabling then schedules
 * SetInfo, which copies the club into the fields. A chosen icon arrives as an event and changes
 * only m_SymbolId and the picture until OnClickUpdate sends it. UpdateInfo ends the exchange.
 */
#include "clubs/settings/UIClubSetting.h"

#include "clubs/icons/SpriteData.h"
#include "clubs/model/ClubVO.h"
#include "clubs/scene/ClubChoice.h"
#include "clubs/scene/ClubSystem.h"
#include "core/events/ClubEvents.h"
#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"

REGISTER_QML_TYPE(UIClubSetting)

namespace {

constexpr double k_FillDelay = 0.1;

} // namespace

void UIClubSetting::onCreate()
{
    Events::instance().AddListener<UISelectClubIcon>(
        this, [this](const UISelectClubIcon& event) { OnSelectClubIcon(event); });
}

void UIClubSetting::onStart()
{
    m_UpdateBtn->onClick.add(this, &UIClubSetting::OnClickUpdate);
}

void UIClubSetting::onDestroy()
{
    Events::instance().RemoveListeners(this);
}

void UIClubSetting::Init(std::shared_ptr<ClubVO> club, std::function<void(const Dict&)> update, List<int> guardDays)
{
    m_CurrentClub = std::move(club);
    m_CreateClub = std::move(update);
    // Page i of the choice stands for m_GuardDays[i], so the texts must be built in the same
    // order.
    m_GuardDays = std::move(guardDays);
    QStringList days;
    for (const int value : m_GuardDays)
        days.append(Utils::FormatDays(value));
    m_GuardDay->setTexts(days);
    // The order carries meaning: page 0 is sent as join_type 1 and page 1 as 2, and SetInfo
    // subtracts the 1 again.
    m_InviteType->setTexts({ClubSystem::GetInviteTypeText(int(ClubVO::InviteType::Join)),
                            ClubSystem::GetInviteTypeText(int(ClubVO::InviteType::Invite))});
}

void UIClubSetting::onEnable()
{
    callLater(k_FillDelay, [this] { SetInfo(); });
}

void UIClubSetting::SetInfo()
{
    if (!m_CurrentClub)
        return;
    m_ClubName->setText(m_CurrentClub->name);
    m_ClubName->setInteractable(false);
    m_ClubDesc->setText(m_CurrentClub->des);
    m_SymbolId = m_CurrentClub->symbol_id;
    showIcon();
    // A value that is not offered leaves the list where it is.
    const int offered = m_GuardDays.indexOf(m_CurrentClub->guard_days);
    if (offered >= 0)
        m_GuardDay->setPage(offered);
    m_InviteType->setPage(m_CurrentClub->type - 1);
}

void UIClubSetting::OnSelectClubIcon(const GameEvent& event)
{
    if (!event.param.contains("clubIconId"))
        return;
    m_SymbolId = Value(event.param["clubIconId"].text()).toInt();
    showIcon();
}

void UIClubSetting::showIcon()
{
    if (m_ClubIcon && m_ClubIconData)
        m_ClubIcon->setSprite(m_ClubIconData->GetSpriteVoById(m_SymbolId).m_Sprite);
}

void UIClubSetting::OnClickUpdate()
{
    // Stays off until UpdateInfo is called, so a second click cannot send the form twice.
    m_UpdateBtn->setInteractable(false);
    const int page = m_GuardDay->page();
    // With days {1, 7, 30}, page 1 sends 7; a page outside the list sends 0.
    const int guardDays = page >= 0 && page < m_GuardDays.count() ? m_GuardDays[page] : 0;
    if (m_CreateClub)
        m_CreateClub({{"symbol_id", m_SymbolId},
                      {"describe", m_ClubDesc->text()},
                      {"guard_days", guardDays},
                      {"join_type", m_InviteType->page() + 1}});
}

void UIClubSetting::UpdateInfo(bool result)
{
    m_UpdateBtn->setInteractable(true);
    if (result)
        setActive(false);
}

#include "moc_UIClubSetting.cpp"
