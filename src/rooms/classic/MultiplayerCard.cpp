/*
 * Shows one bingo card and passes the player's bingo call on to the room. `Init` binds a `CardVO`
 * to the tiles found under `m_TilesParent`; from then on a cell is addressed by its index in
 * `m_Tiles`, which follows the order of `CardNumbers`. Pressing the bingo button sends just a
 * request with `UUID`; the cheer waits until the room calls `SetBingo`. `LuckyBall` stands apart:
 * its `Init` starts a flight, and `EndAnimation` or `ChangeToCoin` finishes that flight and
 * destroys the ball.
 */
#include "rooms/classic/MultiplayerCard.h"

#include "core/audio/VOSource.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "rooms/cards/CardTile.h"
#include "rooms/classic/Multiplayer.h"

REGISTER_QML_TYPE(MultiplayerCard)
REGISTER_QML_TYPE(LuckyBall)

namespace {

constexpr double k_CheerTime = 5;
constexpr float k_BallFlightTime = 0.5f;

} // namespace

void MultiplayerCard::onCreate()
{
    m_VOSource = require<VOSource>();
    m_BingoButton->onClick.add(this, [this] {
        // `UUID` is read at the press and not captured, so a view that `Init` has filled again
        // calls for its current card.
        Multiplayer::Instance->CallBingo(UUID);
        // One press sends one request; `Init` enables the button again for the next card.
        m_BingoButton->setInteractable(false);
    });
}

void MultiplayerCard::Init(const std::shared_ptr<CardVO>& card, float scale)
{
    m_CardVO = card;
    UUID = card->uuid;
    const List<CardTile*> tiles = Scene::findAllInChildren<CardTile>(m_TilesParent);
    m_Tiles.assign(tiles.begin(), tiles.end());

    // The shorter list sets the limit: 24 numbers on 25 tiles fill tiles 0 to 23 and leave the
    // last one alone.
    for (int cell = 0; cell < std::min(m_Tiles.count(), card->CardNumbers.count()); ++cell)
        m_Tiles[cell]->Init(card->CardNumbers[cell], UUID, cell);
    for (const int cell : card->SelectedBallsIndex) {
        if (m_Tiles.hasIndex(cell))
            m_Tiles[cell]->SetFree(m_FreeIcon, {});
    }

    // `Multiplayer::InitCards` reuses views, so what the previous card left showing must go. A
    // hand left active would also make `SetHandTip` ignore every hint.
    for (QQuickItem* part : List<QQuickItem*>{m_Animation, m_Outline, m_BingoButton, m_Hand})
        Scene::setActive(part, false);
    m_BingoButton->setInteractable(true);
    Transform(m_Content).setScale(scale);
}

Vec2 MultiplayerCard::GetTilePosition(int cell) const
{
    // There is no range check here, so the cell must be on the card.
    return m_Tiles[cell]->transform().position();
}

bool MultiplayerCard::IsRightColumn(int cell) const
{
    // With a width of 5, cells 4, 9 and 14 are in the right column, as 5, 10 and 15 divide by 5.
    // The width is tested first because a remainder by zero is undefined.
    return m_CardVO && m_CardVO->Width > 0 && (cell + 1) % m_CardVO->Width == 0;
}

void MultiplayerCard::SetSpinBall(int cell)
{
    if (m_Tiles.hasIndex(cell))
        m_Tiles[cell]->SetSpined();
}

void MultiplayerCard::ClickTile(int cell)
{
    if (m_Tiles.hasIndex(cell))
        m_Tiles[cell]->OnClick();
}

void MultiplayerCard::AnswerDaub(int cell, const AudioClip& sound)
{
    m_VOSource->PlayVO(sound);
    emit daubed(m_Tiles[cell]->item());
}

void MultiplayerCard::ShowBingoButton()
{
    Scene::setActive(m_BingoButton, true);
}

void MultiplayerCard::SetBingo()
{
    Scene::setActive(m_BingoButton, false);
    Scene::setActive(m_Hand, false);
    for (CardTile* tile : m_Tiles)
        tile->ClearEffect();

    Scene::setActive(m_Animation, true);
    m_Animation->setOpacity(0.5);
    Tween::fade(m_Animation, 1, 1);
    Scene::require<Animator>(m_Animation)->play("Bingo");
    // `onDisable` cancels this call, so a card that is disabled during the cheer is not touched
    // later.
    callLater(k_CheerTime, [this] { StopAnimation(); });
}

void MultiplayerCard::StopAnimation()
{
    Scene::require<Animator>(m_Animation)->play("BingoEnd");
}

void MultiplayerCard::SetDeltaTip(int cell)
{
    if (m_Tiles.hasIndex(cell))
        m_Tiles[cell]->DeltaBingoTip(m_DeltaTipTemplate);
}

void MultiplayerCard::SetPassedTip(int cell)
{
    if (m_Tiles.hasIndex(cell))
        m_Tiles[cell]->PassedTip();
}

void MultiplayerCard::SetHandTip(int cell)
{
    // The card has a single hand. While it is showing, further hints are dropped and it stays at
    // its first cell.
    if (!Scene::isActiveSelf(m_Hand) && m_Tiles.hasIndex(cell))
        m_Tiles[cell]->HandTip(m_Hand, IsRightColumn(cell));
}

List<CardTile*> MultiplayerCard::tilesAt(const List<int>& cells) const
{
    // Order and duplicates are kept: on 25 tiles, the cells 3, 40, 3 give tile 3 twice and log 40.
    List<CardTile*> tiles;
    for (const int cell : cells) {
        if (m_Tiles.hasIndex(cell))
            tiles.push_back(m_Tiles[cell]);
        else
            logBadCell(cell);
    }
    return tiles;
}

void MultiplayerCard::SetMark(const List<int>& cells, const Sprite& icon, Vec2 start, float delay, bool drop)
{
    for (CardTile* tile : tilesAt(cells))
        std::invoke(drop ? &CardTile::DropMark : &CardTile::SetMark, tile, icon, start, delay);
}

void MultiplayerCard::SetFree(const List<int>& cells, const Sprite& icon, Vec2 start)
{
    for (CardTile* tile : tilesAt(cells))
        tile->SetFree(icon, start);
}

void MultiplayerCard::ShowCoinsEffect(int cell, int value)
{
    m_Tiles[cell]->ShowCoinsEffect(m_TextEffect, value, m_CoinEffect);
}

void MultiplayerCard::ShowOutline()
{
    Scene::setActive(m_Outline, true);
}

void MultiplayerCard::SelectSpinedTiles()
{
    for (CardTile* tile : m_Tiles) {
        if (tile->IsSpined)
            tile->OnClick();
    }
}

void LuckyBall::Init(Vec2 target, int number)
{
    m_Text->setText(QString::number(number));
    m_Animation = Tween::move(item(), target, k_BallFlightTime);
}

void LuckyBall::EndAnimation()
{
    m_Animation.complete();
    destroyObject();
}

void LuckyBall::ChangeToCoin()
{
    // The flight is finished first so that the coins burst at the target and not on the way. The
    // object then stays a second longer for the effect.
    m_Animation.complete();
    Scene::setActive(m_CoinsEffect, true);
    callLater(1, [this] { destroyObject(); });
}

#include "moc_MultiplayerCard.cpp"
