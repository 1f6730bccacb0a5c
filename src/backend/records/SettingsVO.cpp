/*
 * Gathers configuration from the settings block in the server's player data, from Storage and
 * Preferences on the device, and from the app's Config. The constructor takes hold of the block
 * once. Without it the request limits fall back on m_Defaults, while the addresses and ports go
 * through block(), which throws. The sound, effect and notification switches pass straight to
 * Storage. The language is resolved by the first LanguageCode() call and cached in this record
 * until setLanguageCode().
 */
#include "backend/records/SettingsVO.h"

#include "core/localization/Localization.h"
#include "core/storage/Storage.h"
#include "core/util/DictionaryExtensions.h"
#include "engine/app/Config.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/storage/Preferences.h"
#include "platform/Device.h"

namespace {

// Looks the table up anew on each call and gives an empty Value while there is no player data, so
// callers need no check of their own.
Value mobileData()
{
    const std::optional<Dict>& playerData = Storage::GetInstance().m_UserDataDictionary;
    return playerData ? playerData->get("mobile_data") : Value();
}

} // namespace

// The block is fetched here and not again, so a record made before sign-in goes on using
// m_Defaults afterwards.
SettingsVO::SettingsVO()
    : m_DataDumpDictionary(mobileData().get("settings").tryDict()), m_Defaults{{"api_call_timeout", 30},
                                                                               {"api_call_timeout_increase", 3},
                                                                               {"api_call_retry", 5}}
{
}

Dict SettingsVO::block() const
{
    if (!m_DataDumpDictionary)
        throw Error("The server has sent no settings");
    return *m_DataDumpDictionary;
}

// A key that the block lacks falls back too: a block holding just api_call_retry = 2 gives 2
// retries and still a time-out of 30. The default is looked up even when the block has the key, so
// a new key needs an entry in m_Defaults.
Value SettingsVO::requestSetting(const QString& key) const
{
    return m_DataDumpDictionary.value_or(m_Defaults).find(key).value_or(m_Defaults[key]);
}

// Writes where requestSetting() looks first, the block or else m_Defaults. The temporary Dict has
// to share its table with the member for the write to last.
void SettingsVO::setRequestSetting(const QString& key, const Value& value)
{
    m_DataDumpDictionary.value_or(m_Defaults).set(key, value);
}

float SettingsVO::APITimeout() const
{
    return requestSetting("api_call_timeout").toFloat();
}

void SettingsVO::setAPITimeout(float seconds)
{
    setRequestSetting("api_call_timeout", seconds);
}

float SettingsVO::APITimeoutIncrease() const
{
    return requestSetting("api_call_timeout_increase").toFloat();
}

void SettingsVO::setAPITimeoutIncrease(float seconds)
{
    setRequestSetting("api_call_timeout_increase", seconds);
}

int SettingsVO::APIRetry() const
{
    return requestSetting("api_call_retry").toInt();
}

void SettingsVO::setAPIRetry(int retries)
{
    setRequestSetting("api_call_retry", retries);
}

QString SettingsVO::SFSAddress() const
{
    return block()["sfs_ip"].text();
}

void SettingsVO::setSFSAddress(const QString& host)
{
    block().set("sfs_ip", host);
}

int SettingsVO::SFSPort() const
{
    return block()["sfs_port"].toInt();
}

void SettingsVO::setSFSPort(int port)
{
    block().set("sfs_port", port);
}

QString SettingsVO::SFSClubAdress() const
{
    return block()["club_sfs_ip"].text();
}

int SettingsVO::SFSClubPort() const
{
    return block()["club_sfs_port"].toInt();
}

QString SettingsVO::SRSAdress() const
{
    return block()["srs_ip"].text();
}

int SettingsVO::SRSPort() const
{
    return block()["srs_port"].toInt();
}

QString SettingsVO::SupportURL() const
{
    return block()["support_url"].text();
}

QString SettingsVO::FacebookSupportURL() const
{
    return block()["support_facebook_url"].text();
}

QString SettingsVO::FacebookAppSupportURL() const
{
    return Config::current().value("support.chatUrl").text();
}

