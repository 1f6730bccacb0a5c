/*
 * Drives three independent pieces of the room's screens: turning through the rule pages, showing
 * and marking a number on a board, and filling a waiting player's seat. They share no state.
 */
#include "rooms/blackout/BlackoutWidgets.h"

#include "bingo/balls/BallColorRange.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/pictures/SocialUserPictureQueue.h"
#include "ui/pictures/UIUserImage.h"

REGISTER_QML_TYPE(TutorialNextButton)
REGISTER_QML_TYPE(BallMarkUI)
REGISTER_QML_TYPE(WaitUser)

void TutorialNextButton::onCreate()
{
    require<Button>()->onClick.add(this, &TutorialNextButton::ShowNextOne);
}

void TutorialNextButton::ShowNextOne()
{
    const List<QQuickItem*> pages = Scene::children(item());
    for (int page = 0; page < pages.count(); ++page)
        Scene::setActive(pages[page], page == m_Index);
    // m_Index starts at 1, so with three pages two taps show pages 1 and 2. On the third tap index
    // 3 matches no page, the loop has already hidden them, and the turning ends.
    if (!pages.hasIndex(m_Index++)) {
        setActive(false);
        emit finished();
    }
}

void BallMarkUI::Init(int number)
{
    Number = number;
    m_NumberText->setText(QString::number(number));
    // The first matching range wins; a number outside the ranges is written in black.
    const BallColorRange* look = m_TextColors.firstWhere([number](const auto& each) { return each->holds(number); });
    m_NumberText->setColor(look ? look->textColor : QColor(Qt::black));
}

void BallMarkUI::Mark()
{
    Scene::setActive(m_Mark, true);
}

void BallMarkUI::Clean()
{
    Scene::setActive(m_Mark, false);
}

void WaitUser::SetWaitUserInfo(const Dict& user, SocialUserPictureQueue& pictures)
{
    // The same user keeps the picture, which would not be fetched again.
    if (std::exchange(m_UserID, user["userID"].text()) == user["userID"].text())
        return;
    // Reset before the request, so the previous player's portrait does not stand beside the new
    // name.
    m_UserImage->ResetUserImage();
    m_UserName->setPlainText(user["name"].text());
    pictures.Queue(user["platformId"].text(), user["platform"].text(), m_UserImage->receiver(), user["pic"].text());
}

#include "moc_BlackoutWidgets.cpp"
