#pragma once

#include "engine/Engine.h"

class Button;
class ClubChoice;
class ClubVO;
class GameEvent;
class Image;
class InputField;
class SpriteData;

/// The leader's form for the club's icon, description, guard days and join type; the name is shown as it is. It
/// sends the values as they stand and closes once the server has taken them.
class UIClubSetting : public Behaviour {
    Q_OBJECT

public:
    WIRED(InputField*, m_ClubName) = nullptr;
    WIRED(InputField*, m_ClubDesc) = nullptr;
    WIRED_OPTIONAL(Image*, m_ClubIcon) = nullptr;
    WIRED(ClubChoice*, m_GuardDay) = nullptr;
    WIRED(ClubChoice*, m_InviteType) = nullptr;
    WIRED(Button*, m_UpdateBtn) = nullptr;

    void Init(std::shared_ptr<ClubVO> club, std::function<void(const Dict& settings)> update, List<int> guardDays);
    /// The server's answer: the button is usable again, and a saved form closes.
    void UpdateInfo(bool result);
    Q_INVOKABLE void OnClickUpdate();

    SpriteData* m_ClubIconData = nullptr;
    int symbolId() const { return m_SymbolId; }

private:
    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDestroy() override;
    void SetInfo();
    void OnSelectClubIcon(const GameEvent& event);
    void showIcon();

    std::shared_ptr<ClubVO> m_CurrentClub;
    std::function<void(const Dict&)> m_CreateClub;
    List<int> m_GuardDays;
    int m_SymbolId = 0;
};
