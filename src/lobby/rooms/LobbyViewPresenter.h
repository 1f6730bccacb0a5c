#pragma once

#include "engine/scene/Behaviour.h"
#include "lobby/model/LobbyButtonVO.h"

#include <map>

class Button;
class Image;
class Label;
class LobbyJackpotBar;
class UIHighlightButtonEvent;
struct AwardVO;
struct PriceVO;

namespace Lobby {

/// One tile of the grid of games, or a filler cell that a wide tile covers.
class LobbyButtonUI : public Behaviour {
    Q_OBJECT

public:
    WIRED_OPTIONAL_AS(QQuickItem*, OverlayObj, overlayObj);
    WIRED_OPTIONAL(Label*, m_TitleText01);
    WIRED_OPTIONAL(Label*, m_TitleText02);
    WIRED_OPTIONAL(Button*, m_Btn);
    /// The game's picture and name, on the tiles that show them.
    WIRED_OPTIONAL(Image*, m_Icon);
    WIRED_OPTIONAL(Label*, m_Name);

    int XPosition = 0;
    int YPosition = 0;
    int Id = 0;
    bool IsWaitUnlock = false;
    Ref<LobbyJackpotBar> JackpotBar;
    LobbyButtonVO::EMachineType MachineType = LobbyButtonVO::EMachineType::Bingo;

    void OnClick(Action action);
    /// Captions a number that the text holds; a text that holds none leaves the caption empty.
    void SetButtonCardPrice(const QString& price);
    void SetButtonMaxWin(const QString& prize);
    void SetButtonCardPrice(const PriceVO& price);
    void SetButtonMaxWin(const AwardVO& prize);
    void ShowGame(const LobbyButtonVO& record);
    List<Ref<QQuickItem>>& ToDestroy() { return ToDestroyList; }

private:
    void onDestroy() override;

    List<Ref<QQuickItem>> ToDestroyList;
};

/// The page of every game: a tile for each, with its price, top prize, locks, badges and download, in pages of a
/// given size. A tap on an open game that the player can pay for enters it.
class LobbyViewPresenter : public Behaviour {
    Q_OBJECT
    Q_PROPERTY(int columns READ columns NOTIFY pageSizeChanged)

public:
    using Templates = std::map<QString, Template>;

    WIRED(Template, m_JackpotPrefab);
    /// The layout in the scroll view that places the tiles; unset, the scroll view's own content.
    WIRED_OPTIONAL(QQuickItem*, m_GridContent);

    int m_NumberOfItemsPerPage = 6;
    int pageHeight = 2;
    int pageWidth = 3;

    void InitializeLobbyView(int height, int width, const List<std::shared_ptr<LobbyButtonVO>>& buttons,
                             Templates templates);
    void intializeLobbyParameters(int height, int width);
    void show(const List<std::shared_ptr<LobbyButtonVO>>& buttons);
    Template GetOverlay(const QString& name) const;
    void generateButtons(const List<std::shared_ptr<LobbyButtonVO>>& buttons);
    void AddClassicButton(const std::shared_ptr<LobbyButtonVO>& record);
    void CreateClassicButton(const std::shared_ptr<LobbyButtonVO>& record, const Template& button);
    void initializeButtonHolder(QQuickItem* holder, const LobbyButtonVO& record);
    void initializeButtonComponents(QQuickItem* button, const LobbyButtonVO& record);
    void addEmptyButtons(LobbyButtonUI* button, const LobbyButtonVO& record);
    void PlaceButtonOnGrid();
    void fillTillFull(QQuickItem* parent);
    void OnClickMachine(const std::shared_ptr<LobbyButtonVO>& record);
    bool CoinsIsEnough(const LobbyButtonVO& record);
    void AppendJackpotTip(std::map<int, double> jackpots);
    void UpdateMachineMoneyData();
    void SetFreeSpinPrefab(const Template&) {}
    void SetFreeCardPrefab(const Template&) {}

    const List<Ref<LobbyButtonUI>>& buttons() const { return m_ButtonList; }
    int columns() const { return pageWidth; }

signals:
    void pageSizeChanged();

private:
    void onCreate() override;
    void onHighlightButton(const UIHighlightButtonEvent&) {}
    QQuickItem* gridContent() const;
    LobbyButtonUI* makeEmptyCell(QQuickItem* parent, int x, int y);
    Task appendJackpots(std::map<int, double> jackpots);
    void enter(const LobbyButtonVO& record);

    List<Ref<LobbyButtonUI>> m_ButtonList;
    std::optional<Templates> m_GameAssets;
};

/// Marks the lobby's grid; it does nothing of its own.
class LobbyController : public Behaviour {
    Q_OBJECT
};

} // namespace Lobby
