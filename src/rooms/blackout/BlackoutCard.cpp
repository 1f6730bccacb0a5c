/*
 * Runs the cells of one card on screen and the card that holds them. onCreate collects the cells
 * into a list whose positions are the cell indexes used by the other methods, so it has to run
 * before Init or Reset. A tap goes out as a UIClickGrid event and leaves the cell unmarked;
 * OnSelectTile later brings the outcome and either marks the cell or emits refused. IsSelected is
 * the shared state: once set, it stops further taps and hints on that cell.
 */
#include "rooms/blackout/BlackoutCard.h"

#include "bingo/sound/BingoMachineSoundManager.h"
#include "core/audio/VOSource.h"
#include "core/diagnostics/QA.h"
#include "core/events/RoomEvents.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "rooms/cards/CardVO.h"

REGISTER_QML_TYPE(BlackoutCardTile)
REGISTER_QML_TYPE(BlackoutCard)

namespace {

const QColor k_DaubColor(64, 192, 48);

} // namespace

void BlackoutCardTile::OnClick()
{
    if (IsSelected)
        return;
    BlinkAnimation();
    Events::instance().Raise(UIClickGrid{{"uuid", m_UUID}, {"index", m_Index}});
}

void BlackoutCardTile::FistTipsNumber()
{
    if (!IsSelected)
        m_Animator->setFlag(k_FirstHint, true);
}

void BlackoutCardTile::CommonTipsNumber()
{
    if (!IsSelected)
        m_Animator->setFlag(k_CommonHint, true);
}

void BlackoutCardTile::OnSelect()
{
    IsSelected = true;
    // No picture goes in here, as a plain daub is just the mask in k_DaubColor.
    showMark({});
    m_Mask->setColor(k_DaubColor);
    ClearEffect();
    m_Blink.complete();
    emit marked();
}

void BlackoutCardTile::SetPatternMark(const Sprite& picture)
{
    showMark(picture);
    // White replaces the green that OnSelect may have left on the mask.
    m_Mask->setColor(Qt::white);
    Scene::setActive(m_Number, false);
    emit marked();
}

void BlackoutCardTile::SetFreeMark(const Sprite& picture)
{
    SetPatternMark(picture);
    m_Image->setColor(Qt::white);
    // A free cell counts as called and marked, so OnClick ignores it and GetNoMarkTiles leaves it
    // out.
    IsSpined = IsSelected = true;
    clearHints();
}

void BlackoutCard::onCreate()
{
    for (auto* tile : Scene::findAllInChildren<BlackoutCardTile>(item(), Scene::Search::WithInactive))
        m_Tiles.emplace_back(tile);
    m_VOSource = require<VOSource>();
}

BlackoutCardTile* BlackoutCard::tileAt(int index) const
{
    if (m_Tiles.hasIndex(index))
        return m_Tiles[index];
    logBadCell(index);
    return nullptr;
}

void BlackoutCard::Reset()
{
    int index = 0;
    for (BlackoutCardTile* tile : m_Tiles)
        tile->Init(0, {}, index++);
}

void BlackoutCard::Init(const std::shared_ptr<CardVO>& card)
{
    m_CardVO = card;
    UUID = card->uuid;
    // The shorter list sets the end, so cells beyond the card's numbers are left as they were.
    for (int i = 0; i < std::min(m_Tiles.count(), card->CardNumbers.count()); ++i)
        m_Tiles[i]->Init(card->CardNumbers[i], UUID, i);
    // Cells already selected in the data start with the free icon. An index outside the card is
    // skipped here without a log.
    for (int index : card->SelectedBallsIndex) {
        if (m_Tiles.hasIndex(index))
            m_Tiles[index]->SetFree(m_FreeIcon, {});
    }
}

void BlackoutCard::SetSpinBall(int index)
{
    if (BlackoutCardTile* tile = tileAt(index))
        tile->SetSpined();
}

void BlackoutCard::ClickTile(int index)
{
    if (BlackoutCardTile* tile = tileAt(index))
        tile->OnClick();
}

void BlackoutCard::Tips(int index, bool isFirstHint)
{
    if (BlackoutCardTile* tile = tileAt(index))
        isFirstHint ? tile->FistTipsNumber() : tile->CommonTipsNumber();
}

void BlackoutCard::OnSelectTile(int index, bool isValid, const BingoMachineSoundManager& sounds)
{
    BlackoutCardTile* tile = tileAt(index);
    if (!tile)
        return;
    if (isValid)
        tile->OnSelect();
    else
        emit tile->refused();
    m_VOSource->PlayVO(sounds.GetSoundByKey(isValid ? CardTile::RIGHT_CLICK : CardTile::WRONG_CLIK), false);
}

void BlackoutCard::SetFree(int index, const Sprite& picture)
{
    if (BlackoutCardTile* tile = tileAt(index))
        tile->SetFreeMark(picture);
}

void BlackoutCard::SetMark(const List<int>& indexes, const Sprite& picture, Vec2 start, float delay)
{
    for (int index : indexes) {
        if (BlackoutCardTile* tile = tileAt(index))
            tile->SetMark(picture, start, delay);
    }
}

Vec2 BlackoutCard::GetTilePos(int index) const
{
    if (m_Tiles.hasIndex(index))
        return m_Tiles[index]->transform().position();
    QA::LogError("error index: " + QString::number(index));
    // The card's own position stands in for the missing cell.
    return transform().position();
}

void BlackoutCard::OnBingo(const QStringList& patterns)
{
    for (int i = 0; i < m_Tiles.count(); ++i) {
        // One pattern with a 1 at this cell is enough: "1100" and "0110" together put the icon on
        // cells 0, 1 and 2. The size test allows a pattern shorter than the card.
        if (std::ranges::any_of(patterns, [i](const QString& cells) { return i < cells.size() && cells[i] == '1'; }))
            m_Tiles[i]->SetPatternMark(m_BingoIcon);
    }
}

void BlackoutCard::GetNoMarkTiles(List<Vec2>& positions, List<int>& indexes) const
{
    // Appends to both lists in step, so positions[k] belongs to indexes[k] if they came in equally
    // long. Neither list is cleared first.
    for (int i = 0; i < m_Tiles.count(); ++i) {
        if (!m_Tiles[i]->IsSelected) {
            positions.push_back(m_Tiles[i]->transform().position());
            indexes.push_back(i);
        }
    }
}

#include "moc_BlackoutCard.cpp"
