#pragma once

#include "account/login/eSocialEnvType.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <QDateTime>

#include <functional>

class AgeVO;
class AlbumVO;
class BankGraphicsVO;
class BankVO;
class BonusVO;
class ClubModel;
class CustomVO;
class ExternalContentVO;
class Friend;
class GameVO;
class InviteRewardVO;
class LobbyModel;
class LobbyVO;
class LoyaltyVO;
class MissionModel;
class PendingRoundVO;
class PigBankVO;
class PopupVO;
class PromotionVO;
class PuzzleVO;
class RequestRunner;
class RewardAdVO;
class SettingsVO;
class Shop;
class SocialUserVO;
class Sprite;
class SuperOfferVo;
class VEVAdezVO;
class WheelVO;

/// The client of the HTTP backend, and the holder of all that the login reply gives the player. The root object has
/// one at a time. The login providers derive from it; the plain client can ask for the status but cannot sign in.
///
/// Requests return nothing: their replies come back as events or through callbacks, and die with the client.
class SocialImpl : public Tracked {
public:
    using APICallback = std::function<void(const Dict& reply)>;
    template <class T> using Records = List<std::shared_ptr<T>>;

    enum class ePostType {
        MachineSteps,
        LevelUp,
        Daily,
        Logger,
        DefaultPost,
        FriendInviteReport,
        GiftSendReport,
        GiftCenterFriendList
    };
    /// Whether the caller showed "effect_wait" for a request, which then takes it away when it ends.
    enum class Spinner { None, Shown };

    SocialImpl();
    SocialImpl(const SocialImpl&) = delete;
    virtual ~SocialImpl();

    // What a provider replaces.

    /// `Default` for a client that is not one of the four providers.
    virtual eSocialEnvType envType() const { return eSocialEnvType::Default; }
    /// "GuestImpl", "SocialImpl" and so on.
    virtual QString className() const;
    virtual void Init(const Dict& /*config*/) {}
    virtual void Login(const Dict& config);
    /// Asks the backend to end the session; its answer forgets the player and starts the app over, and a failure
    /// raises `ServerLogoutFailEvent` and leaves everything as it was.
    virtual void Logout(const Dict& config = {});
    bool IsLoggingOut() const { return m_IsLoggingOut; }
    /// The player stays signed in after all: the logout's answer is no longer waited for, and changes nothing if it
    /// still comes.
    void CancelLogout();
    /// Forgets the player and starts the app over, without asking the backend.
    virtual void OnLogout(const Dict& reply);
    virtual bool IsLoggedIn() const { return false; }
    /// Whether this client plays without the backend, so that nothing of a player of the backend is there.
    virtual bool IsOffline() const { return false; }
    /// Null until a provider has signed in.
    virtual SocialUserVO* GetUserVO() { return nullptr; }
    virtual void GetUserPicture(const QString& /*userId*/, std::function<void(const Sprite&)> /*onPicture*/) {}
    virtual Dict getPostForType(ePostType type);
    // Friends and gifts. A client without a network of friends answers each at once as a failure (no list, a
    // cancelled send, a failed collect), so that no screen waits for an answer that will not come.
    virtual void CallGetFriendInviteList();
    virtual void CallInviteFriends(const Records<Friend>& friends);
    virtual void CallSendGifts(const Records<Friend>& friends);
    virtual void CallGetGiftSendList();
    virtual void CallCollectAllGifts();
    virtual void CallCheckIfUserGotGifts() {}
    virtual void callVerifyPurchase(const Dict& /*purchase*/) {}
    virtual void onBillerReady() {}
    virtual void ChangeAppID() {}
    virtual void WinTournament(float /*prize*/) {}

    // The session.

