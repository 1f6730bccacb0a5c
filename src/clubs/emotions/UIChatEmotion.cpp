/*
 * Builds the list of club chat emotions from a declared catalogue and shows a single emotion
 * inside a chat message. ClubChatEmotions turns its declared entries into shared objects once, and
 * both the list and the messages work on those same objects. The list view pairs each entry with
 * its price setting, sorts them and creates a UIChatEmotion under the free or the paid parent. A
 * click there raises SendChatMessage or UIBuyClubEmotion, and OnBuyClubEmotionSuccess later
 * refreshes the price badge in place.
 */
#include "clubs/emotions/UIChatEmotion.h"

#include "clubs/chat/UIClubChatView.h"
#include "clubs/model/ClubModel.h"
#include "clubs/model/IconSettingData.h"
#include "core/events/ClubEvents.h"
#include "core/events/RoomEvents.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"

REGISTER_QML_TYPE(ClubChatEmotionEntry)
REGISTER_QML_TYPE(ClubChatEmotions)
REGISTER_QML_TYPE(UIChatEmotionAnimation)
REGISTER_QML_TYPE(UIChatEmotion)
REGISTER_QML_TYPE(UIChatEmotionsListView)
REGISTER_QML_TYPE(UIChatEmotionMessage)

namespace {

/// Ids of this much and more name the emotion of the same id less it.
constexpr int k_IdOffset = 10000;
// The trailing space is part of the name handed to findChild; trimming it would look for a
// different child.
constexpr auto k_PriceTextName = "PriceText ";

} // namespace

// The catalogue

const ClubChatEmotionData& ClubChatEmotions::data()
{
    // Built on first use and kept, so entries declared later are not picked up. Callers share the
    // entry objects, and what the list view writes into them is seen by messages too.
    if (m_data)
        return *m_data;
    m_data.emplace();
    m_data->assetBundleName = assetBundleName;
    for (const Ref<ClubChatEmotionEntry>& declared : emotionData) {
        auto entry = std::make_shared<ClubChatEmotionVO>(declared->emotionId, declared->name);
        entry->obj = declared->obj;
        entry->priority = declared->priority;
        entry->assetBundleName = declared->assetBundleName;
        m_data->emotionData.push_back(entry);
    }
    return *m_data;
}

// The animation

void UIChatEmotionAnimation::PlayAnim()
{
    // Stops the earlier run before starting anew, then plays once straight away, because the timer
    // first fires after m_Interval.
    StopAnim();
    Anim();
    timer = callRepeating(m_Interval, m_Interval, [this] { Anim(); });
}

void UIChatEmotionAnimation::onStart()
{
    if (m_PlayOnStart)
        PlayAnim();
}

// One emotion

void UIChatEmotion::onCreate()
{
    // The leading :: is needed: inside this class the plain name means the member function, which
    // hides the event type.
    Events::instance().AddListener<::OnBuyClubEmotionSuccess>(
        this, [this](const ::OnBuyClubEmotionSuccess& event) { OnBuyClubEmotionSuccess(event); });
}

void UIChatEmotion::onDestroy()
{
    Events::instance().RemoveListeners(this);
}

// Falls back to the emotion's own item when no button is wired, and gives null if that is not a
// Button either, so callers check the result.
Button* UIChatEmotion::clickButton() const
{
    return m_ClickButton ? m_ClickButton.get() : qobject_cast<Button*>(item());
}

void UIChatEmotion::InitOnEmotionList(const std::shared_ptr<ClubChatEmotionVO>& entry)
{
    thisData = entry;
    thisData->key = ClubChatConstant::KeyEmotion;
    if (Button* button = clickButton()) {
        button->setInteractable(true);
        // Cleared before adding, so that a second call does not make one click send twice.
        button->onClick.clear();
        button->onClick.add(this, &UIChatEmotion::OnClick);
    }
}

// Inside a message the emotion is only a picture: the button is disabled and its handlers are
// dropped.
void UIChatEmotion::InitOnMessage(const std::shared_ptr<ClubChatEmotionVO>& entry)
{
    thisData = entry;
    if (Button* button = clickButton()) {
        button->setInteractable(false);
        button->onClick.clear();
    }
}

// Shows the price badge only for a setting that cannot be used yet; a null setting counts as
// nothing to sell. The badge is created when first needed and afterwards only shown or hidden.
void UIChatEmotion::InitBuyState(IconSettingVo* setting, const Template& badge)
{
    m_SettingVo = setting;
    if (!setting || setting->IsCanUse()) {
        if (m_BuyObj)
            Scene::setActive(m_BuyObj, false);
        return;
    }
    if (!m_BuyObj)
        m_BuyObj = badge.instantiate(item());
    Scene::setActive(m_BuyObj, true);
    if (QQuickItem* price = Scene::findChild(m_BuyObj, k_PriceTextName))
        Scene::require<Label>(price)->setText(IconSettingData::PriceText(*setting));
}

