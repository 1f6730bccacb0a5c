// Signing in: the login request, and the models that are built from its reply.
#include "backend/Replies.h"
#include "backend/RequestRunner.h"
#include "backend/SocialImpl.h"
#include "backend/contents/ExternalContentVO.h"
#include "backend/contents/ProductVO.h"
#include "backend/records/AgeVO.h"
#include "backend/records/InviteRewardVO.h"
#include "backend/records/PendingRoundVO.h"
#include "backend/records/SettingsVO.h"
#include "backend/records/VEVAdezVO.h"
#include "clubs/model/ClubModel.h"
#include "core/assets/AssetDescription.h"
#include "core/assets/AssetManager.h"
#include "core/diagnostics/QA.h"
#include "core/events/AccountEvents.h"
#include "core/localization/Languages.h"
#include "core/storage/Storage.h"
#include "core/util/DictionaryExtensions.h"
#include "core/util/Malformed.h"
#include "economy/rewards/FreeGameManager.h"
#include "economy/shop/ShopIAPImpl.h"
#include "integrations/analytics/AnalyticsManager.h"
#include "integrations/links/DeepLinkManager.h"
#include "lobby/model/LobbyModel.h"
#include "progression/ladder/RankManager.h"
#include "progression/missions/MissionModel.h"
#include "progression/puzzles/AlbumVO.h"
#include "progression/tutorial/TutorialManager.h"
#include "ui/dialogs/ComPopupUtils.h"
#include "ui/popups/PopupManager.h"

namespace {

/// Empty for anything but a list.
Array entriesOf(const Value& list)
{
    return list.tryArray().value_or(Array());
}

// Keeps empty values out of the request, so the key is absent rather than blank.
void setUnlessEmpty(const Dict& table, const QString& key, const QString& text)
{
    if (!text.isEmpty())
        table.set(key, text);
}

// A missing or unreadable flag counts as not blocked.
bool isUserBlocked(const Dict& reply)
{
    return reply.get("is_block").tryBool().value_or(false);
}

// Without the flag in the reply, or without analytics, both settings stay as they were.
void noteNewPlayer(const Dict& reply)
{
    const std::optional<bool> isNew = reply.get("is_new").tryBool();
    if (isNew && AnalyticsManager::instance) {
        AnalyticsManager::instance->isOnNoFirstGame = *isNew;
        AnalyticsManager::instance->isOnNoFirstSpin = *isNew;
    }
}

void InitRankData(const Dict& reply)
{
    if (reply.contains("ladder"))
        RankManager::Instance()->InitData(reply["ladder"].tryDict());
}

// Downloading and removing both go through this list, so that what is dropped for an album matches
// what was queued for it.
List<AssetDescription> bundlesOf(const AlbumVO& album)
{
    return {album.GetInnerAssetDescription(true), album.GetInnerAssetDescription(false),
            album.GetOuterAssetDescription(true), album.GetOuterAssetDescription(false)};
}

} // namespace

// Signs nobody in: whatever the config, listeners are told of a failure at once.
void SocialImpl::Login(const Dict& /*config*/)
{
    Events::instance().Raise(SocialLoginFailEvent());
}

// Collects what goes with each sign-in, then hands over to postLoginScript, whose answer arrives
// in onAPILogin or onAPILoginError.
void SocialImpl::callLoginScript(const QString& script, const Dict& form)
{
    const SettingsVO settings = getSettingsVO();
    const Dict query;
    setUnlessEmpty(query, "bonus_id", DeepLinkManager::Bonus_id());
    setUnlessEmpty(query, "referrer", DeepLinkManager::Referrer());
    query.set("locale", nameOf(settings.LanguageCode()));
    form.set("user_lang", settings.LocaleString());
    // Goes into the shared default parameters, not this query, so it stays there after this
    // request.
    if (AnalyticsManager::instance)
        setUnlessEmpty(defaultGetParam, "advertiser_id", AnalyticsManager::instance->AdvertisingID);
    postLoginScript(script, query, form);
}

const std::optional<Dict>& SocialImpl::storedPlayerData()
{
    return Storage::GetInstance().m_UserDataDictionary;
}

void SocialImpl::postLoginScript(const QString& script, const Dict& query, const Dict& form)
{
    callForSignIn(script, query, form, handler(&SocialImpl::onAPILogin), handler(&SocialImpl::onAPILoginError));
}