    /// The backend's base address, ending in "/".
    static QString ApiURL();
    /// The base address of player pictures.
    static QString BotURL();
    /// Posts `postParam` to the script `api` at once. A time-out posts it again, up to `retry` times (-1: as the
    /// settings say); a transfer error goes to `errorCallback` as {"error": text}. A callback that captures an object
    /// that may die before the client must be `guarded`.
    void callAPI(const QString& api, const Dict& getParam, const Dict& postParam, APICallback callback = {},
                 APICallback errorCallback = {}, int retry = -1);
    /// Posts "cmd.php" for a caller that must hear how it ended: whatever is not a readable reply goes to `onError`.
    void callForVerdict(const Dict& query, const Dict& form, APICallback onReply, APICallback onError);
    /// The same for another script.
    void callForVerdict(const QString& api, const Dict& query, const Dict& form, APICallback onReply,
                        APICallback onError);
    virtual void Update(float deltaTime);
    void Resume(float pausedSeconds);
    void CallStatus();
    /// Takes the reply to a provider's login script.
    void onAPILogin(const Dict& reply);
    void CallDeleteUser();
    bool GetIsDeleteUser() const;

    /// Added to the query and to the form of every request that lacks them.
    Dict defaultGetParam;
    Dict defaultPostParam;
    int CurrentBet = 0;
    /// The game id of the room last entered.
    int MachineID = 0;
    bool HasRoundPending = false;

    // Views of the player data. The pointers are never null.

    /// Throws when nobody is signed in.
    SocialUserVO& user();
    SettingsVO getSettingsVO() const;
    ::LobbyVO* getLobbyVO();
    ::GameVO* GameVO();
    ::LoyaltyVO* LoyaltyVO();
    double getCurrentTime();

    // Built from the login reply; null or empty before it.

    std::shared_ptr<AgeVO> AgeModel;
    QString BonusStatus;
    Records<ExternalContentVO> ExternalContents;
    Records<PendingRoundVO> PendingRoundVOs;
    Records<InviteRewardVO> InviteRewards;
    /// Whether the login reply listed invite rewards at all, even none.
    bool HasInviteRewardList = false;
    /// Null for a player outside the VIP club.
    std::shared_ptr<::VEVAdezVO> VEVAdezVO;
    std::shared_ptr<::Shop> Shop;
    std::shared_ptr<::MissionModel> MissionModel;
    std::shared_ptr<::LobbyModel> LobbyModel;
    Records<PuzzleVO> Puzzles;
    Records<AlbumVO> Albums;
    /// Still null while the listeners of the first `SocialLoginEvent` run.
    std::shared_ptr<::ClubModel> ClubModel;

    // The external contents by type. A list is filtered on first use and then kept, so a caller may change it.

    Records<PromotionVO>& Promotions();
    Records<PopupVO>& PopupVOs();
    Records<BonusVO>& BonusVOs();
    Records<WheelVO>& WheelVo();
    Records<WheelVO>& WheelPurchasedVo();
    Records<::SuperOfferVo>& SuperOfferVo();
    Records<::SuperOfferVo>& ThreePoVo();
    /// An empty bank when there is none. The others may be null.
    std::shared_ptr<::BankVO> BankVO();
    std::shared_ptr<::BankGraphicsVO> BankGraphicsVO() const;
    std::shared_ptr<::CustomVO> CustomVO() const;
    std::shared_ptr<::PigBankVO> PigBankVO() const;
    std::shared_ptr<::RewardAdVO> RewardAdVO();
    std::shared_ptr<WheelVO> GetWheelVo();
    std::shared_ptr<WheelVO> GetWheelPurchasedVo();
    std::shared_ptr<BonusVO> getBonusVO(const QString& bonusId);
    bool RemoveBonusVO(const QString& bonusId);
    /// Drops the first content whose `ExternalContentVO::TypeEnum` has this value.
    void RemovePurchasedItem(int type);
    void OnSuperOfferBuySuccess(const QString& productId);
    void OnThreePoBuySuccess(const QString& productId);
    void OnWheelSpinSuccess(const QString& productId, double newTime);
    void CallGetPOTimer(const QString& offerId);
    void CallGetSuperOfferPOTimer(const QString& offerId);
    /// The puzzle pieces that a purchase reply brings. They show in the album after the next sign-in.
    static List<int> ShowPuzzlePiece(const Dict& reply);

    // Periodic bonuses and levels.

    virtual void CallCollectHourly();
    virtual void CallWheelSpin();
    virtual void CallPurchasedWheelSpin();
    virtual void CallCollectDaily();
    void CallCollectDaily25(APICallback callback, Spinner spinner = Spinner::None);
    /// Takes a refusal that says that today's bonus was collected, by a collect whose answer never came, and marks the
    /// day so. Answers whether the reply said it.
    bool takeDailyCollected(const Dict& refusal);
    virtual void CallLevelUp();
    virtual void CallGetMachineBetSteps(int latestBet);

