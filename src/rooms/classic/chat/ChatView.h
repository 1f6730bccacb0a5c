#pragma once

#include "engine/Engine.h"

class InputField;
class ReceiveChatMessage;
class SocialUserPictureQueue;

namespace ChatEnum {
enum class ETipsType { Welcome, RoundStart, Bingo, RoundOver };
}

/// The classic room's chat: the players' lines and the room's own tips in one list, and the field to write in.
/// Its object and the list's container each have a `SocialUserPictureQueue`.
class ChatView : public Behaviour {
    Q_OBJECT

public:
    static constexpr int MAX_COUNT = 20;

    WIRED(InputField*, m_Input);
    WIRED(QQuickItem*, m_MessageParent);
    WIRED(Template, m_MessageTemplate);
    WIRED_OPTIONAL(Template, m_MeMessageTemplate);

    /// Gives the new entry. The oldest makes room for it.
    QQuickItem* AddChild(const Template& entry);
    /// `Bingo` tips are numbered, and a `RoundStart` begins the numbers anew.
    QQuickItem* AddChild(const Template& entry, ChatEnum::ETipsType type);
    int NowRoundBingoNum() const { return nowRoundBingoNum; }

    void OnEndEdit(const QString& text);
    Q_INVOKABLE void OnSend();

private:
    void onCreate() override;
    void OnReceive(const ReceiveChatMessage& line);

    Ref<SocialUserPictureQueue> m_Queue;
    /// Oldest first. The container's children will not do, since the destroyed ones stay until the end of the frame.
    List<Ref<QQuickItem>> m_Entries;
    int nowRoundBingoNum = 0;
};
