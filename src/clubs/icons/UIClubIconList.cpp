/*
 * Fills a pool of icon rows from sprite entries, pairs each with its price by id, and turns a tap
 * into a select or a buy event. The price data must be given before the list is filled. Each row
 * that has been enabled also listens for finished purchases, and the one whose icon was bought
 * refreshes its price and selects the icon.
 */
#include "clubs/icons/UIClubIconList.h"

#include "clubs/model/IconSettingData.h"
#include "core/diagnostics/QA.h"
#include "core/events/ClubEvents.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(UIClubIconItem)
REGISTER_QML_TYPE(UIClubIconList)

void UIClubIconItem::onEnable()
{
    // Enabling may happen more than once, but the handlers are added only the first time;
    // otherwise one tap would raise its event twice.
    if (std::exchange(m_isBound, true))
        return;
    m_Btn->onClick.add(this, &UIClubIconItem::OnClick);
    Events::instance().AddListener<OnBuyClubIconSuccess>(
        this, [this](const OnBuyClubIconSuccess& event) { OnClubIconBuySuccess(event); });
}

void UIClubIconItem::onDestroy()
{
    Events::instance().RemoveListeners(this);
}

void UIClubIconItem::InitSprite(const SpriteData::SpriteVo& entry)
{
    thisData = entry;
    m_Icon->setSprite(entry.m_Sprite);
}

void UIClubIconItem::InitBuyState(IconSettingVo* price)
{
    // The row keeps the bare pointer for later taps and purchases, so the entry must stay valid as
    // long as the row may use it.
    m_SettingVo = price;
    if (!price || price->IsCanUse()) {
        Scene::setActive(m_BuyObj, false);
        return;
    }
    Scene::setActive(m_BuyObj, true);
    m_BuyPriceText->setText(IconSettingData::PriceText(*price));
}

void UIClubIconItem::OnClick()
{
    if (!m_SettingVo || !thisData)
        return;
    const Dict icon{{"clubIconId", m_SettingVo->IconId}};
    if (m_SettingVo->IsCanUse())
        Events::instance().Raise(UISelectClubIcon(icon));
    else
        Events::instance().Raise(UIBuyClubIcon(icon));
}

void UIClubIconItem::OnClubIconBuySuccess(const GameEvent& event)
{
    // Every listening row gets the event, so each compares the icon's id with its own.
    if (!m_SettingVo || !event.param.contains("iconId") || event.param["iconId"].toInt() != m_SettingVo->IconId)
        return;
    // The entry is updated first, because InitBuyState asks it again whether the price still has
    // to show.
    m_SettingVo->BuySuccess();
    InitBuyState(m_SettingVo);
    Events::instance().Raise(UISelectClubIcon{{"clubIconId", m_SettingVo->IconId}});
}

void UIClubIconList::InitPosition(double x, double y, double)
{
    if (m_Content)
        m_Content->setPosition({x, y});
}

void UIClubIconList::Init(const List<SpriteData::SpriteVo>& entries, double x, double y, double z)
{
    InitPosition(x, y, z);
    InitClubIconList(entries);
}

void UIClubIconList::InitClubIconList(const List<SpriteData::SpriteVo>& entries)
{
    if (!m_SettingData) {
        QA::LogError("Club Icon Setting Data is Null");
        return;
    }
    // Rows of an earlier call are reused: with three rows and five entries, two more are made.
    while (m_ClubIconList.count() < entries.count())
        m_ClubIconList.push_back(m_ClubIconPrefab.instantiate<UIClubIconItem>(m_ClubIconParent));
    for (int index = 0; index < entries.count() && index < m_ClubIconList.count(); ++index) {
        m_ClubIconList[index]->InitSprite(entries[index]);
        m_ClubIconList[index]->InitBuyState(m_SettingData->GetSettingVo(entries[index].m_Id));
    }
}

#include "moc_UIClubIconList.cpp"
