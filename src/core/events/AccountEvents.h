// Signing in and out, the settings, and the player's own details.
#pragma once

#include "core/events/Events.h"

// Signing in and out
GAME_EVENT(AnalyticsServerLogoutEvent);
GAME_EVENT(ServerLogoutEvent);
GAME_EVENT(ServerStartLogoutEvent);
GAME_EVENT(ServerLogoutFailEvent);
GAME_EVENT(SocialGuestLinkCompleteEvent);
GAME_EVENT(SocialLoginEvent);
GAME_EVENT(SocialLoginFailEvent);
GAME_EVENT(SocialLogingInEvent);
GAME_EVENT(SocialNetworkInitCompleteEvent);
GAME_EVENT(SocialUserBlockedEvent);
GAME_EVENT(UIClickOnLoginDialog);
FIELD_EVENT(OnServerDeleteUser, bool, m_DeleteUserStatus);

// The player's details
GAME_EVENT(ServerConfirmAgeEvent);
GAME_EVENT(SocialUserInfoBonusCollectedEvent);
GAME_EVENT(SocialUserInfoUpdateEvent);
GAME_EVENT(SocialUserPreferenceUpdateEvent);
GAME_EVENT(SocialUserSurveyUpdateEvent);
GAME_EVENT(UIReminderCountUpdateEvent);

class OnSendSuggestion final : public GameEvent {
public:
    explicit OnSendSuggestion(bool isSuccess = false, QString time = {})
        : m_IsSuccess(isSuccess), m_Time(std::move(time))
    {
    }

    bool m_IsSuccess;
    QString m_Time;
};

class UISettingsChangedEvent final : public GameEvent {
public:
    enum class eSettingName { music, SFX, effect, language, support, logout, notifications, cameraCall };
    explicit UISettingsChangedEvent(eSettingName name = {}, QString value = {}, const Dict& table = {})
        : GameEvent(table), m_SettingName(name), m_Value(std::move(value))
    {
    }

    eSettingName m_SettingName;
    QString m_Value;
};