// Reached by a failed request and also by onAPILogin when the reply could not be loaded. The
// content of the error plays no part.
void SocialImpl::onAPILoginError(const Dict& /*error*/)
{
    m_Requests->retryAnswered();
}

void SocialImpl::reportLoginFailure()
{
    ComPopupUtils::AddTextDialoguePopup("gerneral_error_message_title", "purchase_error_text", "OK", true, true);
    Events::instance().Raise(SocialLoginFailEvent());
}

// Sorts a reply into refused, blocked, unusable or signed in. Only the last raises the login event
// and goes on to the club data.
void SocialImpl::onAPILogin(const Dict& reply)
{
    Storage& storage = Storage::GetInstance();
    // Tested before anything is stored, so a refusal leaves Storage untouched.
    if (!Replies::isOk(reply))
        return onLoginRefused(reply);

    const bool isBlocked = isUserBlocked(reply);
    // A failure anywhere in this block makes the reply unusable as a whole. Storage is filled
    // first, because the models built after it write to it, for example to queue assets. For a
    // blocked player the data is stored but no models are built.
    const bool isUsable = shielded([&] {
        storage.Init(reply);
        Replies::copyPresent(reply, defaultPostParam, {"google_access_token"});
        if (!isBlocked)
            buildModels(reply);
    });
    // Comes before the test for usability, so a blocked player is told of the block and not sent
    // into a retry, even if loading failed too.
    if (isBlocked)
        return onUserBlocked();
    if (!isUsable) {
        // Drops the partly loaded data before the request is tried again.
        storage.Clean();
        return onAPILoginError(reply);
    }

    // The player is signed in whatever a listener makes of it.
    shielded([] { Events::instance().Raise(SocialLoginEvent()); });
    FreeGameManager::Instance().Init(reply);
    ClubModel = std::make_shared<::ClubModel>(reply);
    CallGetClubSeasonData();
}

// A forced logout goes first: a reply that carries both flags logs the player out and raises no
// blocked event from here.
void SocialImpl::onLoginRefused(const Dict& reply)
{
    if (reply.get("force_logout").text() == "true")
        return Logout();
    if (isUserBlocked(reply))
        return onUserBlocked();
    // The login screen shows its buttons again; a refusal of the backend needs no dialog of its own.
    leaveNetwork(false);
    Events::instance().Raise(SocialLoginFailEvent());
}

// Raises two events, the general failure first and then the block, so that listeners who know only
// the failure also hear of it.
void SocialImpl::onUserBlocked()
{
    leaveNetwork(true);
    Events::instance().Raise(SocialLoginFailEvent());
    Events::instance().Raise(SocialUserBlockedEvent());
}

// Runs inside the shield of onAPILogin. An exception that leaves one of these steps skips the rest
// and turns the login into a retry, so steps that can do without a bad entry must catch it
// themselves.
void SocialImpl::buildModels(const Dict& reply)
{
    CheckAge(reply);
    noteNewPlayer(reply);
    InitBonusLinkStatus(reply, DeepLinkManager::Bonus_id());
    InitExternalContents(reply);
    InitPendingRound(reply);
    InitInviteRewards(reply);
    InitVEVAdezVO(reply);
    InitRankData(reply);
    initPaymentGateway();
    TutorialManager::GetInstance().Init(reply);
    TutorialManager::GetInstance().InitLocalTutorials();
    MissionModel = std::make_shared<::MissionModel>(reply);
    MissionModel->InitTournament();
    LobbyModel = std::make_shared<::LobbyModel>();
    InitPuzzle(reply);
    Storage::GetInstance().setDoubleXp(nullptr);
}

void SocialImpl::initPaymentGateway()
{
    Shop = std::make_shared<ShopIAPImpl>();
    Shop->Init();
}

void SocialImpl::CheckAge(const Dict& reply)
{
    AgeModel = std::make_shared<AgeVO>(reply);
    // A player who is neither new nor disallowed sees no popup, and nobody does when the check is
    // off.
    if (AgeModel->IsCheckAge && (AgeModel->IsNew || !AgeModel->IsAllowed()))
        PopupManager::GetInstance()->AddPopup("popup_age", false, "popup_age", true);
}

void SocialImpl::InitBonusLinkStatus(const Dict& reply, const QString& bonusId)
{
    BonusStatus = bonusId.isEmpty() ? QString() : reply.get("bonuses_status").get(bonusId).text();
}

