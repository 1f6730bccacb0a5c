// The player data, the server clock and the device.
#include "core/storage/Storage.h"

#include "backend/SocialImpl.h"
#include "backend/records/DoubleXpVO.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/AssetDescription.h"
#include "core/root/SocialEngine.h"
#include "core/storage/BalanceLedger.h"
#include "engine/app/Application.h"
#include "platform/Device.h"

#include <QUrl>

// The assets to download, one entry to a name. `put` replaces a known asset in its place, so the
// order is that in which names first came.
struct Storage::Downloads {
    AssetDescription* find(const QString& name)
    {
        const auto found = std::ranges::find(assets, name, &AssetDescription::Name);
        return found == assets.end() ? nullptr : &*found;
    }
    void put(const AssetDescription& asset)
    {
        if (AssetDescription* known = find(asset.Name))
            *known = asset;
        else
            assets.push_back(asset);
    }

    List<AssetDescription> assets;
    // Set as the build from the player data begins, not when it succeeds, so the build is started
    // once at most.
    bool hasServerList = false;
};

namespace {

/// Below this, no reply has set the server clock yet.
constexpr double k_EarliestServerTime = 10'000'000;

void logFailure(const QString& message)
{
    Log::write({Log::Level::Exception, message});
}

/// The text form of a value that must be there.
QString textOf(const Value& value)
{
    if (value.isNull())
        throw Error("An entry of the player data holds nothing");
    return value.text();
}

QDateTime instantOf(double seconds)
{
    // Rounded before the cut to whole milliseconds: 1.2346 seconds is 1234.6 ms and becomes 1235,
    // where cutting alone would give 1234.
    return QDateTime::fromMSecsSinceEpoch(Math::truncate(std::round(seconds * 1000)), Qt::UTC);
}

} // namespace

QString nameOf(ePlatformParam platform)
{
    return platform == ePlatformParam::Android ? "Android" : "iOS";
}

Storage::Storage() : m_AssetsToDownload(std::make_unique<Downloads>()) {}

// Defined here because the unique_ptr can only delete `Downloads` where that type is complete,
// which is in this file.
Storage::~Storage() = default;

Storage& Storage::GetInstance()
{
    static Storage m_Instance;
    return m_Instance;
}

// Throws when nobody is signed in, so callers that must work before sign-in test
// `m_UserDataDictionary` first. The setters call `set` on what this returns by value, and so rely
// on a copied Dict sharing its entries with the stored one.
Dict Storage::UserData() const
{
    if (!m_UserDataDictionary)
        throw Error("There is no player data: nobody is signed in");
    return *m_UserDataDictionary;
}

void Storage::Init(const Dict& userData)
{
    m_UserDataDictionary = userData;
    // The new balances did not pass through `writeBalance`, so the ledger is told here. It drops
    // the figures it held and any question it had planned, while the exchanges still out stay open
    // with their crossed marks cleared.
    BalanceLedger::instance().restart();
    ServerTime = userData["time"].toDouble();
    ChipsLevelMultiplier = userData["chipsLevelMultiplier"].toFloat();
    CoinsLevelMultiplier = userData["levelMultiplier"].toFloat();
}

std::optional<Dict> Storage::GetDictionaryByString(const QString& key) const
{
    return m_UserDataDictionary ? UserData()[key].tryDict() : std::nullopt;
}

// Without a signed-in player the value is dropped silently, whereas `writeUserInfo` lets
// `UserData` throw.
void Storage::writeIfSignedIn(const char* section, const char* key, const Value& value)
{
    if (m_UserDataDictionary)
        UserData()[section].asDict().set(key, value);
}

// `value` is the whole new figure even when `isAdded`; the ledger works out the reward as the
// difference. With 100 stored and a reward of 50, `value` is 150, and a held figure of 80 becomes
// 130 if nothing crossed the write.
void Storage::writeBalance(const char* key, double value, bool isAdded)
{
    if (!m_UserDataDictionary)
        return;
    const Dict score = UserData()["score"].asDict();
    const double stored = score.contains(key) ? score.get(key).toDouble() : 0;
    using Balance = BalanceLedger::Balance;
    // Every key other than "coins" counts as chips.
    const Balance balance = QLatin1String(key) == QLatin1String("coins") ? Balance::Coins : Balance::Chips;
    // Must come before the store: when this write raises a doubt, the ledger reads the balances
    // back from here to hold what the header showed, and that has to be the old figure.
    BalanceLedger::instance().beforeWrite(balance, stored, value, isAdded);
    // An unchanged figure is not stored again, though the ledger has heard of it, since the same
    // figure set whole can end a doubt. A missing entry is written even when the value is 0.
    if (!score.contains(key) || stored != value)
        score.set(key, value);
}

