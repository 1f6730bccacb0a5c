// The chooser of club icons, in which some icons are bought before they can be chosen.
#pragma once

#include "clubs/icons/SpriteData.h"

class Button;
class GameEvent;
class IconSettingData;
struct IconSettingVo;
class Image;
class Label;

/// One icon of the chooser, with its price while it is locked.
class UIClubIconItem : public Behaviour {
    Q_OBJECT

public:
    WIRED(Image*, m_Icon) = nullptr;
    WIRED(Button*, m_Btn) = nullptr;
    WIRED(QQuickItem*, m_BuyObj) = nullptr;
    WIRED(Label*, m_BuyPriceText) = nullptr;

    void InitSprite(const SpriteData::SpriteVo& entry);
    /// Null for an icon that has no price entry, which can then be neither chosen nor bought.
    void InitBuyState(IconSettingVo* price);
    Q_INVOKABLE void OnClick();

private:
    void onEnable() override;
    void onDestroy() override;
    void OnClubIconBuySuccess(const GameEvent& event);

    std::optional<SpriteData::SpriteVo> thisData;
    IconSettingVo* m_SettingVo = nullptr;
    bool m_isBound = false;
};

class UIClubIconList : public Behaviour {
    Q_OBJECT

public:
    WIRED(Template, m_ClubIconPrefab);
    WIRED(QQuickItem*, m_ClubIconParent) = nullptr;
    WIRED(QQuickItem*, m_Content) = nullptr;

    void InitPosition(double x, double y, double z);
    void InitClubIconList(const List<SpriteData::SpriteVo>& entries);
    void Init(const List<SpriteData::SpriteVo>& entries, double x, double y, double z);
    void InitIconSettingData(std::shared_ptr<IconSettingData> prices) { m_SettingData = std::move(prices); }
    int itemCount() const { return m_ClubIconList.count(); }

private:
    void onDestroy() override { m_ClubIconList.clear(); }

    List<Ref<UIClubIconItem>> m_ClubIconList;
    std::shared_ptr<IconSettingData> m_SettingData;
};
