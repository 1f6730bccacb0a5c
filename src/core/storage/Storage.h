#pragma once

#include "account/login/eSocialEnvType.h"
#include "backend/records/MobileDataVO.h"
#include "core/util/Utils.h"

#include <QStringList>

class DoubleXpVO;
class ProductVO;
struct AssetDescription;
struct TournamentReminder;

enum class ePlatformParam { Android, iOS };
QString nameOf(ePlatformParam platform);

/// The local store: the signed-in player's data, the server clock, and all that is kept on the device.
/// It lives as long as the process. A reader that needs an entry which is absent or malformed throws.
class Storage {
public:
    static Storage& GetInstance();
    ~Storage();

    // The player data ------------------------------------------------------------------------------------------------

    /// The login reply itself, which everybody reads and writes in place.
    std::optional<Dict> m_UserDataDictionary;
    /// The same, but throws while nobody is signed in.
    Dict UserData() const;
    void Init(const Dict& userData);
    void Clean() { m_UserDataDictionary.reset(); }
    /// Nothing without player data or for a value of another kind; throws when the key is absent.
    std::optional<Dict> GetDictionaryByString(const QString& key) const;

    QString UserID() const;
    float ChipsLevelMultiplier = 1;
    float CoinsLevelMultiplier = 1;

    /// The setters from here to the loyalty's do nothing while nobody is signed in.
    double Coins() const;
    /// A balance set whole, as a server gives it.
    void setCoins(double coins);
    /// A reward counted onto the stored balance.
    void addCoins(double amount);
    double Chips() const;
    void setChips(double chips);
    void addChips(double amount);
    void setExperience(double experience);
    void setLevel(int level);
    /// -1 when the player has no piggy bank.
    double PigBankCoins() const;
    void setPigBankCoins(double coins);
    void setLoyaltyLevel(int level);
    void setLoyaltyPoints(float points);
    void setLoyaltyThisLevel(float points);
    void setLoyaltyNextLevel(float points);
    void setLoyaltyBuffEndTime(double time);
    void setThisMonthPurchasedCount(int count);

    double DoubleXPDuration() const;
    void setDoubleXPDuration(double seconds);
    double DoubleXPExpiredTime() const;
    /// Made on first use, and again after it was set to null.
    std::shared_ptr<DoubleXpVO> DoubleXp();
    void setDoubleXp(std::shared_ptr<DoubleXpVO> record) { doubleXp = std::move(record); }
    void setHourlyBonusTime(double time);

    QString UserEmail() const;
    void setUserEmail(const QString& email);
    QString UserPhone() const;
    void setUserPhone(const QString& phone);
    bool IsEmailVerified() const;
    void setIsEmailVerified(bool verified);
    bool IsPhoneVerified() const;
    void setIsPhoneVerified(bool verified);
    int InfoEmailBonusStatus() const;
    void setInfoEmailBonusStatus(int status);
    int InfoPhoneBonusStatus() const;
    void setInfoPhoneBonusStatus(int status);
    double InfoEmailBonusCoins() const;
    qint64 InfoLoyaltyBuffDuration() const;
    bool InfoSMSFlag() const;
    int IsAlowSMS() const;
    void setIsAlowSMS(int allowed);

    bool IsOpenRate() const;
    std::optional<Array> UserSurvey() const;
    bool IsShowContactPopup() const;
    std::optional<QString> ShareID() const;
    QString OneClickHostString() const;
    float LevelMultiplier() const;
    float LevelMultiplierPuzzle() const;
    double ShareBaseCoins() const;
    double GuestLinkBaseCoins() const;
    bool isDuplicate() const;
    /// The room is given by its number or its name.
    int GetCurrentBet(const Value& gameRoomID) const;

    /// What can be downloaded, in the server's order. It is built at the first use with player data, and then kept.
    const List<AssetDescription>& DowloadAssets();
    /// Null for an unknown name. The pointer holds until the next asset is added.
    const AssetDescription* FindDownloadAsset(const QString& name);
    void AddAssetToDownload(const AssetDescription& content);
    QString AssetBundleManifestURL() const;
    const List<MobileDataVO::MultiBingoData>& MultiBingoDatas();
    std::optional<List<QString>> ShopIDs() const;

    // The server clock -----------------------------------------------------------------------------------------------

    /// Seconds since 1970.
    double ServerTime = 0;
    void UpdateServerTime(float deltaTime) { ServerTime += deltaTime; }
    /// In UTC; the device's clock stands in until a reply has set the server's.
    QDateTime ServerDateTime() const;
    QDateTime ServerLocalDateTime() const;

    // Kept in memory only --------------------------------------------------------------------------------------------

    QDateTime EmailVerifyCodeBlockTime = Utils::MinDate();
    QDateTime PhoneVerifyCodeBlockTime = Utils::MinDate();
    /// What is still to be sent to the backend.
    std::optional<Dict> InstallReferrer;
    QStringList m_FacebookScope;
    int m_VideoRotationAngle = 0;

    // The device -----------------------------------------------------------------------------------------------------

    static QString DeviceID();
    static QString AppVersionNumber();
    static ePlatformParam Platform() { return ePlatformParam::Android; }
    static QString UserLang();
    static eSocialEnvType LoginPlatform();

