/*
 * Shows one member's details on a page that is reused from member to member, with buttons to kick
 * and report and the member's favourite games. Init comes before Show, which needs the admin flag
 * to draw the kick button. Only the player's own comment can be edited, and it goes to the
 * callback when the page closes, while OnCommentChanged brings in the comments of others.
 */
#include "clubs/members/UIClubProfilePage.h"

#include "clubs/model/ClubMemberVO.h"
#include "clubs/scene/FavouriteGames.h"
#include "core/events/ClubEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/DateText.h"
#include "core/util/Utils.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "lobby/model/LobbyButtonVO.h"

REGISTER_QML_TYPE(UIClubProfilePage)

namespace {

const QColor k_Usable(255, 255, 255, 255);
// Only the alpha of these two colours is used, as the kick button's opacity: 1, or 128 / 255,
// about a half.
const QColor k_NotUsable(200, 200, 200, 128);

// It returns nothing, so a handler can show a tip and leave in a single return statement.
void showTip(const char* key)
{
    Events::instance().Raise(ShowScrollTips{{"message", Localization::Localize(key)}});
}

} // namespace

void UIClubProfilePage::onCreate()
{
    // Show only dims the button and does not disable it, so the rights are checked here at the
    // press and each refusal gets its own tip. The admin check comes first: a plain member on
    // their own page reads about the missing permission.
    m_KickBtn->onClick.add(this, [this] {
        if (!m_Member)
            return;
        if (!m_IsAdmin)
            return showTip("club_chatview_tips_nopermission_kickout");
        if (m_Member->user_id == Storage::GetInstance().UserID())
            return showTip("club_chatview_tips_nopermission_kickoutself");
        if (m_ToKick)
            m_ToKick(m_Member->user_id);
    });
}

void UIClubProfilePage::Init(std::function<void(const QString&)> toKick, bool isAdmin,
                             std::function<void(const QString&)> changeMind)
{
    m_ToKick = std::move(toKick);
    m_IsAdmin = isAdmin;
    m_ChangeMind = std::move(changeMind);
    // Init may run again, and without the clearing each run would add one more report handler. The
    // kick handler needs none of this: it is added once and reads the fields that Init replaces.
    m_ReportBtn->onClick.clear();
    m_ReportBtn->onClick.add(this, &UIClubProfilePage::ReportMember);
}

void UIClubProfilePage::ReportMember()
{
    Scene::setActive(m_ReportPopup, true);
}

void UIClubProfilePage::Show(const std::shared_ptr<ClubMemberVO>& member, const Sprite& picture)
{
    m_HeadIcon->setSprite(picture ? picture : Sprite("icons/person"));
    setActive(true);
    m_Member = member;
    const bool isSelf = member->user_id == Storage::GetInstance().UserID();
    m_KickBtn->setOpacity((m_IsAdmin && !isSelf) ? k_Usable.alphaF() : k_NotUsable.alphaF());
    m_TextName->setPlainText(member->name);
    m_TextLevel->setPlainText(QString::number(member->level));
    m_Donate->setPlainText(Utils::FormatBalance(double(member->donation)));
    m_LeaguePoints->setPlainText(Utils::FormatBalance(double(member->league_points)));
    m_UserID = member->user_id;
    showFavouriteGames(*member);
    // A date that does not read is left out.
    const std::optional<QDateTime> joined = DateText::parseUtc(member->first_joined_time);
    // The day is the player's local one: a member who joined at 23:30 UTC is shown with the next
    // day's date to a player two hours ahead.
    m_JoinClubDate->setPlainText(joined ? joined->toLocalTime().toString("yyyy/MM/dd") : QString());
    m_TextMind->setText(member->comment);
    m_TextMind->setInteractable(isSelf);
}

void UIClubProfilePage::showFavouriteGames(const ClubMemberVO& member)
{
    // The page is reused from member to member: a game that the lobby does not offer hides its button, so that no
    // button keeps the previous member's game.
    int shown = 0;
    for (int index = 0; index < m_GameButtons.count(); ++index) {
        Button* button = m_GameButtons[index];
        // Buttons beyond the member's list get no game: with three favourites and five buttons,
        // the last two are hidden.
        const std::shared_ptr<LobbyButtonVO> game =
            index < member.favorite_games.count() ? FavouriteGames::find(member.favorite_games[index]) : nullptr;
        Scene::setActive(button, game != nullptr);
        // Cleared before the check, so that a hidden button does not keep the previous member's
        // handler either.
        button->onClick.clear();
        if (!game)
            continue;
        ++shown;
        if (auto* label = Scene::findInChildren<Label>(button))
            label->setKey("game_id_" + QString::number(game->id));
        // Binding needs the picture, so a button without an Image is left unbound.
        if (auto* picture = Scene::findInChildren<Image>(button))
            FavouriteGames::bind(*button, *picture, game, this);
    }
    // The text depends on the buttons filled, not on the member's list, so it also shows when the
    // lobby offers none of the favourites.
    Scene::setActive(m_FavoriteGameText, shown == 0);
}

void UIClubProfilePage::onDisable()
{
    // The player's own comment goes out when the page closes, if it was changed.
    if (!m_Member || m_Member->user_id != Storage::GetInstance().UserID())
        return;
    // The field is compared with the comment that Show put into it, so closing the page without an
    // edit sends nothing. The member itself is not changed here.
    const QString edited = m_TextMind->text();
    if (edited != m_Member->comment && m_ChangeMind)
        m_ChangeMind(edited);
}

void UIClubProfilePage::OnCommentChanged(const ClubMemberVO& member)
{
    // Members are compared by id, since the update may come in a different object. The player's
    // own page is left out, so that an edit in progress is not overwritten.
    if (isActive() && m_Member && m_Member->user_id == member.user_id &&
        m_Member->user_id != Storage::GetInstance().UserID())
        m_TextMind->setText(member.comment);
}

#include "moc_UIClubProfilePage.cpp"
