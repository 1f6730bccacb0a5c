#pragma once

#include "engine/base/Value.h"

#include <QDateTime>

/// The signed-in player: a live view of the player data. Each login provider has a variant that knows the name.
class SocialUserVO {
public:
    enum class eCoinBankType { Vertical, Grid, Default };
    enum class PreferenceType { select, select_mul, textarea };

    struct PreferenceOption {
        int ID = 0;
        QString Option;
    };
    /// One question of the questionnaire.
    struct Preference {
        explicit Preference(const Dict& entry);
        /// In the language of that number, or else in English.
        QString GetQuestion(int languageCode) const;

        int ID = 0;
        List<QString> QuestionList;
        List<PreferenceOption> Options;
        PreferenceType Type = PreferenceType::select;
    };
    struct PreferenceAnswer {
        explicit PreferenceAnswer(const Dict& entry);
        PreferenceAnswer(int preferenceId, List<int> optionIds, QString text);
        PreferenceAnswer(int preferenceId, QString text);

        int PreferenceID = 0;
        std::optional<List<int>> OptionIDs;
        QString AnswerText;
    };

    explicit SocialUserVO(const Dict& playerData) : m_MainObjectDictionary(playerData) {}
    virtual ~SocialUserVO() = default;

    virtual QString UserPersonalName() const = 0;
    virtual QString FirstName() const = 0;
    /// Whether the account is bound to a social network.
    virtual bool IsLinked() const = 0;
    virtual QString SocialUserEmail() const = 0;

    bool isViewOf(const Dict& playerData) const { return m_MainObjectDictionary.sameAs(playerData); }
    QString SessionID() const;
    double Coins() const;
    double Chips() const;
    double ExpCurrentAmount() const;
    double ThisLvlExpReq() const;
    double NextLvlExpReq() const;
    int Level() const;
    /// The lowest bet of this level, when it differs from that of the level before.
    std::optional<float> NewMinBet() const;
    std::optional<Dict> getDictionaryFromScore(const QString& key) const;

    double HourlyBonusAmount() const;
    float TotalLevelUpCoinBonusFromDictionary() const;
    bool WasDailyCollected() const;
    bool WasDailyMultipleCollected() const;
    void setWasDailyMultipleCollected(bool collected);
    /// Today's place, from 0, in the ladder of daily bonuses, which repeats.
    int AmountOfDaysInARow() const;
    List<double> DailyBonusesAmounts() const;
    int WelcomeBonusAmount() const;
    int WelcomeChipsAmount() const;
    bool IsReceiveWelcomeChips() const { return false; }

    const List<double>& BetStepValuesList();
    void UpdateBetSteps();
    double DefaultBetStep() const;
    /// The highest bet that the last level-up unlocked, if it unlocked one.
    std::optional<double> NewMaxBet() const;

    bool IsNewUser() const;
    bool IsTestUser() const;
    bool IsSecretBank() const;
    bool UserSuggestionFlag() const;
    bool IsUserPurchaseBlocked() const;
    eCoinBankType CoinBankType() const;

    std::optional<List<Preference>> Preferences() const;
    std::optional<List<PreferenceAnswer>> PreferenceAnswers() const;
    int UserPendingPreferencesCount() const;

    bool ShowTournamentInfo() const;
    void setShowTournamentInfo(bool show);
    bool GetUserSuggestionIsCD();
    /// Starts the hour in which no more feedback may be sent.
    void UpdateUserSuggestionCD();

    QString UserEmail() const;
    void setUserEmail(const QString& email);
    QString UserPhone() const;
    void setUserPhone(const QString& phone);
    int InfoEmailBonusStatus() const;
    void setInfoEmailBonusStatus(int status);
    int InfoPhoneBonusStatus() const;
    void setInfoPhoneBonusStatus(int status);
    bool IsAlowSendSMS() const;
    double DoubleXPDuration() const;
    void setDoubleXPDuration(double seconds);
    double DoubleXPExpiredTime() const;

protected:
    Dict m_MainObjectDictionary;

private:
    Value score(const QString& key) const;
    bool isSwitchedOn(const QString& key) const;

    List<double> m_BetSteps;
    QDateTime userSuggestionCD;
};

/// A player whose name and address come from a social network.
class NetworkUserVO : public SocialUserVO {
public:
    QString UserPersonalName() const override { return profile("name"); }
    QString FirstName() const override { return profile("first_name"); }
    bool IsLinked() const override { return true; }
    QString SocialUserEmail() const override { return profile("email"); }

protected:
    NetworkUserVO(const Dict& playerData, QString network) : SocialUserVO(playerData), m_Network(std::move(network)) {}

private:
    QString profile(const QString& key) const { return m_MainObjectDictionary.get(m_Network).get(key).text(); }

    QString m_Network;
};

class FBUserVO : public NetworkUserVO {
public:
    explicit FBUserVO(const Dict& playerData) : NetworkUserVO(playerData, "facebook") {}
};

class GoogleUserVO : public NetworkUserVO {
public:
    explicit GoogleUserVO(const Dict& playerData) : NetworkUserVO(playerData, "google") {}
};

class AppleUserVO : public NetworkUserVO {
public:
    explicit AppleUserVO(const Dict& playerData) : NetworkUserVO(playerData, "apple") {}
};

class GuestUserVO : public SocialUserVO {
public:
    explicit GuestUserVO(const Dict& playerData);

    QString UserPersonalName() const override;
    QString FirstName() const override;
    bool IsLinked() const override;
    QString SocialUserEmail() const override { return {}; }
    QString LinkedNetwork() const;

private:
    Value userPersonalInfo;
};
