/*
 * Fills chat entries with names, text, pictures and badges. The order of calls matters:
 * `SetMessage` must come before `onStart`, which measures the text, and `RoundBingoIndex` must be
 * set before `OneBingo_Plaza::Init` chooses the badge. A bingo tip must already hang under the
 * item that has the picture queue.
 */
#include "rooms/classic/chat/ChatEntries.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "rooms/players/UserInfoVo.h"
#include "ui/pictures/SocialUserPictureQueue.h"
#include "ui/pictures/UIUserImage.h"

REGISTER_QML_TYPE(OneMessage)
REGISTER_QML_TYPE(OneBingo)
REGISTER_QML_TYPE(OneBingo_Plaza)

namespace {
constexpr int k_PodiumPlaces = 3;
}

void fetchChatPicture(SocialUserPictureQueue& queue, const UserInfoVo& player, const QQuickItem* entry)
{
    // An entry without a picture asks for none.
    if (auto* picture = Scene::findInChildren<UIUserImage>(entry))
        queue.Queue(player.m_PlatformId, player.m_Platform, picture->receiver(), player.m_Pic);
}

void OneMessage::SetMessage(const QString& name, const QString& text)
{
    m_UserName->setPlainText(name);
    m_Message->setPlainText(text);
}

void OneMessage::onStart()
{
    // With a minimum of 80, a text of 90 under a name of 30 gives 120, while a text of 20 stays at
    // 80.
    item()->setHeight(std::max<qreal>(m_MinHeight, m_Message->implicitHeight() + m_UserName->height()));
}

void OneBingo::Init(const UserInfoVo& player, const Dict&)
{
    m_UserName->setPlainText(player.m_Name);
    fetchChatPicture(*Scene::require<SocialUserPictureQueue>(item()->parentItem()), player, item());
}

void OneBingo_Plaza::Init(const UserInfoVo& player, const Dict& table)
{
    OneBingo::Init(player, table);
    // A missing flag, or one that is not a boolean, counts as false. A treasure hunt outranks the
    // place; otherwise indices 0 to 2 get the special badge and 3 onwards the default.
    if (table.get("isTreasureHunt").tryBool().value_or(false))
        SwitchBingoStatus(EBingoType::Treasure);
    else
        SwitchBingoStatus(RoundBingoIndex < k_PodiumPlaces ? EBingoType::OneToThree : EBingoType::Default);
}

void OneBingo_Plaza::SwitchBingoStatus(EBingoType type)
{
    // Setting all three each time leaves exactly one badge showing, whatever was showing before.
    Scene::setActive(BingoDefault, type == EBingoType::Default);
    Scene::setActive(Bingo123, type == EBingoType::OneToThree);
    Scene::setActive(BingoTreasure, type == EBingoType::Treasure);
}

#include "moc_ChatEntries.cpp"
