#pragma once

#include "clubs/model/ClubChatMessageVO.h"
#include "engine/scene/Template.h"

/// An emotion of the club chat. It travels as a member's message whose text is this record in JSON.
struct ClubChatEmotionVO {
    explicit ClubChatEmotionVO(QString id = {}, QString name = {}) : id(std::move(id)), name(std::move(name)) {}

    static bool isEmotion(const QString& message) { return message.contains(ClubChatConstant::KeyEmotion); }
    /// Whatever the text lacks keeps its default: it comes from another player.
    static ClubChatEmotionVO fromMessage(const QString& message);
    QString toMessage() const;

    QString id;
    QString name;
    Template obj;
    QString key = ClubChatConstant::KeyEmotion;
    bool needBuy = false;
    int priority = 0;
    QString group = "vantry";
    /// Empty for the catalogue's own bundle.
    QString assetBundleName;
};

/// The catalogue of emotions.
struct ClubChatEmotionData {
    std::shared_ptr<ClubChatEmotionVO> GetEmotionVo(const QString& id) const;

    QString assetBundleName;
    List<std::shared_ptr<ClubChatEmotionVO>> emotionData;
};
