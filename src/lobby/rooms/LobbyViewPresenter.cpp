/*
 * Turns game records into tiles in a scrolling grid and handles taps on them. InitializeLobbyView
 * stores the templates and the page size, then builds the tiles and puts them under the grid; show
 * repeats the last two steps with the templates already stored. A record whose template is found
 * becomes a full tile with its overlays, locks and downloader, and another becomes a placeholder.
 * A tap passes the coming-soon and coin checks before the lock check. Jackpot bars are added to
 * tiles already built, spread over frames.
 */
#include "lobby/rooms/LobbyViewPresenter.h"

#include "backend/SocialImpl.h"
#include "backend/records/FreeGameVO.h"
#include "core/Consts.h"
#include "core/events/LobbyEvents.h"
#include "core/events/PlayerEvents.h"
#include "core/localization/Localization.h"
#include "core/localization/LocalizedElements.h"
#include "core/root/SocialEngine.h"
#include "core/storage/Storage.h"
#include "core/util/Utils.h"
#include "economy/rewards/FreeGameManager.h"
#include "engine/Engine.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "lobby/model/LobbyButtonMoneyData.h"
#include "lobby/rooms/LobbyMachineDownloader.h"
#include "lobby/widgets/LobbyIconLoyaltyLock.h"
#include "lobby/widgets/LobbyWidgets.h"
#include "progression/ladder/RankManager.h"
#include "rooms/classic/MultiplayerButton.h"
#include "ui/popups/BasicPopup.h"
#include "ui/scrolling/UIPages.h"