    // The profile.

    void SaveLanguage(const QString& language);
    void SaveCameraCall(int cameraCall);
    void CallSendSuggestion(const QString& email, const QString& feedback);
    // The contact details' requests end the spinner of the screen that sent them, however they end.
    void CallSubmitEmail(const QString& email, Spinner spinner = Spinner::Shown);
    void CallSubmitPhone(const QString& number, Spinner spinner = Spinner::Shown);
    void CallVerifyPersonalInfo(const QString& code, const QString& kind, Spinner spinner = Spinner::Shown);
    void CallCollectInfoBonus(const QString& kind, Spinner spinner = Spinner::Shown);
    void CallUpdateSMSSetting(int allow, Spinner spinner = Spinner::Shown);
    void CallSaveUserPreference(const Dict& answers, Spinner spinner = Spinner::Shown);
    void CallSubmitSurvey(const Dict& answers);
    void CallConfirmAge(int age);

    // Rewards that the backend holds for the player.

    void CallCollectBonusLink(const QString& bonusId);
    void CallCollectPendingBonus(const QString& bonusId);
    void RemovePendingRoundVO(const QString& bonusId);
    void CallGetClaimBonuses();
    void CallClaimInviteReward(const QString& hash, Spinner spinner = Spinner::Shown);
    void CallCollectMessage(qint64 messageId, Spinner spinner = Spinner::None);
    void CallCollectRankBonus(const QString& ladderBonusId);
    void CallConfirmVIPMessage(const Dict& form, Spinner spinner = Spinner::Shown);
    void CallCollectSecretBankItem(const QString& pendingId, Spinner spinner = Spinner::Shown);
    void CallGetSecretPurchase(Spinner spinner = Spinner::None);
    void CallClaimRewardAdBonus();
    void CallGetClubSeasonData(Spinner spinner = Spinner::None);
    /// Asks for the player's coins and chips alone, for the balance ledger, which is told of the answer.
    void CallGetBalances();
    /// Asks for the club season unless it was asked for in the last three minutes, and answers whether it did.
    bool TryUpdateSeasonInfo(Spinner spinner = Spinner::None);

    // Reports and progress.

    void CallSendInitialGift(const QString& amount);
    void CallFirstEnterRoom(int gameId);
    void CallFirstSpin(int gameId);
    void CallSendInstallReferrer(const Dict& referrer);
    /// Throws on an address that is not one.
    void CallRequestingOtherLoginOption(const QString& email, const QString& name);
    void CallSaveTutorial(int stepId, APICallback callback);
    /// A reply that cannot be read goes to `onError`, so that the page may offer its collect again.
    void CallCollectPuzzle(APICallback callback, APICallback onError);
    void CallTournamentHistory();

    // Missions. The replies go to the mission model, beside which these are defined.

    void CallRefreshMissions();
    void CallRefreshMission(qint64 taskId);
    void CallCollectMission(qint64 taskId);
    void CallCollectWeekMission();
    void CallGetMissionTournament();
    void CallGetMissionTournamentReward();
    void CallCollectMissionTournamentReward(qint64 id);

protected:
    /// For the requests that the login screen waits for. A reply without a "status" goes to `onError` as well, and
    /// the request stays under the time-out whatever else is sent meanwhile.
    void callForSignIn(const QString& api, const Dict& query, const Dict& form, APICallback onReply,
                       APICallback onError);
    /// Posts a provider's login script with `form` and the parameters that all of them share.
    void callLoginScript(const QString& script, const Dict& form);
    /// A provider's record of the player: made on first use once a login reply is stored, and made anew for another.
    template <class Record> Record* playerRecord(std::shared_ptr<Record>& record)
    {
        const std::optional<Dict>& playerData = storedPlayerData();
        if (playerData && !(record && record->isViewOf(*playerData)))
            record = std::make_shared<Record>(*playerData);
        return record.get();
    }
    static const std::optional<Dict>& storedPlayerData();
    /// Posts a login script with only these parameters; the reply signs the player in.
    void postLoginScript(const QString& script, const Dict& query, const Dict& form);
    /// Ends the network's session after the backend turned the player away.
    virtual void leaveNetwork(bool /*playerIsBlocked*/) {}
    /// Tells the player that signing in did not work, and brings the buttons back.
    static void reportLoginFailure();
    virtual void OnLogoutError(const Dict& error);
    /// Posts "cmd.php".
    void command(const Dict& query, const Dict& form, APICallback onReply = {}, APICallback onError = {});
    /// A form whose "json" field holds the body of that type, with `additions`.
    Dict jsonForm(ePostType type, const Dict& additions = {});
    /// Asks the backend to pay every gift that friends have sent; a failure reaches `onReply` too, as {"error": text}.
    void requestAcceptAllGifts(APICallback onReply);

private:
    using Handler = void (SocialImpl::*)(const Dict&);