// Both lists are emptied first, so that signing in again does not double their entries.
void SocialImpl::InitExternalContents(const Dict& reply)
{
    ExternalContents.clear();
    ProductVO::ProductList.clear();
    for (const Value& entry : entriesOf(CheckGetValue(reply, "external_contents").get("list"))) {
        // A type name that is not known gives a null content, which the test below passes over
        // without an error.
        const auto type = ExternalContentVO::typeNamed(entry.get("type").text());
        const auto content = type ? ExternalContentVO::FactoryCreate(*type) : nullptr;
        // A malformed entry costs only itself; the loop goes on with the next. The content joins
        // the list, and its asset the download queue, only after Init has accepted it.
        skipIfMalformed("external content", [&] {
            if (content && content->Init(entry.asDict())) {
                ExternalContents.push_back(content);
                Storage::GetInstance().AddAssetToDownload(content->GetAssetDescription());
            }
        });
    }
}

void SocialImpl::InitPendingRound(const Dict& reply)
{
    PendingRoundVOs.clear();
    const Array entries = entriesOf(reply.get("claim_bonuses"));
    for (const Value& entry : entries) {
        skipIfMalformed("pending round", [&] {
            if (const auto round = std::make_shared<PendingRoundVO>(); round->Init(entry))
                PendingRoundVOs.push_back(round);
        });
    }
    // Looks at the received entries, not the loaded rounds: two entries that are both malformed
    // still write this line.
    if (!entries.empty())
        QA::Log("Init PendingRound Successfully");
}

void SocialImpl::InitInviteRewards(const Dict& reply)
{
    // No list leaves the flag and the earlier rewards alone, whereas an empty list sets the flag
    // and clears the rewards.
    const std::optional<Array> entries = reply.get("invites").tryArray();
    if (!entries)
        return;
    HasInviteRewardList = true;
    InviteRewards.clear();
    for (const Value& entry : *entries)
        skipIfMalformed("invite", [&] { InviteRewards.push_back(std::make_shared<InviteRewardVO>(entry.asDict())); });
}

void SocialImpl::InitVEVAdezVO(const Dict& reply)
{
    // The error is caught here so that a bad entry does not fail the whole login. The member is
    // replaced only once Init has accepted the new object, so until then the former one stays.
    try {
        const auto club = std::make_shared<::VEVAdezVO>();
        if (club->Init(reply.get("vip_club"))) {
            VEVAdezVO = club;
            Storage::GetInstance().AddAssetToDownload(club->GetAssetDescription());
        }
    } catch (const Error& error) {
        Log::message(QString("Exception") + error.what());
    }
}

// The puzzles are loaded before the albums, because each album picks its pages from them by album
// id. Entries are not shielded one by one: an exception from any of them fails buildModels.
void SocialImpl::InitPuzzle(const Dict& reply)
{
    Puzzles.clear();
    for (const Value& entry : entriesOf(reply.get("puzzle")))
        Puzzles.push_back(std::make_shared<PuzzleVO>(entry.asDict()));

    Albums.clear();
    Records<AlbumVO> done;
    std::shared_ptr<AlbumVO> lastFinished;
    for (const Value& entry : entriesOf(reply.get("album"))) {
        const auto album = std::make_shared<AlbumVO>(entry.asDict());
        // A copy, since the filter below would otherwise remove the other albums' pages from
        // Puzzles.
        Records<PuzzleVO> pages = Puzzles;
        pages.removeIf([&](const auto& page) { return page->AlbumID != album->ID; });
        album->SetPuzzles(pages);

        // An album that is finished or has run out of time goes to the done list, the rest to
        // Albums. Only a finished one can become lastFinished. With A and B finished and C
        // expired, Albums is empty, so B is moved there, while A and C stay done.
        const bool isFinished = album->CurrentState == AlbumVO::State::Finish;
        (isFinished || album->IsTimeLimitAndExpired() ? done : Albums).push_back(album);
        if (isFinished)
            lastFinished = album;
    }
    // A player who has finished them all still gets to look at one.
    if (Albums.empty() && done.removeOne(lastFinished))
        Albums.push_back(lastFinished);

    // Must follow the move above, so that the album kept for viewing has its bundles queued here
    // and not removed by the next loop.
    for (const auto& album : Albums) {
        for (const AssetDescription& bundle : bundlesOf(*album))
            Storage::GetInstance().AddAssetToDownload(bundle);
    }
    for (const auto& album : done) {
        for (const AssetDescription& bundle : bundlesOf(*album))
            AssetManager::instance->RemoveAssetBundleByName(bundle.Name);
    }
}
