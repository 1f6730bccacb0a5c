/*
 * Reads popups from server entries and decides when one may appear. Init turns the pairs under
 * "triggers" into Trigger records and takes the click behaviour from the same dictionary. IsValid
 * then asks each trigger in turn whether it fires for an event and a game, until one does. Names
 * become enumeration values by their position in the two lists below, so a list and its
 * enumeration must change together.
 */
#include "backend/contents/PopupVO.h"

#include "core/diagnostics/QA.h"

namespace {

using TriggerType = PopupVO::eTriggerType;

// In the order of the enumerations.
const QStringList k_TriggerNames{
    "enter_lobby", "enter_game_id", "back_to_lobby", "out_of_coins_game_id", "eb_out_of_coins_game_id",
    "exit_bank",   "after_wheel",   "purchase",      "spins_left",           "out_of_chips_game_id",
    "featured",    "deal_button",   "purchased",     "max_piggy_reached",    "enter_club"};
const QStringList k_ClickNames{"none",
                               "open_piggy",
                               "open_tournament",
                               "open_loyalty",
                               "open_questionnaire",
                               "open_popup",
                               "open_gift",
                               "open_po",
                               "open_machine",
                               "open_wheel",
                               "open_mission",
                               "open_mission_bingo",
                               "open_mission_slot",
                               "open_collection",
                               "open_bank",
                               "open_rolling_po",
                               "open_three_po",
                               "open_club",
                               "open_club_event"};

// For these types fires() compares Value with the game's id; for the others, spins_left among
// them, it leaves Value out of account.
bool isBoundToGame(TriggerType type)
{
    return type == TriggerType::enter_game_id || type == TriggerType::out_of_coins_game_id ||
           type == TriggerType::eb_out_of_coins_game_id || type == TriggerType::out_of_chips_game_id;
}

Dict triggersOf(const Dict& entry)
{
    return entry.get("triggers").tryDict().value_or(Dict());
}

} // namespace

std::optional<PopupVO::Trigger> PopupVO::Trigger::from(const QString& key, const ::Value& value)
{
    const auto type = k_TriggerNames.indexOf(key);
    // Drops keys that are no trigger, such as "click_behaviour", which sits in the same
    // dictionary, and triggers that the server switched off with "false".
    if (type < 0 || value.text() == "false")
        return std::nullopt;
    // A value that does not read as an integer is kept as 0.
    return Trigger{static_cast<eTriggerType>(type), value.tryInt().value_or(0)};
}

List<PopupVO::Trigger> PopupVO::Trigger::allOf(const Dict& entry)
{
    List<Trigger> triggers;
    for (const auto& [key, value] : triggersOf(entry)) {
        if (const auto trigger = from(key, value))
            triggers.push_back(*trigger);
    }
    return triggers;
}

bool PopupVO::Trigger::fires(eTriggerType type, int gameId) const
{
    // An enter_game_id trigger with the value 12 fires for game 12 alone, and with -1 for any
    // game. An enter_lobby trigger fires whatever gameId is.
    return Type == type && (!isBoundToGame(type) || Value == -1 || Value == gameId);
}

QString PopupVO::nameOf(eTriggerType type)
{
    // QStringList::value gives an empty string for a position outside the list.
    return k_TriggerNames.value(static_cast<int>(type));
}

PopupVO::eOnClickBehaviour PopupVO::clickBehaviourOf(const Dict& entry)
{
    // A missing or unknown name ends as none, so the tap opens nothing.
    const auto click = k_ClickNames.indexOf(triggersOf(entry).get("click_behaviour").text());
    return click < 0 ? eOnClickBehaviour::none : static_cast<eOnClickBehaviour>(click);
}

bool PopupVO::Init(const Dict& entry)
{
    // Without a picture the entry is refused, except for the type ad. Type must therefore be set
    // before Init.
    if (!ExternalContentVO::Init(entry) || (Type != TypeEnum::ad && FileName().isEmpty()))
        return false;
    ID = entry.get("id").text();
    FeatureId = entry.get("feature_id").text();
    Triggers = Trigger::allOf(entry);

    for (const auto& [key, value] : triggersOf(entry)) {
        QA::Log(QString("ShowPromotionVOs  " + Name + "  " + key + "  " + value.text()));
        QA::Log(Trigger::from(key, value) ? QString("ShowPromotionVOs  2" + key) : QString("ShowPromotionVOs  1"));
    }
    ClickBehaviour = clickBehaviourOf(entry);
    return true;
}

std::shared_ptr<ProductVO> PopupVO::GetOpenProduct() const
{
    return ProductList.empty() ? nullptr : ProductList.front();
}

bool PopupVO::IsValid(eTriggerType type, int gameId) const
{
    // The lines to QA only log; the answer comes from fires() alone, and the search stops at the
    // first trigger that does.
    return std::ranges::any_of(Triggers, [&](const Trigger& trigger) {
        QA::Log(QString("this.Name  " + Name + nameOf(type)));
        if (trigger.Type != type)
            QA::Log("ShowPromotionVOs  trigger.Type != i_Type  ");
        else if (!isBoundToGame(type))
            QA::Log("ShowPromotionVOs  IsValid return true");
        return trigger.fires(type, gameId);
    });
}

std::optional<PopupVO::Trigger> PopupVO::GetTrigger(eTriggerType type) const
{
    // Goes by the type alone, so a trigger for another game is found too; IsValid is the one that
    // looks at the game.
    const auto found = std::ranges::find(Triggers, type, &Trigger::Type);
    return found == Triggers.end() ? std::nullopt : std::optional(*found);
}