    APICallback handler(Handler method);
    /// `callback`, after the request's spinner has been taken away.
    static APICallback ending(Spinner spinner, APICallback callback = {});
    /// Posts a request whose spinner goes however it ends: answered, failed, or dropped for another's time-out. A
    /// request that ends without an answer goes to `onError` as a failed one does.
    void callShowing(Spinner spinner, const QString& api, const Dict& query, const Dict& form, APICallback onReply,
                     APICallback onError = {});
    void logAction(const QString& type, const QString& key, const Value& value);
    void applyMissionProgress(const Dict& reply);

    void onAPILoginError(const Dict& error);
    void onLoginRefused(const Dict& reply);
    void onUserBlocked();
    void buildModels(const Dict& reply);
    void CheckAge(const Dict& reply);
    void InitBonusLinkStatus(const Dict& reply, const QString& bonusId);
    void InitExternalContents(const Dict& reply);
    void InitPendingRound(const Dict& reply);
    void InitInviteRewards(const Dict& reply);
    void InitVEVAdezVO(const Dict& reply);
    void initPaymentGateway();
    void InitPuzzle(const Dict& reply);

    void onAPICallGetPOTimer(const Dict& reply);
    void onAPICollectHourly(const Dict& reply);
    /// Tells of a refusal or a loss with `SocialBonusRequestFailEvent`.
    void sendBonusRequest(const QString& action, APICallback onReply);
    void onAPISpinWheel(const Dict& reply, const QString& action);
    void onAPICollectDaily(const Dict& reply);
    void onAPILevelUp(const Dict& reply);
    void applyLevelUp(const Dict& reply);
    void onAPIMachineBetSteps(const Dict& reply);
    bool storeBetSteps(const Dict& reply);
    void onAPIVerifyUserInfo(const Dict& reply, const QString& kind);
    void onAPICollectInfoBonus(const Dict& reply);
    void onAPICallGetClaimBonuses(const Dict& reply);
    void onCallClaimInviteReward(const Dict& reply);
    void onCallConfirmVIPMessage(const Dict& reply);
    void OnAPICallGetClubSeasonData(const Dict& reply);

    std::shared_ptr<RequestRunner> m_Requests;
    std::shared_ptr<::LobbyVO> m_LobbyVO;
    std::shared_ptr<::GameVO> m_GameVO;
    std::shared_ptr<::LoyaltyVO> m_LoyaltyVO;
    std::optional<Records<PromotionVO>> m_Promotions;
    std::optional<Records<PopupVO>> m_PopupVOs;
    std::optional<Records<BonusVO>> m_BonusVO;
    std::optional<Records<WheelVO>> m_Wheels;
    std::optional<Records<WheelVO>> m_PurchasedWheels;
    std::optional<Records<::SuperOfferVo>> m_SuperOffers;
    std::optional<Records<::SuperOfferVo>> m_ThreeOffers;
    std::shared_ptr<::BankVO> m_BankVO;
    std::shared_ptr<::RewardAdVO> m_RewardAdVO;
    bool m_LevelCallInProgress = false;
    bool m_IsLoggingOut = false;
    /// The ladder bonuses whose collection is out.
    QSet<QString> m_RankBonusesOut;
    /// An age is being confirmed.
    bool m_IsConfirmingAge = false;
    /// The address and the number that the backend last accepted and sent a code to: a code verifies these.
    QString m_EmailToVerify;
    QString m_PhoneToVerify;
    QDateTime SeasonInfoUpdateCD;
};