QQuickItem* UIChatEmotion::badge() const
{
    // Null both when no badge was ever made and when it is hidden.
    return m_BuyObj && Scene::isActiveSelf(m_BuyObj) ? m_BuyObj.get() : nullptr;
}

void UIChatEmotion::OnClick()
{
    if (!m_SettingVo || !thisData)
        return;
    // Asked at click time, so after a purchase the same handler sends the emotion instead of
    // offering it for sale.
    if (m_SettingVo->IsCanUse())
        Events::instance().Raise(SendChatMessage{{"message", thisData->toMessage()}});
    else
        Events::instance().Raise(UIBuyClubEmotion{{"clubEmotionId", m_SettingVo->IconId}});
}

void UIChatEmotion::OnBuyClubEmotionSuccess(const GameEvent& event)
{
    // Every emotion in the list hears of each purchase, so those with another icon id, or an event
    // without one, are passed over.
    if (!m_SettingVo || !event.param.contains("iconId") || event.param["iconId"].toInt() != m_SettingVo->IconId)
        return;
    // Bought, it keeps its place among those for sale.
    m_SettingVo->BuySuccess();
    // An empty template is enough, since an emotion that was for sale already has its badge and
    // only its visibility changes.
    InitBuyState(m_SettingVo, {});
}

// The list

void UIChatEmotionsListView::onStart()
{
    InitEmotionList();
    // What is sent is seen in the chat below.
    Events::instance().AddListener<SendChatMessage>(this, [this](const SendChatMessage&) { setActive(false); });
}

void UIChatEmotionsListView::onDestroy()
{
    Events::instance().RemoveListeners(this);
}

void UIChatEmotionsListView::InitEmotionList()
{
    if (!m_ClubChatView || !m_ClubChatView->m_EmotionData)
        return;
    const ClubChatEmotionData& catalogue = m_ClubChatView->m_EmotionData->data();
    if (catalogue.emotionData.empty())
        return;
    m_Settings = ClubModel::ClubEmotionSettingData;

    struct Placed {
        std::shared_ptr<ClubChatEmotionVO> entry;
        IconSettingVo* setting;
    };
    std::vector<Placed> placed;
    for (const auto& entry : catalogue.emotionData) {
        bool isNumber = false;
        const int id = entry->id.toInt(&isNumber);
        // An id that is not a number gets no setting, and the entry is skipped further down.
        IconSettingVo* setting = isNumber ? m_Settings->GetSettingVo(id) : nullptr;
        if (setting)
            entry->needBuy = setting->NeedBuy;
        placed.push_back({entry, setting});
    }
    // Free emotions come first, then lower priority numbers, with ties left in catalogue order.
    // Free 5, paid 1 and free 2 end up as free 2, free 5, paid 1.
    std::ranges::stable_sort(placed, [](const Placed& a, const Placed& b) {
        return std::pair(a.entry->needBuy, a.entry->priority) < std::pair(b.entry->needBuy, b.entry->priority);
    });

    for (const auto& [entry, setting] : placed) {
        // Filled in before the skip below, so that entries not offered in the list also carry the
        // catalogue's bundle name.
        if (entry->assetBundleName.isEmpty())
            entry->assetBundleName = catalogue.assetBundleName;
        // Without a price an emotion is not offered.
        if (!setting || !entry->obj)
            continue;
        // NeedBuy picks the parent while IsCanUse decides on the badge, so an emotion may stand
        // among the paid ones without a price.
        QQuickItem* parent = setting->NeedBuy ? m_PaidEmotionParent.get() : m_FreeEmotionParent.get();
        auto* emotion = entry->obj.instantiate<UIChatEmotion>(parent);
        emotion->InitOnEmotionList(entry);
        emotion->InitBuyState(setting, m_BuyObj);
        m_Emotions.push_back(emotion);
    }
}

// In a message

std::optional<QString> UIChatEmotionMessage::catalogueIdOf(const QString& message)
{
    bool isNumber = false;
    int id = ClubChatEmotionVO::fromMessage(message).id.toInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    // Brings both forms of an id to the catalogue's own: 10012 becomes 12, and 12 stays 12.
    if (id > k_IdOffset)
        id -= k_IdOffset;
    return QString::number(id);
}

void UIChatEmotionMessage::Init(UIClubChatView& view, const std::shared_ptr<ClubChatMessageVO>& message)
{
    UIChatMessage::Init(view, message);
    const std::optional<QString> id = catalogueIdOf(message->Message);
    // Text without a numeric id, or a view without a catalogue, leaves the message with no emotion
    // but otherwise set up by the base Init.
    if (!id || !view.m_EmotionData)
        return;
    m_EmotionVo = view.m_EmotionData->data().GetEmotionVo(*id);
    if (!m_EmotionVo || !m_EmotionVo->obj)
        return;
    m_EmotionVo->obj.instantiate<UIChatEmotion>(m_EmotionsParent)->InitOnMessage(m_EmotionVo);
}

#include "moc_UIChatEmotion.cpp"
