/*
 * Makes the records for what the server offers and does the reading that their classes share. A
 * name goes through typeNamed to a type, and FactoryCreate makes the class for it and sets Type;
 * Init then fills the record from its entry. The display times are parsed there once, so that
 * GetOpenForTime only has to compare them with the server's clock. FileURL picks the picture by
 * language, and FileName and GetAssetDescription build on its answer.
 */
#include "backend/contents/ExternalContentVO.h"

#include "backend/contents/BankVO.h"
#include "backend/contents/BonusVO.h"
#include "backend/contents/CustomVO.h"
#include "backend/contents/OptionalNumber.h"
#include "backend/contents/PopupVO.h"
#include "backend/records/SettingsVO.h"
#include "core/assets/AssetDescription.h"
#include "core/localization/Languages.h"
#include "core/storage/Storage.h"
#include "core/util/DateText.h"
#include "economy/offers/PigBankVO.h"
#include "economy/offers/PromotionVO.h"
#include "economy/offers/RewardAdVO.h"
#include "economy/offers/SuperOfferVo.h"
#include "economy/offers/WheelVO.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace {

// Both Portuguese codes share the "PT" pictures, and a language that is not listed gets "EN".
QString artLanguage()
{
    switch (SettingsVO().LanguageCode()) {
    case eLanguageCode::pt_BR:
    case eLanguageCode::pt_PT: return "PT";
    case eLanguageCode::es_ES: return "ES";
    case eLanguageCode::en_PH: return "PH";
    default: return "EN";
    }
}

} // namespace

std::optional<ExternalContentVO::TypeEnum> ExternalContentVO::typeNamed(const QString& name)
{
    // The position in this list is cast to TypeEnum, so both must keep the same order: "bank" is
    // at 2, as is TypeEnum::bank. A new type goes in the same place in both.
    static const QStringList names{"none",     "po",    "bank",         "bank_graphics",   "popup",
                                   "bonus",    "wheel", "reward_wheel", "wheel_purchased", "variables",
                                   "pig_bank", "ad",    "chipbank",     "rolling_po",      "three_po"};
    const auto number = names.indexOf(name);
    return number < 0 ? std::nullopt : std::optional(static_cast<TypeEnum>(number));
}

std::shared_ptr<ExternalContentVO> ExternalContentVO::FactoryCreate(TypeEnum type)
{
    std::shared_ptr<ExternalContentVO> content;
    switch (type) {
    case TypeEnum::po: content = std::make_shared<PromotionVO>(); break;
    case TypeEnum::bank: content = std::make_shared<BankVO>(); break;
    case TypeEnum::bank_graphics: content = std::make_shared<BankGraphicsVO>(); break;
    case TypeEnum::popup: content = std::make_shared<PopupVO>(); break;
    case TypeEnum::bonus: content = std::make_shared<BonusVO>(); break;
    case TypeEnum::wheel:
    case TypeEnum::wheel_purchased: content = std::make_shared<WheelVO>(); break;
    case TypeEnum::variables: content = std::make_shared<CustomVO>(); break;
    case TypeEnum::pig_bank: content = std::make_shared<PigBankVO>(); break;
    case TypeEnum::ad: content = std::make_shared<RewardAdVO>(); break;
    case TypeEnum::chipbank: content = std::make_shared<ChipBankVO>(); break;
    case TypeEnum::rolling_po:
    case TypeEnum::three_po: content = std::make_shared<SuperOfferVo>(); break;
    // Reached by none and reward_wheel, which have names but no class.
    default: return nullptr;
    }
    // Set before the caller runs Init, since BankVO and PopupVO read Type there.
    content->Type = type;
    return content;
}

ServerTime::ServerTime(const QString& text) : m_Text(text)
{
    if (text.isEmpty())
        return;
    m_Moment = DateText::parseUtc(text);
    if (!m_Moment)
        throw Error("Not a date and time: " + text);
}

QDateTime ServerTime::moment() const
{
    if (!m_Moment)
        throw Error("No date and time was given");
    return *m_Moment;
}

bool ExternalContentVO::Init(const Dict& entry)
{
    Name = CheckGetValue(entry, "name").text();
    // Read here once: the screens ask whether a content is open every second.
    try {
        // Each assignment goes through ServerTime's constructor, which throws on a text that is
        // neither empty nor a date. One bad time therefore turns down the whole content.
        DisplayStartTime = entry.get("display_start_time").text();
        DisplayEndTime = entry.get("display_end_time").text();
        StartInTime = entry.get("start_in").text();
        EndInTime = entry.get("end_in").text();
    } catch (const Error& failure) {
        Log::warning("Left out the content " + Name + ": " + failure.what());
        return false;
    }
    TimerSeconds = entry.get("timer_seconds").text();
    // Without a timer text both numbers stay 0, even if the entry has them.
    if (!TimerSeconds.isEmpty()) {
        ExpiredTime = orZero(entry, "expired_time").toDouble();
        CDEndTime = orZero(entry, "cooldown_end_time").toDouble();
    }
    OpenMachineID = entry.get("click_show_game_id").tryInt().value_or(-1);
    for (const Value& art : entry.get("art").tryArray().value_or(Array())) {
        const QString address = art.get("file").get("file_id_android").text();
        // Percent-encoding is undone here, so "a%20b.png" is kept as "a b.png".
        Arts.push_back({art.get("lang").text(), QUrl::fromPercentEncoding(address.toUtf8())});
    }
    return true;
}

bool ExternalContentVO::GetOpenForTime() const
{
    const QDateTime now = Storage::GetInstance().ServerDateTime();
    // Both limits belong to the open time, and an empty one sets no limit; with both empty the
    // content is open at any moment.
    return (DisplayStartTime.isEmpty() || now >= DisplayStartTime.moment()) &&
           (DisplayEndTime.isEmpty() || now <= DisplayEndTime.moment());
}

QString ExternalContentVO::FileURL() const
{
    if (Arts.empty())
        return {};
    // Tried in this order. A Spanish player whose content has only "PT" and "EN" pictures gets the
    // "PT" one; if none of the four is there, the first picture serves.
    for (const QString& language : QStringList{"all", artLanguage(), "PT", "EN"}) {
        if (const auto art = std::ranges::find(Arts, language, &Art::Language); art != Arts.end())
            return art->Url;
    }
    return Arts.front().Url;
}

QString ExternalContentVO::FileName() const
{
    // The part after the last slash: "shop/big.png" gives "big.png". It is empty when there is no
    // picture, which PopupVO::Init checks.
    return FileURL().section('/', -1);
}

AssetDescription ExternalContentVO::GetAssetDescription() const
{
    return {.Name = FileName(), .OnLoadDownload = true, .URL = FileURL()};
}
