/*
 * Fills and animates the pieces of the tournament board: ranked rows, winner slots, prize zones
 * and the bar that shows how high the bet stands. A caller hands in an entry and the labels are
 * written from it; rows and winner slots also keep a copy, because a flip or a later enabling
 * reads it again. Both of these look up the picture queue when they are created and go through
 * RequestPicture, with UID recording whose picture the frame was last given. The bet bar stands
 * apart: one fraction drives both its lights and its slider.
 */
#include "progression/tournaments/TournamentItems.h"

#include "backend/SocialImpl.h"
#include "backend/records/SocialUserVO.h"
#include "core/root/SocialEngine.h"
#include "core/util/Utils.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/pictures/SocialUserPictureQueue.h"
#include "ui/pictures/UIUserImage.h"

#include <QEasingCurve>

namespace Tournament {

REGISTER_QML_TYPE(TournamentPlayer)
REGISTER_QML_TYPE(TournamentWinner)
REGISTER_QML_TYPE(TournamentPrizesItem)
REGISTER_QML_TYPE(UIBetProgressBar)

namespace {

// A whole flip takes two of these, 0.3 seconds.
constexpr float k_FlipHalfSeconds = 0.15f;
constexpr int k_Forever = 2'147'483'647;

QString grouped(qint64 number)
{
    // The detour through a double is exact for whole numbers up to 2^53, about nine quadrillion.
    return Utils::FormatBalance(double(number));
}

SocialUserPictureQueue* queueAbove(const Behaviour& item)
{
    // The search begins at the parent, so a queue on the item itself is not considered, and an
    // item without a parent gets null.
    QQuickItem* parent = item.item()->parentItem();
    return parent ? Scene::findInParents<SocialUserPictureQueue>(parent) : nullptr;
}

} // namespace

void RequestPicture(const TournamentData::Player* player, SocialUserPictureQueue* queue, UIUserImage* image,
                    QString& shownUID)
{
    if (!player || player->UID.isEmpty() || player->Networks.empty() || !image)
        return;
    if (player->UID != shownUID) {
        // The UID is noted before the picture arrives. A later call for the same player therefore
        // doesn't reset the frame, but asks again as long as the frame is empty.
        shownUID = player->UID;
        image->ResetUserImage();
    } else if (image->HasPicture()) {
        return;
    }
    if (queue)
        queue->Queue(player->Networks.front().ID, UIUserImage::nameOf(player->Platform), image->receiver());
}

void TournamentPlayer::onCreate()
{
    m_Queue = queueAbove(*this);
}

void TournamentPlayer::reshow()
{
    // Both callers run this before they store the new entry, so it wakes only a row that had an
    // entry before.
    if (m_PlayerInfo && !isActiveSelf())
        setActive(true);
}

bool TournamentPlayer::Shows(const TournamentData::Player& player) const
{
    return m_PlayerInfo && m_PlayerInfo->UID == player.UID && m_PlayerInfo->Rank == player.Rank &&
           m_PlayerInfo->CoinsEarn == player.CoinsEarn && m_PlayerInfo->LoyaltyLevel == player.LoyaltyLevel;
}

void TournamentPlayer::FirstSetInfo(const TournamentData::Player& player)
{
    reshow();
    // A turn cut short would leave the row flattened.
    m_Flip.kill();
    Transform(item()).setScale({1, 1});
    m_PlayerInfo = player;
    OnSetInfo();
}

void TournamentPlayer::SetInfo(const TournamentData::Player& player)
{
    reshow();
    // The server sends the whole list every few seconds: a row that would show what it shows stays still, and a turn
    // already under way shows the entry when it gets halfway.
    const bool same = Shows(player);
    // Stored even when the row looks the same, since Shows doesn't compare every field: the prize
    // or the networks may have changed.
    m_PlayerInfo = player;
    if (same) {
        if (!m_Flip.isActive()) {
            // Filling an unchanged row again gives a picture that has not come yet another
            // request.
            OnSetInfo();
            TextAnimation();
        }
        return;
    }
    m_Flip.kill();
    item()->setTransformOrigin(QQuickItem::Center);
    m_Flip = Tween::sequence(this)
                 .append(Tween::scaleXY(item(), {1, 0}, k_FlipHalfSeconds))
                 .appendCallback([this] {
                     // The row has no height at this moment, so the change isn't seen. The
                     // callback captures the row and not the entry, and so reads whatever
                     // m_PlayerInfo holds by now.
                     OnSetInfo();
                     TextAnimation();
                 })
                 .append(Tween::scaleXY(item(), {1, 1}, k_FlipHalfSeconds));
}

void TournamentPlayer::OnSetInfo()
{
    if (!m_PlayerInfo) {
        setActive(false);
        return;
    }
    const TournamentData::Player& player = *m_PlayerInfo;
    RequestPicture(&player, m_Queue, m_UserImage, UID);
    // The icon list is indexed by rank - 1, so the rank must be from 1 to 3 and have an icon: with
    // two icons, rank 3 shows only its number, as does a rank of 0.
    const bool podium = player.Rank >= 1 && player.Rank <= 3 && int(m_Top3Icons.size()) >= player.Rank;
    m_RankIcon->setVisible(podium);
    if (podium)
        m_RankIcon->setSprite(m_Top3Icons[player.Rank - 1]);
    m_rankNum->parentItem()->setVisible(true);
    m_rankNum->setText("#" + QString::number(player.Rank));
    m_Score->setText(grouped(player.CoinsEarn));
    if (m_LoyaltyIcon) {
        // Levels up to 3 show no loyalty icon; 4 is the first that does.
        m_LoyaltyIcon->setVisible(player.LoyaltyLevel > 3);
        if (player.LoyaltyLevel > 3)
            m_LoyaltyIcon->setSprite(LoyaltyVO::GetLoyaltyIcon(player.LoyaltyLevel));
    }
}

void TournamentPlayer::TextAnimation()
{
    if (!m_PlayerInfo)
        return;
    const int rank = m_PlayerInfo->Rank;
    // A smaller number is a better rank: going from 5 to 3 grows the label, 3 to 5 doesn't.
    // m_LastRank starts at 0, so the first rank shown never grows.
    if (rank < m_LastRank) {
        const qreal size = m_rankNum->property("size").toReal();
        Label* label = m_rankNum;
        // Font sizes are cut to whole numbers: a size of 15 peaks at 19.5 and is drawn at 19.
        const auto setSize = [label](double value) { label->setFontSize(qreal(int(value))); };
        m_Grow.complete();
        m_Grow = Tween::sequence(this)
                     .append(Tween::value(this, size, size * 1.3, 0.2f, setSize))
                     .append(Tween::value(this, size * 1.3, size, 0.3f, setSize))
                     .ease(QEasingCurve::OutCubic);
    }
    m_LastRank = rank;
}

void TournamentWinner::onCreate()
{
    m_Queue = queueAbove(*this);
}

void TournamentWinner::onEnable()
{
    if (m_player)
        RequestPicture(&*m_player, m_Queue, m_UserImage, UID);
}

void TournamentWinner::Refresh(const TournamentData::Player& player)
{
    m_Prize->setText(grouped(player.Prize));
    m_CoinsEarn->setText(grouped(player.CoinsEarn) + " PTS");
    // Stored before the slot is activated, because onEnable takes the player from here to request
    // the picture.
    m_player = player;
    if (!isActiveSelf())
        setActive(true);
    // Another player in a shown slot needs that player's picture now, not when the slot is next enabled.
    else if (player.UID != UID)
        RequestPicture(&*m_player, m_Queue, m_UserImage, UID);
}

void TournamentPrizesItem::Refresh(const TournamentData::PrizeRank& zone)
{
    if (!isActiveSelf())
        setActive(true);
    // A zone from 1 to 1 reads "#1", one from 4 to 10 reads "#4-10".
    m_TextPlace->setText(zone.FromRank == zone.ToRank ? QString("#%1").arg(zone.FromRank)
                                                      : QString("#%1-%2").arg(zone.FromRank).arg(zone.ToRank));
    m_TextPrize->setText(grouped(zone.Prize));
}

float UIBetProgressBar::Fraction(const List<double>& steps, int bet)
{
    if (steps.empty())
        return 0;
    // Stays -1 for a bet that is not a step, which makes the result 0. With steps 10, 20, 50 and
    // 100, a bet of 50 has index 2 and gives 3/4 = 0.75.
    int index = -1;
    for (int i = 0; i < int(steps.size()); ++i)
        if (steps[i] == double(bet)) {
            index = i;
            break;
        }
    return float(index + 1) / float(steps.size());
}

void UIBetProgressBar::UpdateBetProgressBar(int bet)
{
    const float fraction = Fraction(SocialEngine::backend().user().BetStepValuesList(), bet);
    // The highest step divides the count by itself, which is exactly 1, so the comparison needs no
    // tolerance.
    setLights(fraction >= 1);
    moveTo(fraction);
}

void UIBetProgressBar::setLights(bool complete)
{
    m_ProgressBarLight->setVisible(complete);
    const auto showBalls = [this](bool shown) {
        for (QQuickItem* ball : m_LeftLightBalls)
            ball->setVisible(shown);
        for (QQuickItem* ball : m_RightLightBalls)
            ball->setVisible(shown);
    };
    if (!complete) {
        // Until the bar has been full once, there are no animations to pause.
        if (isInit) {
            m_LeftBallsAnimation.pause();
            m_RightBallsAnimation.pause();
        }
        showBalls(false);
        return;
    }
    if (isInit) {
        m_LeftBallsAnimation.resume();
        m_RightBallsAnimation.resume();
        showBalls(true);
        return;
    }
    // The animations are built once, the first time the bar is full; afterwards they are only
    // paused and resumed.
    isInit = true;
    m_LeftBallsAnimation = Tween::sequence(this);
    m_RightBallsAnimation = Tween::sequence(this);
    const auto run = [](QQuickItem* ball, const List<Vec2>& path, int i) {
        // Each ball starts 0.02 seconds after the one before, which strings them out along the
        // path: ball 5 waits 0.1 seconds.
        return Tween::path(ball, path, 2).ease(QEasingCurve::Linear).delay(float(i) * 0.02f).loops(k_Forever);
    };
    for (int i = 0; i < int(m_LeftLightBalls.size()); ++i) {
        m_LeftLightBalls[i]->setVisible(true);
        m_LeftBallsAnimation = m_LeftBallsAnimation.join(run(m_LeftLightBalls[i], PathLeft, i));
        if (i < int(m_RightLightBalls.size())) {
            m_RightLightBalls[i]->setVisible(true);
            m_RightBallsAnimation = m_RightBallsAnimation.join(run(m_RightLightBalls[i], PathRight, i));
        }
    }
}

void UIBetProgressBar::moveTo(float fraction)
{
    // The running move is finished first, so that the next one starts from its end value and not
    // from somewhere between.
    if (m_ProgressBarTween.isActive())
        m_ProgressBarTween.complete();
    Slider* bar = m_BetProgressBar;
    m_ProgressBarTween = Tween::value(this, m_CurrentValue, fraction, 0.2f, [this, bar](double value) {
        m_CurrentValue = float(value);
        bar->setValue(float(value));
    });
}

} // namespace Tournament

#include "moc_TournamentItems.cpp"
