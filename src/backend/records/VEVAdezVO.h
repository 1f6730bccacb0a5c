#pragma once

#include "engine/base/Value.h"

class RewardItem;
struct AssetDescription;

/// The VIP club: its messages, and the picture of the player's contact. A text that a language lacks comes in English.
class VEVAdezVO {
public:
    struct Message {
        enum class eMessageType { Default = -1, Message, Coins, Chips, LoyaltyPoint, PuzzlePiece };

        explicit Message(const Dict& entry);
        QString GetVIPMessage(int language) const;
        QString GetSubject(int language) const;

        int ID = 0;
        List<QString> VIPMessageList;
        List<QString> SubjectList;
        /// Holds `Message` for a plain message; empty for a gift.
        List<eMessageType> MessageType;
        bool IsConfirmed = false;
        List<std::shared_ptr<RewardItem>> RewardItems;
    };

    /// False when there is no contact picture.
    bool Init(const Value& vipClub);
    QString GetContactFileUrl(int language) const;
    QString GetContactFileName(int language) const;
    AssetDescription GetAssetDescription() const;
    void ConfirmMessageStatus(int id);

    List<std::shared_ptr<Message>> Messages;
    List<QString> ContactFileURLList;
};