namespace Lobby {

REGISTER_QML_TYPE(LobbyButtonUI)
REGISTER_QML_TYPE(LobbyViewPresenter)
REGISTER_QML_TYPE(LobbyController)

namespace {

const QString k_CoinSprite = TextMeshIconConst::CoinsIcon_02;
const QString k_ComingSoonRibbon = "OVERLAY_COMING_SOON_RIBBON";
const QString k_ComingSoonText = "OVERLAY_COMING_SOON_TEXT";

bool isComingSoon(const LobbyButtonVO& record)
{
    return record.Overlay == k_ComingSoonRibbon || record.Overlay == k_ComingSoonText;
}

/// A caption of coins, or nothing, with a log line, for a text that is no number.
QString coinsCaption(const QString& amount)
{
    const auto number = Value(amount.trimmed()).tryDouble();
    if (!number) {
        Log::warning("A game's caption is not a number: " + amount);
        return {};
    }
    return k_CoinSprite + Utils::FormatBalance(*number);
}

QString amountCaption(ECurrencyType currency, int amount)
{
    const QString number = Utils::FormatBalance(amount);
    return currency == ECurrencyType::Coins ? k_CoinSprite + number : number;
}

/// The ladder sells the tickets of these rooms, so their tiles lead to it.
bool isLadderRoom(const LobbyButtonVO& record)
{
    return std::ranges::any_of(RankManager::Instance()->GetLadderConfigs(), [&](const auto& league) {
        // A league with reference id room and game id 7 matches a record whose ReferenceID is
        // room7; the comparison is case-sensitive.
        return league->m_ReferenceId + QString::number(league->m_GameId) == record.ReferenceID;
    });
}

/// Makes a copy of the template under the tile, when there is one.
QQuickItem* copyUnder(const Template& part, QQuickItem* tile)
{
    return part ? part.instantiate(tile) : nullptr;
}

} // namespace

void LobbyButtonUI::OnClick(Action action)
{
    m_Btn->onClick.add(this, std::move(action));
}

void LobbyButtonUI::SetButtonCardPrice(const QString& price)
{
    m_TitleText01->setText(coinsCaption(price));
}

void LobbyButtonUI::SetButtonMaxWin(const QString& prize)
{
    m_TitleText02->setText(coinsCaption(prize));
}

void LobbyButtonUI::SetButtonCardPrice(const PriceVO& price)
{
    m_TitleText01->setText(amountCaption(price.m_CurrencyType, price.m_CardPrice));
}

void LobbyButtonUI::SetButtonMaxWin(const AwardVO& prize)
{
    m_TitleText02->setText(amountCaption(prize.m_CoinsType, prize.m_Award));
}

void LobbyButtonUI::ShowGame(const LobbyButtonVO& record)
{
    if (m_Icon)
        m_Icon->setSprite(record.Sprite);
    if (m_Name) {
        // ReferenceID Bingo1 gives the key lobby_game_bingo1; where the texts lack it, the id
        // itself is shown as it is.
        const QString key = "lobby_game_" + record.ReferenceID.toLower();
        if (Localization::instance().HasKey(key))
            m_Name->setKey(key);
        else
            m_Name->setPlainText(record.ReferenceID);
    }
}

void LobbyButtonUI::onDestroy()
{
    // The fillers are children of the grid and not of this tile, so they would stay behind if the
    // tile did not destroy them. Each is taken off the list before it is destroyed, and an empty
    // reference is skipped.
    while (!ToDestroyList.empty()) {
        if (const Ref<QQuickItem> filler = ToDestroyList.takeAt(ToDestroyList.count() - 1))
            Scene::destroy(filler);
    }
}

void LobbyViewPresenter::onCreate()
{
    Events::instance().AddListener(this, &LobbyViewPresenter::onHighlightButton);
}

void LobbyViewPresenter::InitializeLobbyView(int height, int width, const List<std::shared_ptr<LobbyButtonVO>>& buttons,
                                             Templates templates)
{
    // Has to come before generateButtons, which looks up the tile templates by name in this map.
    m_GameAssets = std::move(templates);
    intializeLobbyParameters(height, width);
    generateButtons(buttons);
    PlaceButtonOnGrid();
}

void LobbyViewPresenter::intializeLobbyParameters(int height, int width)
{
    // All three values are set before the signal, so that a reader of columns gets the new width.
    // A height of 2 and a width of 3 give 6 items to a page.
    m_NumberOfItemsPerPage = height * width;
    pageHeight = height;
    pageWidth = width;
    emit pageSizeChanged();
}

void LobbyViewPresenter::show(const List<std::shared_ptr<LobbyButtonVO>>& buttons)
{
    generateButtons(buttons);
    PlaceButtonOnGrid();
}

Template LobbyViewPresenter::GetOverlay(const QString& name) const
{
    if (!m_GameAssets)
        return {};
    const auto found = m_GameAssets->find(name);
    return found == m_GameAssets->end() ? Template() : found->second;
}

void LobbyViewPresenter::generateButtons(const List<std::shared_ptr<LobbyButtonVO>>& buttons)
{
    m_ButtonList = {};
    for (const auto& record : buttons)
        AddClassicButton(record);
}

void LobbyViewPresenter::AddClassicButton(const std::shared_ptr<LobbyButtonVO>& record)
{
    if (const Template button = GetOverlay(record->ReferenceID + "_long"))
        return CreateClassicButton(record, button);

    // The placeholder gets no click handler here and its Id stays 0. The COMING_SOON_LONG template
    // has to be in the map, as the result is used without a check.
    auto* button = GetOverlay("COMING_SOON_LONG").instantiate<LobbyButtonUI>(gridContent());
    button->transform().setScale(1);
    // The record's OverlayObject serves as a flag here: the overlay itself is made from the
    // UPDATE_LONG template.
    if (record->OverlayObject && !isComingSoon(*record)) {
        QQuickItem* update = GetOverlay("UPDATE_LONG").instantiate(button->item());
        auto* lock = Scene::find<LobbyIconLoyaltyLock>(update);
        if (lock && lock->SetLock(record->ReferenceID, record->Level, record->LoyaltyLevel, record->EndTime))
            button->IsWaitUnlock = true;
    }
    m_ButtonList.push_back(button);
}

void LobbyViewPresenter::CreateClassicButton(const std::shared_ptr<LobbyButtonVO>& record, const Template& button)
{
    auto* tile = button.instantiate<LobbyButtonUI>(gridContent());
    initializeButtonHolder(tile->item(), *record);
    tile->XPosition = record->XPosition;
    tile->YPosition = record->YPosition;
    // The tile's lock flag starts from the record and is then raised by the level lock and the
    // loyalty lock; the free card test further down reads it, so it has to come after both.
    tile->IsWaitUnlock = record->IsWaitUnlock;
    tile->MachineType = record->MachineType;
    tile->Id = record->id;
    tile->OnClick([this, record] { OnClickMachine(record); });
    tile->SetButtonCardPrice(record->m_CardPrice);
    tile->SetButtonMaxWin(record->m_MaxWin);
    tile->ShowGame(*record);

    if (QQuickItem* overlay = copyUnder(record->OverlayObject, tile->item()))
        tile->OverlayObj = overlay;
    if (QQuickItem* lock = copyUnder(record->LockObject, tile->item())) {
        if (auto* level = Scene::findInChildren<UnlockLevelTextLocalization>(lock, Scene::Search::WithInactive))
            level->SetLevel(record->Level);
        tile->IsWaitUnlock = true;
    }
    // A game kept for a loyalty level, the happy hour, and the download of a room that the app lacks.
    if (QQuickItem* extra = copyUnder(record->ExtraOverlayObject, tile->item())) {
        auto* lock = Scene::find<LobbyIconLoyaltyLock>(extra);
        // Taken before the loyalty lock sets the flag, so that its end restores the earlier state:
        // a tile that also has a level lock stays locked, one without it opens.
        const bool isLockedOtherwise = tile->IsWaitUnlock;
        if (lock && lock->SetLock(record->ReferenceID, -1, record->LoyaltyLevel, record->EndTime)) {
            tile->IsWaitUnlock = true;
            lock->Unlocked.add(tile, [tile = Ref(tile), isLockedOtherwise] { tile->IsWaitUnlock = isLockedOtherwise; });
        }
    }
    copyUnder(record->HappyHourObject, tile->item());
    // The record is handed over right after the copy is made, because the downloader's onStart
    // reads it.
    if (QQuickItem* downloader = copyUnder(record->DownloaderObject, tile->item()))
        Scene::require<LobbyMachineDownloaderController>(downloader)->ConfigueDownloader(record);

    if (auto* room = tile->findInChildren<MultiplayerButton>(Scene::Search::WithInactive)) {
        room->Init("Multi" + QString::number(record->id));
        const auto freeCards = FreeGameManager::Instance().FreeCardData();
        if (!tile->IsWaitUnlock && freeCards &&
            freeCards->GetLobbyBtnSpinStatus(static_cast<int>(record->MachineType), record->id))
            room->OpenFreeCard();
    }
    m_ButtonList.push_back(tile);
}

void LobbyViewPresenter::initializeButtonHolder(QQuickItem* holder, const LobbyButtonVO& record)
{
    holder->setObjectName(record.ReferenceID);
    // Multiplied into the template's own scale, not put in its place: a template at 0.5 with an
    // IconScale of 1.2 ends at 0.6.
    Transform(holder).setScale(Transform(holder).scale() * record.IconScale);
}

void LobbyViewPresenter::initializeButtonComponents(QQuickItem* button, const LobbyButtonVO& record)
{
    auto* tap = qobject_cast<Button*>(Template::find("lobby_button_face").instantiate(button));
    tap->setSize(record.Sprite.size());
    tap->setPosition({(button->width() - tap->width()) / 2, (button->height() - tap->height()) / 2});
    Scene::findInChildren<Image>(tap, Scene::Search::WithInactive)->setSprite(record.Sprite);
    if (isComingSoon(record))
        return;
    // The handler copies the fields it needs, since the record comes in by reference and may be
    // gone when the tap happens.
    tap->onClick.add(this, [name = record.ReferenceID, id = record.id, type = record.MachineType] {
        Log::message("lobby button name: " + name);
        Events::instance().Raise(UILobbyButtonClicked{{"name", name}, {"id", id}, {"type", static_cast<int>(type)}});
    });
}

LobbyButtonUI* LobbyViewPresenter::makeEmptyCell(QQuickItem* parent, int x, int y)
{
    auto* cell = Template::find("lobby_empty_cell").instantiate<LobbyButtonUI>(parent);
    cell->setName("Empty");
    cell->XPosition = x;
    cell->YPosition = y;
    return cell;
}

void LobbyViewPresenter::addEmptyButtons(LobbyButtonUI* button, const LobbyButtonVO& record)
{
    // Fills the rest of the block that the tile covers, leaving out its own corner: at position 1,
    // 0 with a width of 2 and a height of 2, cells are made at 1, 1 then 2, 0 and 2, 1. The tile
    // keeps them for its onDestroy.
    for (int x = record.XPosition; x < record.XPosition + record.Width; ++x) {
        for (int y = record.YPosition; y < record.YPosition + record.Height; ++y) {
            if (x == record.XPosition && y == record.YPosition)
                continue;
            LobbyButtonUI* cell = makeEmptyCell(gridContent(), x, y);
            button->ToDestroy().push_back(cell->item());
            m_ButtonList.push_back(cell);
        }
    }
}

QQuickItem* LobbyViewPresenter::gridContent() const
{
    return m_GridContent ? m_GridContent.get() : findInChildren<ScrollView>(Scene::Search::WithInactive)->content();
}

void LobbyViewPresenter::PlaceButtonOnGrid()
{
    QQuickItem* content = gridContent();
    for (const Ref<LobbyButtonUI>& button : m_ButtonList)
        Scene::setParent(button->item(), content, Scene::Keep::LocalPlace);
    if (auto* bullets = findInChildren<UIPages>(Scene::Search::WithInactive))
        bullets->SetTotalPage(0);
}

void LobbyViewPresenter::fillTillFull(QQuickItem* parent)
{
    // With 6 items to a page, 8 children grow to 12 and 12 stay as they are.
    // m_NumberOfItemsPerPage must not be 0, as it is the divisor.
    while (Scene::children(parent).count() % m_NumberOfItemsPerPage != 0)
        makeEmptyCell(parent, 0, 0);
}

void LobbyViewPresenter::OnClickMachine(const std::shared_ptr<LobbyButtonVO>& record)
{
    // Coming soon is tested first, so such a tap does not raise the low-balance event from
    // CoinsIsEnough.
    if (isComingSoon(*record) || !CoinsIsEnough(*record))
        return;
    // Raised before enter looks at the lock, so listeners hear of taps on locked tiles too.
    Events::instance().Raise(UILobbyButtonClicked{
        {"name", record->ReferenceID}, {"id", record->id}, {"type", static_cast<int>(record->MachineType)}});
    enter(*record);
}

// A locked tile says why when tapped, and the ladder sells the tickets of its own room.
void LobbyViewPresenter::enter(const LobbyButtonVO& record)
{
    // The lock is read from the tile and not from the record, because the loyalty lock can change
    // the tile's flag after it was built.
    const auto tile = m_ButtonList.firstWhere([&](const Ref<LobbyButtonUI>& each) { return each->Id == record.id; });
    if ((tile && tile->IsWaitUnlock) || !SocialEngine::instance->IsViewExist(record.ReferenceID))
        return;
    if (isLadderRoom(record)) {
        if (auto* page = findInParents<BasicPopup>())
            page->ClosePopup();
        return;
    }
    SocialEngine::instance->LoadGameView(record.ReferenceID, record.id);
}

bool LobbyViewPresenter::CoinsIsEnough(const LobbyButtonVO& record)
{
    // A price that is no number counts as 0. Having exactly the price is enough: 500 coins pay for
    // a price of 500.
    const auto price = Value(record.m_CardPrice.trimmed()).tryDouble();
    if (Storage::GetInstance().Coins() >= price.value_or(0))
        return true;
    Events::instance().Raise(UILowBalanceEvent(ECurrencyType::Coins));
    return false;
}

void LobbyViewPresenter::AppendJackpotTip(std::map<int, double> jackpots)
{
    startTask(appendJackpots(std::move(jackpots)));
}

Task LobbyViewPresenter::appendJackpots(std::map<int, double> jackpots)
{
    // The loop waits a frame between tiles, so it runs over a copy of the list, which
    // generateButtons may replace meanwhile. A tile gone by then, or one with an overlay, is
    // passed over without a wait.
    for (const Ref<LobbyButtonUI>& button : List(m_ButtonList)) {
        if (!button || button->OverlayObj)
            continue;
        // A tile missing from the map counts as 0 and loses its bar: with 5000 for id 7 alone,
        // tile 7 shows 5000 and a bar on tile 8 is removed.
        const auto found = jackpots.find(button->Id);
        const double amount = found == jackpots.end() ? 0 : found->second;
        if (amount > 0) {
            if (!button->JackpotBar) {
                button->JackpotBar = m_JackpotPrefab.instantiate<LobbyJackpotBar>(button->item());
                Scene::setSiblingIndex(button->JackpotBar->item(), 1);
            }
            button->JackpotBar->SetValue(amount);
        } else if (const Ref<LobbyJackpotBar> bar = std::exchange(button->JackpotBar, nullptr)) {
            bar->destroyObject();
        }
        co_await Wait::nextFrame();
    }
}

void LobbyViewPresenter::UpdateMachineMoneyData()
{
    Log::message("UpdateMachineMoneyData");
}

} // namespace Lobby

#include "moc_LobbyViewPresenter.cpp"
