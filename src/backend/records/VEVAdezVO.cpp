/*
 * Reads the VIP club's table into messages and a list of picture addresses, one per language.
 * Init() must run first; the getters then pick a text by language number through LanguageTexts,
 * and GetAssetDescription() combines the picture's name and address for the current language.
 */
#include "backend/records/VEVAdezVO.h"

#include "backend/records/LanguageTexts.h"
#include "backend/records/SettingsVO.h"
#include "core/assets/AssetDescription.h"
#include "core/localization/Languages.h"
#include "core/util/DictionaryExtensions.h"
#include "economy/rewards/RewardItem.h"

VEVAdezVO::Message::Message(const Dict& entry)
    : ID(entry["id"].toInt()), VIPMessageList(LanguageTexts::read(entry, "message_")),
      SubjectList(LanguageTexts::read(entry, "subject_"))
{
    // The key that is present decides the kind. With is_confirm it is a plain message, even if
    // is_collected is there too; with is_collected alone it is a gift with rewards. With neither
    // it stays unconfirmed and has no type.
    if (entry.contains("is_confirm")) {
        IsConfirmed = entry["is_confirm"].text() == "1";
        MessageType.push_back(eMessageType::Message);
    } else if (entry.contains("is_collected")) {
        IsConfirmed = entry["is_collected"].text() == "1";
        RewardItems = RewardItem::ParseItems(entry.get("reward_items").tryArray().value_or(Array()));
    }
}

QString VEVAdezVO::Message::GetVIPMessage(int language) const
{
    return LanguageTexts::pick(VIPMessageList, language);
}

QString VEVAdezVO::Message::GetSubject(int language) const
{
    return LanguageTexts::pick(SubjectList, language);
}

bool VEVAdezVO::Init(const Value& vipClub)
{
    const std::optional<Dict> club = vipClub.tryDict();
    if (!club)
        return false;

    // Messages are replaced before the picture is looked at, so they are filled even when the
    // result is false. Input that is not a table leaves the earlier contents alone.
    Messages.clear();
    for (const Value& entry : CheckGetValue(*club, "message").tryArray().value_or(Array())) {
        if (entry.isDict())
            Messages.push_back(std::make_shared<Message>(entry.asDict()));
    }

    const Value files = CheckGetValue(*club, "contact_file");
    bool hasPicture = false;
    ContactFileURLList.clear();
    for (int language = 0; language < k_LanguageCount; ++language) {
        const Value address = files.get(nameOf(static_cast<eSLanguageCode>(language)).toUpper());
        // A language without an address still gets its entry, so that the index stays equal to the
        // language number.
        ContactFileURLList.push_back(address.text());
        hasPicture |= !address.isNull();
    }
    return hasPicture;
}

QString VEVAdezVO::GetContactFileUrl(int language) const
{
    return LanguageTexts::pick(ContactFileURLList, language);
}

QString VEVAdezVO::GetContactFileName(int language) const
{
    // Takes what follows the last slash: "club/en/anna.png" gives "anna.png".
    return GetContactFileUrl(language).section('/', -1);
}

AssetDescription VEVAdezVO::GetAssetDescription() const
{
    const int language = static_cast<int>(SettingsVO().LanguageCode());
    return {.Name = GetContactFileName(language), .OnLoadDownload = true, .URL = GetContactFileUrl(language)};
}

void VEVAdezVO::ConfirmMessageStatus(int id)
{
    // The |= keeps messages confirmed earlier as they are; an unknown id changes nothing.
    for (const auto& message : Messages)
        message->IsConfirmed |= message->ID == id;
}