    // Preferences ----------------------------------------------------------------------------------------------------

    static void SetVar(const QString& var, bool value);
    static void SetVar(const QString& var, int value);
    static void SetVar(const QString& var, const QString& value);
    static void SetVar(const QString& var, const char* value) { SetVar(var, QString(value)); }
    static bool GetVar(const QString& var, bool defaultValue);
    static int GetVar(const QString& var, int defaultValue);
    static QString GetVar(const QString& var, const QString& defaultValue);
    static QString GetVar(const QString& var, const char* defaultValue) { return GetVar(var, QString(defaultValue)); }
    static bool ContainsKey(const QString& key);
    static void DeleteKey(const QString& key);
    static void save();
    /// Deletes every preference, whoever keeps it. The guest token and the purchase file stay.
    static void CleanStorage();

    /// Of these four switches, 0 is off.
    static int SFXVolume() { return GetVar("SFXVolume", 1); }
    static void setSFXVolume(int value) { SetVar("SFXVolume", value); }
    static int MusicVolume() { return GetVar("MusicVolume", 1); }
    static void setMusicVolume(int value) { SetVar("MusicVolume", value); }
    static int VisualEffects() { return GetVar("VisualEffects", 1); }
    static void setVisualEffects(int value) { SetVar("VisualEffects", value); }
    static int Notifications() { return GetVar("Notifications", 1); }
    static void setNotifications(int value) { SetVar("Notifications", value); }
    /// An `eLanguageCode`; -1 until one is chosen.
    static int Language() { return GetVar("UserSelectedLanguage", -1); }
    static void setLanguage(int code) { SetVar("UserSelectedLanguage", code); }
    static eSocialEnvType PrefferedLoginMethod();
    static void setPrefferedLoginMethod(eSocialEnvType method);

    static bool ShowRatePopup() { return GetVar("show_rate_popup", true); }
    static void setShowRatePopup(bool show) { SetVar("show_rate_popup", show); }
    static bool CanLogPlayTimeEvent() { return GetVar("can_Log_Play_Time_Event", true); }
    static void setTotalPlayTime(float seconds);
    static QDateTime LastTimeReminderShowed();
    static void setLastTimeReminderShowed(const QDateTime& time);
    /// The first call counts as the installation.
    static int DayCountSinceInstall();
    static QString ZendeskEmail() { return GetVar("zendesk_email", ""); }
    static void setZendeskEmail(const QString& email) { SetVar("zendesk_email", email); }
    static bool GetTutorialStepState(const QString& tutorialType) { return GetVar(tutorialType, false); }
    static void SetTutorialStepState(const QString& tutorialType, bool done) { SetVar(tutorialType, done); }
    static bool Purchased() { return GetVar("user_purchased", false); }
    static void setPurchased(bool purchased) { SetVar("user_purchased", purchased); }

    static int FirstPlayGameID() { return GetVar("first_play_game", 0); }
    static void setFirstPlayGameID(int gameID) { SetVar("first_play_game", gameID); }
    static float GetJackpotRate(int gameID);
    static void SetJackpotRate(int gameID, float rate);
    /// At most four game ids, oldest first.
    static List<int> RecentPlayedMachines();
    static void AddToRecentPlayedMachines(int gameID);

    static List<int> RecentRequestJoinClubs();
    static void setRecentRequestJoinClubs(const List<int>& clubs);
    static int RequestJoinClubDay() { return GetVar("requseted_clubs_day", 0); }
    static void setRequestJoinClubDay(int day) { SetVar("requseted_clubs_day", day); }

    static void SaveTournamentReminders(const List<TournamentReminder>& reminders);
    /// Takes them out of the store, without those that start within five minutes.
    static List<TournamentReminder> LoadTournamentReminders();

    // The guest account and the purchase in progress -----------------------------------------------------------------

    /// Empty when there is none.
    static QString GuestAccessToken();
    static void setGuestAccessToken(const QString& token);
    /// `key` is the product's store id.
    static void SaveLastPurchaseProduct(const QString& key, const std::shared_ptr<ProductVO>& product);
    static std::shared_ptr<ProductVO> LoadLastPurchaseProduct(const QString& key);
    static void SavePurchasedReceipt(const QString& key, const QString& receipt) { SetVar(key + "_receipt", receipt); }
    static QString LoadPurchasedReceipt(const QString& key) { return GetVar(key + "_receipt", ""); }

private:
    struct Downloads;

    Storage();
    void writeIfSignedIn(const char* section, const char* key, const Value& value);
    /// A balance from a server: the ledger is told first, and only of a change.
    void writeBalance(const char* key, double value, bool isAdded = false);
    void writeUserInfo(const char* key, const Value& value);
    Value userInfo(const char* key, const Value& fallback) const;
    Value entryOr(const QString& key, const Value& fallback) const;
    Dict platformAssets() const;
    void buildDownloads();

    std::unique_ptr<Downloads> m_AssetsToDownload;
    std::optional<List<MobileDataVO::MultiBingoData>> m_MultiBIngoDatas;
    std::shared_ptr<DoubleXpVO> doubleXp;
};
