#pragma once

#include "engine/base/Value.h"

enum class eLanguageCode;
enum class eLocalizationLanguages;

/// The client's configuration: the server's settings block, the player's switches, and the language. Make one
/// wherever a value is needed; it reads each when asked. The addresses and ports throw before sign-in.
class SettingsVO {
public:
    SettingsVO();

    float APITimeout() const;
    void setAPITimeout(float seconds);
    float APITimeoutIncrease() const;
    void setAPITimeoutIncrease(float seconds);
    int APIRetry() const;
    void setAPIRetry(int retries);

    QString SFSAddress() const;
    void setSFSAddress(const QString& host);
    int SFSPort() const;
    void setSFSPort(int port);
    QString SFSClubAdress() const;
    int SFSClubPort() const;
    QString SRSAdress() const;
    int SRSPort() const;
    QString SupportURL() const;
    QString FacebookSupportURL() const;
    QString FacebookAppSupportURL() const;
    QString PuzzleInfoVideoURL() const;
    bool EnableRateUs() const;

    /// The server's value while there is one, else the device's.
    bool CameraCall() const;
    void setCameraCall(bool on);
    int LocalCameraCall() const;
    void setLocalCameraCall(int value);
    bool SFXVolume() const;
    void setSFXVolume(bool on);
    bool MusicVolume() const;
    void setMusicVolume(bool on);
    bool VisualEffects() const;
    void setVisualEffects(bool on);
    bool Notifications() const;
    void setNotifications(bool on);

    /// The player's choice. The first time it is the phone's language, which is then stored.
    eLanguageCode LanguageCode() const;
    void setLanguageCode(eLanguageCode code);
    eLocalizationLanguages Language() const;
    eLanguageCode GetSystemLanguage() const;
    QString LocaleString() const;

private:
    Dict block() const;
    Value requestSetting(const QString& key) const;
    void setRequestSetting(const QString& key, const Value& value);

    std::optional<Dict> m_DataDumpDictionary;
    /// The time-outs that hold while there is no settings block. What is written here is lost with the record.
    Dict m_Defaults;
    mutable std::optional<eLanguageCode> _languagesCode;
};