QString SettingsVO::PuzzleInfoVideoURL() const
{
    // An empty Dict stands in for a missing block, so its absence does not throw here as it does
    // in block().
    return CheckGetValue(m_DataDumpDictionary.value_or(Dict()), "collection_info_video_url").text();
}

bool SettingsVO::EnableRateUs() const
{
    const std::optional<Dict> configuration = mobileData().tryDict();
    return configuration && CheckGetValue(*configuration, "enable_rate_us") == Value(true);
}

bool SettingsVO::CameraCall() const
{
    // A server entry decides alone: one that is not a number reads as off, without a look at the
    // device. With no entry and nothing stored, LocalCameraCall() gives 1, so the camera call
    // starts on.
    const std::optional<Value> onServer = m_DataDumpDictionary.value_or(Dict()).find("camera_call");
    return onServer ? onServer->tryInt() == 1 : LocalCameraCall() == 1;
}

void SettingsVO::setCameraCall(bool on)
{
    // CameraCall() prefers the server's entry, so writing the device's value alone could leave the
    // old answer standing.
    if (m_DataDumpDictionary)
        m_DataDumpDictionary->set("camera_call", int(on));
    setLocalCameraCall(on);
}

int SettingsVO::LocalCameraCall() const
{
    return Preferences::getInt("camera_call", 1);
}

void SettingsVO::setLocalCameraCall(int value)
{
    Preferences::setInt("camera_call", value);
}

bool SettingsVO::SFXVolume() const
{
    return Storage::SFXVolume() != 0;
}

void SettingsVO::setSFXVolume(bool on)
{
    Storage::setSFXVolume(on);
}

bool SettingsVO::MusicVolume() const
{
    return Storage::MusicVolume() != 0;
}

void SettingsVO::setMusicVolume(bool on)
{
    Storage::setMusicVolume(on);
}

bool SettingsVO::VisualEffects() const
{
    return Storage::VisualEffects() != 0;
}

void SettingsVO::setVisualEffects(bool on)
{
    Storage::setVisualEffects(on);
}

bool SettingsVO::Notifications() const
{
    return Storage::Notifications() != 0;
}

void SettingsVO::setNotifications(bool on)
{
    Storage::setNotifications(on);
}

eLanguageCode SettingsVO::LanguageCode() const
{
    if (!_languagesCode) {
        // The value `der` in Storage stands for no choice yet. The phone's language replaces it
        // there, so later records keep that language even if the phone's changes.
        if (static_cast<eLanguageCode>(Storage::Language()) == eLanguageCode::der)
            Storage::setLanguage(static_cast<int>(GetSystemLanguage()));
        _languagesCode = static_cast<eLanguageCode>(Storage::Language());
    }
    return *_languagesCode;
}

void SettingsVO::setLanguageCode(eLanguageCode code)
{
    Storage::setLanguage(static_cast<int>(code));
    // Without this the next LanguageCode() would return the old cached language.
    _languagesCode.reset();
}

eLocalizationLanguages SettingsVO::Language() const
{
    // The number is carried over unchanged, so both enums must number the languages alike.
    return static_cast<eLocalizationLanguages>(LanguageCode());
}

eLanguageCode SettingsVO::GetSystemLanguage() const
{
    if (Localization::instance().EnableQAMode)
        return static_cast<eLanguageCode>(Localization::instance().m_QALanguage);

    const Device& device = Platform::get<Device>();
    Log::message("CurrentRegion TwoLetterISORegionName : " + device.region());
    switch (device.language()) {
    case QLocale::French: return eLanguageCode::fr_FR;
    case QLocale::Italian: return eLanguageCode::it_IT;
    case QLocale::Spanish: return eLanguageCode::es_ES;
    case QLocale::Portuguese: return device.region() == "PT" ? eLanguageCode::pt_PT : eLanguageCode::pt_BR;
    // A language without a case of its own becomes English: a German phone in region PH gets
    // en_PH, one in DE gets en_US.
    default: return device.region() == "PH" ? eLanguageCode::en_PH : eLanguageCode::en_US;
    }
}

QString SettingsVO::LocaleString() const
{
    return LanguageCode() == eLanguageCode::en_US ? "en_US" : "pt_PT";
}
