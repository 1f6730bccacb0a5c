#pragma once

#include "backend/contents/ExternalContentVO.h"

/// A picture that the server wants shown: when it may appear, and what a tap on it opens.
class PopupVO : public ExternalContentVO {
public:
    enum class eTriggerType {
        enter_lobby,
        enter_game_id,
        back_to_lobby,
        out_of_coins_game_id,
        eb_out_of_coins_game_id,
        exit_bank,
        after_wheel,
        purchase,
        spins_left,
        out_of_chips_game_id,
        featured,
        deal_button,
        purchased,
        max_piggy_reached,
        enter_club
    };
    enum class eOnClickBehaviour {
        none,
        open_piggy,
        open_tournament,
        open_loyalty,
        open_questionnaire,
        open_popup,
        open_gift,
        open_po,
        open_machine,
        open_wheel,
        open_mission,
        open_mission_bingo,
        open_mission_slot,
        open_collection,
        open_bank,
        open_rolling_po,
        open_three_po,
        open_club,
        open_club_event
    };
    enum class eOpenMode { lobbyPromotion, showPopup };

    struct Trigger {
        /// The trigger that one pair of an entry's "triggers" makes, if it makes one.
        static std::optional<Trigger> from(const QString& key, const ::Value& value);
        /// Those of an entry.
        static List<Trigger> allOf(const Dict& entry);
        bool fires(eTriggerType type, int gameId) const;

        eTriggerType Type = eTriggerType::enter_lobby;
        /// For the triggers bound to a game, its id, or -1 for any.
        int Value = 0;
    };

    static QString nameOf(eTriggerType type);
    /// What an entry's "triggers" say that a tap opens.
    static eOnClickBehaviour clickBehaviourOf(const Dict& entry);

    bool Init(const Dict& entry) override;
    std::shared_ptr<ProductVO> GetOpenProduct() const override;
    bool IsValid(eTriggerType type, int gameId) const;
    std::optional<Trigger> GetTrigger(eTriggerType type) const;

    QString FeatureId;
    List<Trigger> Triggers;
    eOnClickBehaviour ClickBehaviour = eOnClickBehaviour::none;
};
