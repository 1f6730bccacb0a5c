/*
 * Received chat events become entries in one capped list, each then handed to the picture queue,
 * while typed text leaves as a `SendChatMessage` event and is not added to the list here. Tips
 * pass through the same list, so tips and players' lines push each other out.
 */
#include "rooms/classic/chat/ChatView.h"

#include "core/events/RoomEvents.h"
#include "engine/widgets/InputField.h"
#include "rooms/classic/chat/ChatEntries.h"
#include "ui/pictures/SocialUserPictureQueue.h"

REGISTER_QML_TYPE(ChatView)

void ChatView::onCreate()
{
    m_Queue = require<SocialUserPictureQueue>();
    // Leaving the field any other way cancels the edit.
    m_Input->onSubmit.add(this, &ChatView::OnEndEdit);
    Events::instance().AddListener(this, &ChatView::OnReceive);
}

void ChatView::OnEndEdit(const QString& text)
{
    if (!text.isEmpty())
        OnSend();
}

void ChatView::OnSend()
{
    if (m_Input->text().isEmpty())
        return;
    // The text has to be read before the field is emptied below, or an empty message would go out.
    Events::instance().Raise(SendChatMessage{{"message", m_Input->text()}});
    m_Input->setText({});
}

void ChatView::OnReceive(const ReceiveChatMessage& line)
{
    const UserInfoVo& sender = line.m_UserInfo;
    QQuickItem* entry = AddChild(sender.m_ItIsMe && m_MeMessageTemplate ? m_MeMessageTemplate : m_MessageTemplate);
    Scene::require<OneMessage>(entry)->SetMessage(sender.m_Name, line.m_Message);
    fetchChatPicture(*m_Queue, sender, entry);
}

QQuickItem* ChatView::AddChild(const Template& entry)
{
    m_Entries.push_back(entry.instantiate(m_MessageParent));
    // Runs with the new entry already in: the 21st pushes out the one at index 0 and is itself
    // kept.
    while (m_Entries.count() > MAX_COUNT)
        Scene::destroy(m_Entries.takeAt(0).get());
    return m_Entries.back();
}

QQuickItem* ChatView::AddChild(const Template& entry, ChatEnum::ETipsType type)
{
    QQuickItem* tip = AddChild(entry);
    if (type == ChatEnum::ETipsType::Bingo) {
        // The first bingo after a round start gets 0, the next 1. The count rises even when the
        // tip has no `OneBingo` to show it.
        if (auto* bingo = Scene::find<OneBingo>(tip))
            bingo->RoundBingoIndex = nowRoundBingoNum;
        ++nowRoundBingoNum;
    } else if (type == ChatEnum::ETipsType::RoundStart) {
        nowRoundBingoNum = 0;
    }
    return tip;
}

#include "moc_ChatView.cpp"
