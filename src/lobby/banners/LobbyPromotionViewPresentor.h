#pragma once

#include "economy/offers/LobbyPromotionModel.h"
#include "engine/scene/Behaviour.h"

class LobbyDynamicImagePopup;
class PopupVO;
class ScrollSnapPagination;
class ScrollSnapWithAutoLoop;

/// The lobby's strip of banners: filled once for each lobby, it pages through them by itself. The placeholder stands
/// while there is none, and a new player sees a panel of their own instead.
class LobbyPromotionViewPresentor : public Behaviour {
    Q_OBJECT

public:
    WIRED_AS(QQuickItem*, PromotionPlaceHolder, promotionPlaceHolder);
    WIRED(QQuickItem*, m_NewUserShow);
    /// The row that the banners are made in.
    WIRED_AS(QQuickItem*, LobbyPromotionPosition, lobbyPromotionPosition);
    WIRED_AS(Template, PopupPrefab, popupPrefab);
    WIRED(ScrollSnapWithAutoLoop*, m_Paging);
    /// A bullet for each banner, when there are several.
    WIRED_OPTIONAL(ScrollSnapPagination*, m_Bullets);

    /// Only the first call makes banners.
    void Show(List<std::shared_ptr<PopupVO>>* popups);
    void Initialize();
    void CleanItem(QQuickItem* banner);
    /// Shows the banners one at a time, three seconds each.
    void Animate();

    const List<Ref<QQuickItem>>& CurrentItems() const { return m_CurrentItems; }

private:
    Task cycle();

    std::optional<List<std::shared_ptr<PopupVO>>> m_PopupItem;
    List<Ref<QQuickItem>> m_CurrentItems;
    TaskHandle m_CurrentCycleTask;
};

/// Hands the strip on its object the server's featured contents, when the lobby starts.
class LobbyPromotionController : public Behaviour {
    Q_OBJECT

private:
    void onStart() override;

    LobbyPromotionModel m_Model;
    Ref<LobbyPromotionViewPresentor> m_View;
};