void Storage::writeUserInfo(const char* key, const Value& value)
{
    UserData()["user_info"].asDict().set(key, value);
}

// The fallback stands in for a missing key or a missing player, not for an entry that is there and
// null: that one comes back as null, and the caller has to deal with it.
Value Storage::entryOr(const QString& key, const Value& fallback) const
{
    return m_UserDataDictionary ? UserData().find(key).value_or(fallback) : fallback;
}

// Unlike `entryOr`, this gives the fallback for a null entry too, and for a null or missing
// "user_info" section.
Value Storage::userInfo(const char* key, const Value& fallback) const
{
    const Value info = entryOr("user_info", {});
    const Value value = info.isNull() ? info : CheckGetValue(info.asDict(), key);
    return value.isNull() ? fallback : value;
}

// Empty when nobody is signed in. A missing "user" or "id" is logged and also gives empty, but an
// id of another kind, such as a number, throws.
QString Storage::UserID() const
{
    if (!m_UserDataDictionary)
        return {};
    const std::optional<Value> user = UserData().find("user");
    if (!user) {
        logFailure("m_UserDataDictionary Not Contains Key \"user\"");
        return {};
    }
    const std::optional<Value> id = user->asDict().find("id");
    if (!id) {
        logFailure("userData Not Contains Key  \"id\"");
        return {};
    }
    if (!id->isText() && !id->isNull())
        throw Error("The player's id is not a text");
    return id->text();
}

// A line to an entry reads best here.
// clang-format off
double Storage::Coins() const { return UserData()["score"]["coins"].toDouble(); }
void Storage::setCoins(double coins) { writeBalance("coins", coins); }
void Storage::addCoins(double amount)
{
    // Checked here as well as in `writeBalance`, because `Coins` throws without player data while
    // the sum is being made.
    if (m_UserDataDictionary)
        writeBalance("coins", Coins() + amount, true);
}
// The stored figure, not always the one on show: while the balances are in doubt, the ledger's
// `shownChips` gives the figure it holds instead.
double Storage::Chips() const { return UserData()["score"]["chips"].toDouble(); }
void Storage::setChips(double chips) { writeBalance("chips", chips); }
void Storage::addChips(double amount)
{
    if (m_UserDataDictionary)
        writeBalance("chips", Chips() + amount, true);
}
void Storage::setExperience(double experience) { writeIfSignedIn("score", "xp", experience); }
void Storage::setLevel(int level) { writeIfSignedIn("score", "level", level); }

// A negative level is stored as 0.
void Storage::setLoyaltyLevel(int level) { writeIfSignedIn("loyalty", "loyalty_level", std::max(level, 0)); }
void Storage::setLoyaltyPoints(float points) { writeIfSignedIn("loyalty", "loyalty_point", points); }
void Storage::setLoyaltyThisLevel(float points) { writeIfSignedIn("loyalty", "loyalty_this_level_begin", points); }
void Storage::setLoyaltyNextLevel(float points) { writeIfSignedIn("loyalty", "loyalty_next_level_begin", points); }
void Storage::setLoyaltyBuffEndTime(double time) { writeIfSignedIn("loyalty", "loyalty_level_buff_end_time", time); }
void Storage::setThisMonthPurchasedCount(int count) { writeIfSignedIn("loyalty", "this_month_purchase_count", count); }

// An entry that is not a number reads as 0 instead of throwing, as it does for the expiry time
// below.
double Storage::DoubleXPDuration() const { return entryOr("double_xp_duration", 0).tryDouble().value_or(0); }
void Storage::setDoubleXPDuration(double seconds) { UserData().set("double_xp_duration", seconds); }
double Storage::DoubleXPExpiredTime() const { return entryOr("double_xp_expired_time", 0).tryDouble().value_or(0); }
void Storage::setHourlyBonusTime(double time) { UserData()["bonus"].asDict().set("time_next_bonus", time); }

