/*
 * Fills in the result of a round and passes on the player's choice of what comes next. onCreate
 * ties both buttons to stored callbacks, and Init sets those callbacks, fills the rows and awards,
 * and announces the player's place. The lines must arrive in ranking order, since row, badge and
 * place all follow from the position in the list.
 */
#include "rooms/blackout/BlackoutEndView.h"

#include "core/Consts.h"
#include "core/localization/Localization.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "rooms/connection/RoomRecords.h"

REGISTER_QML_TYPE(BlackoutRankUser)
REGISTER_QML_TYPE(BlackoutEndView)

void BlackoutRankUser::Init(const RankUser& line, const Sprite& badge)
{
    m_RankIcon->setSprite(badge);
    m_HeadIcon->setSprite(line.HeadIcon);
    // Set as plain text, so markup in a user's name is not interpreted.
    m_UserName->setPlainText(line.IsMe ? Localization::Localize("ingame_end_rank_me_msg") : line.UserName);
    m_Points->setText(Utils::FormatBalance(line.Points));
    Scene::setActive(m_LightBg, line.IsMe);
}

void BlackoutEndView::onCreate()
{
    const auto bind = [this](Button& button, const Action& callback) {
        // Refers to the member itself, so a callback that Init stores later is the one that runs.
        button.onClick.add(this, [&callback] {
            if (callback)
                callback();
        });
    };
    bind(*m_BackLobbyBtn, m_BackLobby);
    bind(*m_NextRoundBtn, m_NextRound);
}

void BlackoutEndView::Init(const List<RankUser>& lines, Action backLobby, Action nextRound)
{
    m_BackLobby = std::move(backLobby);
    m_NextRound = std::move(nextRound);

    for (int i = 0; i < m_RankList.count(); ++i) {
        m_RankList[i]->setActive(lines.hasIndex(i));
        if (lines.hasIndex(i))
            m_RankList[i]->Init(lines[i], m_RankSpriteList.hasIndex(i) ? m_RankSpriteList[i] : Sprite());
    }

    const auto own = std::ranges::find_if(lines, &RankUser::IsMe);
    showAwards(own == lines.end() ? RankUser() : *own);
    // An own line at position 2 gives place 3.
    emit placed(static_cast<int>(own - lines.begin()) + 1);
}

void BlackoutEndView::showAwards(const RankUser& own)
{
    m_RewardText->setText(TextMeshIconConst::CoinsIcon_00 + Utils::FormatBalance(static_cast<double>(own.AwardCoins)));
    // A gain needs its plus sign added, while a loss brings its own minus: 5 shows as +5, and -3
    // as -3 in red.
    m_TrophyText->setText(TextMeshIconConst::TrophyIcon_02 + QString(own.AwardTrophy > 0 ? "+" : "") +
                          QString::number(own.AwardTrophy));
    m_TrophyText->setColor(own.AwardTrophy < 0 ? Qt::red : Qt::white);
}

#include "moc_BlackoutEndView.cpp"
