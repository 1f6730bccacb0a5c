// The emotions of the club chat: the catalogue that a template declares, the list to send or buy them from, and the
// view of one in a message.
#pragma once

#include "clubs/chat/UIChatMessage.h"
#include "clubs/model/ClubChatEmotionVO.h"
#include "ui/motion/FrameAnimation.h"

struct IconSettingVo;
class IconSettingData;

/// One emotion, as the catalogue of a template declares it.
class ClubChatEmotionEntry : public QObject {
    Q_OBJECT

public:
    /// The decimal id, which is also the id of the emotion's price.
    WIRED(QString, emotionId);
    WIRED(QString, name);
    WIRED(Template, obj);
    WIRED(int, priority) = 0;
    /// Empty for the catalogue's own.
    WIRED(QString, assetBundleName);
};

/// The emotions that the chat knows. Each phone has its own, and finds a received emotion in it by its id.
class ClubChatEmotions : public QObject {
    Q_OBJECT

public:
    WIRED(QString, assetBundleName);
    WIRED(List<ClubChatEmotionEntry*>, emotionData);

    /// Made from the entries once, so that what the list learns of them stays.
    const ClubChatEmotionData& data();

private:
    std::optional<ClubChatEmotionData> m_data;
};

/// Plays the frames of an emotion round and round, from its first call on; being shown or hidden changes nothing.
class UIChatEmotionAnimation : public FrameAnimation {
    Q_OBJECT

public:
    /// Seconds between two frames.
    WIRED(float, m_Interval) = 0.25f;
    /// Whether it begins by itself once first shown.
    WIRED(bool, m_PlayOnStart) = false;

    Q_INVOKABLE void PlayAnim() override;

protected:
    void onStart() override;
    void onEnable() override {}
    void onDisable() override {}
};

/// One emotion on screen: in the list, where a tap sends it or buys it, or in a message, where it is only shown.
class UIChatEmotion : public Behaviour {
    Q_OBJECT

public:
    /// Else the emotion's own button.
    WIRED_OPTIONAL(Button*, m_ClickButton) = nullptr;

    void InitOnEmotionList(const std::shared_ptr<ClubChatEmotionVO>& entry);
    /// Shows the price while the emotion is to be bought. `setting` is kept, and must outlive the emotion.
    void InitBuyState(IconSettingVo* setting, const Template& badge);
    void InitOnMessage(const std::shared_ptr<ClubChatEmotionVO>& entry);
    Q_INVOKABLE void OnClick();

    const std::shared_ptr<ClubChatEmotionVO>& entry() const { return thisData; }
    /// The price badge while it shows, or null.
    QQuickItem* badge() const;

private:
    void onCreate() override;
    void onDestroy() override;
    void OnBuyClubEmotionSuccess(const GameEvent& event);
    Button* clickButton() const;

    std::shared_ptr<ClubChatEmotionVO> thisData;
    IconSettingVo* m_SettingVo = nullptr;
    Ref<QQuickItem> m_BuyObj;
};

/// The emotions to send, free ones first, then those for sale with their prices. It is made once, when first shown.
class UIChatEmotionsListView : public Behaviour {
    Q_OBJECT

public:
    WIRED(UIClubChatView*, m_ClubChatView) = nullptr;
    WIRED(QQuickItem*, m_FreeEmotionParent) = nullptr;
    WIRED(QQuickItem*, m_PaidEmotionParent) = nullptr;
    /// The price badge.
    WIRED(Template, m_BuyObj);

    const List<Ref<UIChatEmotion>>& emotions() const { return m_Emotions; }

private:
    void onStart() override;
    void onDestroy() override;
    void InitEmotionList();

    List<Ref<UIChatEmotion>> m_Emotions;
    /// The prices that the emotions point into.
    std::shared_ptr<IconSettingData> m_Settings;
};

/// A member's emotion in the chat: the sender's head and the emotion, which cannot be tapped.
class UIChatEmotionMessage : public UIChatMessage {
    Q_OBJECT

public:
    WIRED(QQuickItem*, m_EmotionsParent) = nullptr;

    void Init(UIClubChatView& view, const std::shared_ptr<ClubChatMessageVO>& message) override;
    /// The catalogue's id of an emotion's text, or none.
    static std::optional<QString> catalogueIdOf(const QString& message);

    std::shared_ptr<ClubChatEmotionVO> m_EmotionVo;
};