// The contact readers from here on give their fallback before sign-in, but the setters beside them
// go through `writeUserInfo` and throw.
QString Storage::UserEmail() const { return userInfo("email", "").text(); }
void Storage::setUserEmail(const QString& email) { writeUserInfo("email", email); }
QString Storage::UserPhone() const { return userInfo("phone", "").text(); }
void Storage::setUserPhone(const QString& phone) { writeUserInfo("phone", phone); }
bool Storage::IsEmailVerified() const { return userInfo("email_is_verified", false).toBool(); }
void Storage::setIsEmailVerified(bool verified) { writeUserInfo("email_is_verified", verified); }
bool Storage::IsPhoneVerified() const { return userInfo("telephone_is_verified", false).toBool(); }
void Storage::setIsPhoneVerified(bool verified) { writeUserInfo("telephone_is_verified", verified); }
int Storage::InfoEmailBonusStatus() const { return userInfo("email_is_collected", 0).toInt(); }
void Storage::setInfoEmailBonusStatus(int status) { writeUserInfo("email_is_collected", status); }
int Storage::InfoPhoneBonusStatus() const { return userInfo("telephone_is_collected", 0).toInt(); }
void Storage::setInfoPhoneBonusStatus(int status) { writeUserInfo("telephone_is_collected", status); }
double Storage::InfoEmailBonusCoins() const { return userInfo("email_verified_coins", 0).toDouble(); }
qint64 Storage::InfoLoyaltyBuffDuration() const { return userInfo("loyalty_level_buff_duration_time", 0).toLong(); }
bool Storage::InfoSMSFlag() const { return userInfo("send_sms_flag", false).toBool(); }
int Storage::IsAlowSMS() const { return userInfo("is_allow_send_message", 0).toInt(); }
void Storage::setIsAlowSMS(int allowed) { writeUserInfo("is_allow_send_message", allowed); }

// Reads as -1 when there is no entry, which keeps a missing pig bank apart from an empty one.
double Storage::PigBankCoins() const { return entryOr("pigBank", -1).toDouble(); }
bool Storage::IsShowContactPopup() const { return entryOr("is_contact_popup", false).toBool(); }
QString Storage::OneClickHostString() const { return textOf(entryOr("oneclick_server_host", "")); }
// A missing multiplier is 1, so that multiplying by it changes nothing.
float Storage::LevelMultiplier() const { return entryOr("levelMultiplier", 1).toFloat(); }
float Storage::LevelMultiplierPuzzle() const { return entryOr("levelMultiplierPuzzle", 1).toFloat(); }
double Storage::ShareBaseCoins() const { return entryOr("share_invite_base_coins", 0).toDouble(); }
double Storage::GuestLinkBaseCoins() const { return entryOr("guest_link_account_base_coins", 0).toDouble(); }
bool Storage::isDuplicate() const { return entryOr("is_duplicate", false).tryBool().value_or(false); }
// clang-format on

void Storage::setPigBankCoins(double coins)
{
    if (m_UserDataDictionary)
        UserData().set("pigBank", coins);
}

// The record is made at the first call and then shared, so callers hold the same object. Without
// player data, or with a null expiry, it is a default one.
std::shared_ptr<DoubleXpVO> Storage::DoubleXp()
{
    if (!doubleXp) {
        const Value end = m_UserDataDictionary ? CheckGetValue(UserData(), "double_xp_expired_time") : Value();
        doubleXp = end.isNull() ? std::make_shared<DoubleXpVO>() : std::make_shared<DoubleXpVO>(end.toLong());
    }
    return doubleXp;
}

bool Storage::IsOpenRate() const
{
    const Value isOpen = entryOr("is_open_rate", true);
    // A missing entry counts as true, but one that is null or of another kind throws.
    if (!isOpen.isBool())
        throw Error("\"is_open_rate\" is not a boolean");
    return isOpen.toBool();
}

std::optional<Array> Storage::UserSurvey() const
{
    // The empty Dict lets the lookup run before sign-in, where `UserData` would throw.
    return CheckGetValue(m_UserDataDictionary.value_or(Dict()), "questioner").tryArray();
}

std::optional<QString> Storage::ShareID() const
{
    if (!m_UserDataDictionary || !UserData().contains("share_id"))
        return std::nullopt;
    // A missing id gives nothing, but one that is present and null throws in `textOf`.
    return textOf(UserData()["share_id"]);
}

int Storage::GetCurrentBet(const Value& gameRoomID) const
{
    const QString room = gameRoomID.text();
    // Bets are kept by room: room 12 reads "last_bet_12". A room without an entry bets 1 quietly;
    // a null entry also gives 1, but is logged.
    const Value bet = entryOr("last_bet_" + room, 1);
    if (!bet.isNull())
        return bet.toInt();
    logFailure("m_UserDataDictionary[\"last_bet_\" " + room + "== null");
    return 1;
}

// Throws before sign-in, so both users of it check for player data and run it inside `shielded`.
Dict Storage::platformAssets() const
{
    return UserData()["mobile_data"]["asset_list"][Utility::GetPlatformName()].asDict();
}

void Storage::buildDownloads()
{
    for (const Value& asset : platformAssets()["assets"].tryArray().value_or(Array())) {
        m_AssetsToDownload->put({.Name = textOf(asset["referenceID"]),
                                 .OnLoadDownload = asset["onLoad"].toBool(),
                                 .URL = textOf(asset["url"])});
    }
    const Value language = UserData()["mobile_data"]["lang"];
    // Put last, so it replaces a listed asset of the same name, and it is marked for download on
    // load whatever the list said. If an entry above throws, this is not reached and the assets
    // already put stay.
    m_AssetsToDownload->put({.Name = textOf(language["name"]), .OnLoadDownload = true, .URL = textOf(language["url"])});
}

const List<AssetDescription>& Storage::DowloadAssets()
{
    // Before sign-in there is nothing to build from, and the list waits for the player data.
    if (m_UserDataDictionary && !std::exchange(m_AssetsToDownload->hasServerList, true))
        shielded([this] { buildDownloads(); });
    return m_AssetsToDownload->assets;
}

const AssetDescription* Storage::FindDownloadAsset(const QString& name)
{
    // Called for its effect: it builds the server's list if that is still due. The pointer
    // returned leads into that list, so a later `put` of the same name changes what it shows; an
    // unknown name gives null.
    DowloadAssets();
    return m_AssetsToDownload->find(name);
}

void Storage::AddAssetToDownload(const AssetDescription& content)
{
    // The server's list goes in first, so that building it later cannot overwrite this asset with
    // a server entry of the same name. Before sign-in that build is still to come, and such an
    // entry would then win.
    DowloadAssets();
    m_AssetsToDownload->put(content);
}

QString Storage::AssetBundleManifestURL() const
{
    // Nobody signed in, no bundles named.
    QString url;
    // `url` is assigned only once the whole expression has succeeded, so a missing or null
    // manifest that throws leaves it empty.
    if (m_UserDataDictionary)
        shielded([&] { url = QUrl::fromPercentEncoding(textOf(platformAssets()["manifest"]).toUtf8()); });
    return url;
}

const List<MobileDataVO::MultiBingoData>& Storage::MultiBingoDatas()
{
    if (!m_MultiBIngoDatas) {
        // Read before the list is created: without player data this throws while the list is still
        // unset, and the next call tries again.
        const Value mobileData = UserData()["mobile_data"];
        m_MultiBIngoDatas.emplace();
        for (const Value& entry : mobileData["multi_bingo_list"].asArray())
            m_MultiBIngoDatas->push_back(MobileDataVO::MultiBingoData::from(entry.asDict()));
    }
    return *m_MultiBIngoDatas;
}

std::optional<List<QString>> Storage::ShopIDs() const
{
    const Value listed = m_UserDataDictionary.value_or(Dict()).get("external_contents").get("shop_ids");
    // No list at all gives nothing, which callers can tell from a list that is empty. Entries that
    // are not texts, or are empty ones, are skipped: "a", "" and 5 give just "a".
    if (listed.isNull())
        return std::nullopt;
    List<QString> ids;
    for (const Value& id : listed.asArray()) {
        if (id.isText() && !id.text().isEmpty())
            ids.push_back(id.text());
    }
    return ids;
}

QDateTime Storage::ServerDateTime() const
{
    // Until a reply has set the server clock, the device's own UTC time stands in.
    return ServerTime < k_EarliestServerTime ? Time::utcNow() : instantOf(ServerTime);
}

QDateTime Storage::ServerLocalDateTime() const
{
    return Time::toLocal(instantOf(ServerTime));
}

QString Storage::DeviceID()
{
    return Platform::get<Device>().uniqueId();
}

QString Storage::AppVersionNumber()
{
    return Application::version();
}

QString Storage::UserLang()
{
    // Only the language counts, not the country: any Portuguese gives pt_BR, and a language not
    // listed gives en_US.
    switch (Platform::get<Device>().language()) {
    case QLocale::Spanish: return "es_ES";
    case QLocale::Portuguese: return "pt_BR";
    default: return "en_US";
    }
}

eSocialEnvType Storage::LoginPlatform()
{
    const eSocialEnvType current = SocialEngine::backend().envType();
    // Those who ask know three providers, and take any other for the default.
    const eSocialEnvType type = current == eSocialEnvType::AppleImpl ? eSocialEnvType::Default : current;
    Log::message("login platform: " + nameOf(type));
    return type;
}
