/*
 * Drives the loyalty popup and its parts: the summary of level and points, the table of levels,
 * the questions and the tutorial. Open queues the popup and passes the backend's record to Init,
 * which works out the slider's target, keeps the privileges and hands the same record to the
 * table. Init has to come before either onStart, because the popup's one animates and lists what
 * Init stored, and the table's one builds nothing without a record. From then on onFrame counts
 * down a temporary raise and closes the popup when it runs out.
 */
#include "economy/loyalty/LoyaltyPopup.h"

#include "backend/SocialImpl.h"
#include "core/diagnostics/QA.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/scene/TransformUtils.h"
#include "core/storage/Storage.h"
#include "core/util/TimeUtils.h"
#include "core/util/Utils.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "economy/loyalty/PrivilegeTexts.h"
#include "engine/time/Time.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "ui/popups/InTurns.h"
#include "ui/popups/PopupManager.h"
#include "ui/widgets/ScrollSnapWithAutoLoop.h"

REGISTER_QML_TYPE(PrivilegeUILable)
REGISTER_QML_TYPE(LoyaltyPrivilegeViewPresenter)
REGISTER_QML_TYPE(LoyaltyFAQViewPresenter)
REGISTER_QML_TYPE(LoyaltyTutorialController)
REGISTER_QML_TYPE(LoyaltyPopup)

namespace {

constexpr float k_BubbleTime = 0.3f;
constexpr QSizeF k_BubbleOpen(400, 130);
constexpr QSizeF k_BubbleClosed(100, 80);
constexpr float k_SliderTime = 1;
constexpr float k_DarkLabelFrom = 0.55f;
constexpr int k_Tips = 4;
constexpr float k_TutorialFade = 1;
/// Where a tip stands while it is lifted above the popup.
constexpr qreal k_Lifted = 100;

const QString k_TutorialShown = "loyalty_tutorial_showed";

// Only the upper end is limited: level 8 counts as 6, so a player beyond the top still has a
// column to highlight.
int cappedLevel(int level)
{
    return std::min(level, LoyaltyPopup::k_TopLevel);
}

// Hidden labels are included. Callers go by position, so the order of the labels in the QML item
// decides which text lands where.
QList<Label*> labelsOf(QQuickItem* item)
{
    QList<Label*> labels;
    for (Label* label : Scene::findAllInChildren<Label>(item, Scene::Search::WithInactive))
        labels.append(label);
    return labels;
}

/// A line of two labels: the privilege's name and its value.
void fillLine(QQuickItem* line, const QString& key, const Value& value, const QString& prefix)
{
    const QList<Label*> labels = labelsOf(line);
    if (labels.size() < 2)
        throw Error("A privilege line needs two labels");
    labels[0]->setText(PrivilegeTexts::name(key));
    labels[1]->setText(PrivilegeTexts::value(value, prefix));
}

} // namespace

// The information bubble ----------------------------------------------------------------------------------------------

void PrivilegeUILable::onCreate()
{
    if (m_InfoToggle)
        m_InfoToggle->onValueChanged.add(this, &PrivilegeUILable::OnValueChanged);
}

// Runs both for a tap on the toggle and, through OnCloseInfo, for a press elsewhere on the page.
// Titles and cells, which may have no toggle or bubble, drop out at the first test.
void PrivilegeUILable::OnValueChanged(bool on)
{
    if (!m_InfoToggle || !m_Details)
        return;
    // Keeps the toggle in step when the call came from OnCloseInfo; the silent setter avoids
    // firing onValueChanged and entering this method again.
    m_InfoToggle->setOnWithoutNotify(on);
    // Earlier tweens are finished before new ones start, otherwise a bubble still opening would go
    // on resizing after the closing branch has set its size.
    m_Tween.complete();
    m_TweenArrow.complete();
    QQuickItem* arrow = m_InfoToggle;
    QQuickItem* text = m_DetailsText ? m_DetailsText.get() : m_Details.get();
    Scene::setActive(m_Details, on);
    if (on) {
        m_TweenArrow = Tween::scaleXY(arrow, {-1, 1}, k_BubbleTime);
        // Growth starts from the current size: from 100 x 80, halfway along gives 250 x 105. The
        // text is revealed only at the end, when the bubble has room for it.
        const QSizeF from = m_Details->size();
        m_Tween = Tween::value(this, 0, 1, k_BubbleTime, [this, from](double along) {
                      m_Details->setSize(from + (k_BubbleOpen - from) * along);
                  }).onComplete(this, [text] { text->setOpacity(1); });
    } else {
        m_TweenArrow = Tween::scaleXY(arrow, {1, 1}, k_BubbleTime);
        // Closing needs no tween for the bubble, which is already hidden; this resets the size and
        // text for the next opening.
        m_Details->setSize(k_BubbleClosed);
        text->setOpacity(0);
    }
}

// The table of levels -------------------------------------------------------------------------------------------------

Sprite LoyaltyPrivilegeViewPresenter::tierPicture(int level) const
{
    // Levels 0 to 2 are copper, 3 to 5 silver, 6 and up golden. tierText repeats these limits, so
    // change both together.
    return level <= 2 ? m_Copper : level <= 5 ? m_Silver : m_Golden;
}

QColor LoyaltyPrivilegeViewPresenter::tierText(int level) const
{
    return level <= 2 ? m_CopperText : level <= 5 ? m_SilverText : m_GoldenText;
}

void LoyaltyPrivilegeViewPresenter::onStart()
{
    startTask(build());
}

// Builds the titles, then the headers, then the columns, waiting for a turn before each title,
// header and column so that the work need not fall into one frame.
Task LoyaltyPrivilegeViewPresenter::build()
{
    if (!m_LoyaltyVO)
        co_return;
    // A reference into the record's own cached list, held across the awaits below, so the record
    // must outlive this task.
    const List<Dict>& rows = m_LoyaltyVO->PrivilegeDictionary();
    // Levels count from 0, so at most 7 columns are made: 9 rows give 7, 5 rows give 5.
    const int levels = std::min(rows.count(), LoyaltyPopup::k_TopLevel + 1);
    const int playerLevel = cappedLevel(m_LoyaltyVO->Level());

    for (int level = 0; level < levels; ++level) {
        co_await InTurns::next();
        auto* title = TransformUtils::Instantiate<PrivilegeUILable>(m_LevelTitle, m_ScrollRow);
        title->transform().setScale(1);
        title->m_ToDisplay->setText(LoyaltyVO::GetLoyaltyName(level).toUpper());
        title->m_ToDisplay->setColor(tierText(level));
        if (title->m_Icon)
            title->m_Icon->setSprite(LoyaltyVO::GetLoyaltyIcon(level));
        if (title->m_HighLight) {
            title->m_HighLight->setSprite(tierPicture(level));
            Scene::setActive(title->m_HighLight, level == playerLevel);
        }
    }

    m_ToggleGroup = Scene::add<ToggleGroup>(item());
    // Permits every toggle to be off, the state in which CloseInfo leaves the headers.
    m_ToggleGroup->allowSwitchOff = true;
    // The headers come from the player's own row, while each column walks the row of its level.
    // Header and cell line up only if all rows hold the same keys in the same order. A level
    // without a row gives no headers.
    for (const auto& [key, value] : m_LoyaltyVO->UserPrivilegeDictionary()) {
        const QString name = key.toLower();
        if (!PrivilegeTexts::isListed(name))
            continue;
        co_await InTurns::next();
        auto* header = TransformUtils::Instantiate<PrivilegeUILable>(m_Header, m_ScrollColumn);
        header->transform().setScale(1);
        CloseInfo.add(header, &PrivilegeUILable::OnCloseInfo);
        if (header->m_InfoToggle)
            header->m_InfoToggle->setGroup(m_ToggleGroup);
        // The explanation's text key is the privilege's with a suffix: "hourly_bonus" looks up
        // "hourly_bonus_des".
        if (header->m_DetailsText)
            Scene::require<Label>(header->m_DetailsText)->setText(Localization::Localize(name + "_des"));
        header->m_ToDisplay->setText(Localization::Localize(name));
    }

    for (int level = 0; level < levels; ++level) {
        co_await InTurns::next();
        QQuickItem* column = TransformUtils::Instantiate(m_LoyaltyColumn, m_ScrollMain);
        Transform(column).setScale(1);
        loyaltyColumns.push_back(column);
        const bool isPlayers = level == playerLevel;
        if (QQuickItem* background = Scene::findChild(column, "highlight"); background && isPlayers) {
            Scene::require<Image>(background)->setSprite(tierPicture(level));
            Scene::setActive(background, true);
        }
        QQuickItem* cells = Scene::findChild(column, "cells");
        if (!cells)
            cells = column;
        // The last level's column stays blank unless it is the player's own.
        if (level == rows.count() - 1 && !isPlayers)
            continue;
        for (const auto& [key, value] : rows[level]) {
            if (!PrivilegeTexts::isListed(key.toLower()))
                continue;
            auto* cell = TransformUtils::Instantiate<PrivilegeUILable>(m_LoyaltyLable, cells);
            cell->transform().setScale(1);
            cell->m_ToDisplay->setText(PrivilegeTexts::value(value, "+"));
        }
    }

    const int columns = loyaltyColumns.count();
    // Scrolls towards the player's column. With 7 columns, level 2 gives 2 / 4 = 0.5, and level 6
    // gives 1.5, clamped to 1. Up to 3 columns stay at 0, which also keeps the divisor above zero.
    const float initial = columns > 3 ? float(m_LoyaltyVO->Level()) / float(columns - 3) : 0;
    if (m_ScrollRect)
        m_ScrollRect->setHorizontalPosition(std::clamp(initial, 0.0f, 1.0f));
    emit SetInitialValue(std::clamp(initial, 0.0f, 1.0f));
}

// The questions -------------------------------------------------------------------------------------------------------

void LoyaltyFAQViewPresenter::ShowAnswer(const QString& question)
{
    Scene::setActive(m_BtnBack, true);
    // An item of opacity 0 still takes input in Qt Quick, so the list has to be disabled as well.
    m_QuestionView->setOpacity(0);
    m_QuestionView->setEnabled(false);
    Scene::setActive(m_AnswerView, true);
    const QList<Label*> labels = labelsOf(m_AnswerView);
    if (labels.size() < 2)
        throw Error("The answer needs two labels");
    labels[0]->setText(Localization::Localize(question));
    labels[1]->setText(Localization::Localize(question + k_AnswerSuffix));
}

// Also called from onStart, which makes the list of questions the starting view.
void LoyaltyFAQViewPresenter::OnBackButton()
{
    Scene::setActive(m_BtnBack, false);
    m_QuestionView->setOpacity(1);
    m_QuestionView->setEnabled(true);
    Scene::setActive(m_AnswerView, false);
}

// The tutorial --------------------------------------------------------------------------------------------------------

QQuickItem* LoyaltyTutorialController::tip(int number) const
{
    // Tips are numbered from 1 to k_Tips, hence the shift; any other number would index outside
    // the list. canvas() follows the same numbering.
    return List<QQuickItem*>{m_Tip1, m_Tip2, m_Tip3, m_Tip4}[number - 1];
}

QQuickItem* LoyaltyTutorialController::canvas(int number) const
{
    return List<QQuickItem*>{m_CanvasTip1, m_CanvasTip2, m_CanvasTip3, m_CanvasTip4}[number - 1];
}

void LoyaltyTutorialController::onCreate()
{
    isTutorialShowed = Storage::GetVar(k_TutorialShown, false);
}

void LoyaltyTutorialController::onStart()
{
    startTask(begin());
}

Task LoyaltyTutorialController::begin()
{
    // The popup scales in first; the tips point at where its parts stand once it is whole.
    const BasicPopup* shown = findInParents<BasicPopup>();
    // Outside a BasicPopup the parent item's scale is watched instead; with neither, the wait ends
    // at once.
    QQuickItem* popup = shown ? shown->item() : item()->parentItem();
    co_await Wait::until([popup] { return !popup || qFuzzyCompare(float(popup->scale()), 1.0f); });
    if (isTutorialShowed) {
        setActive(false);
        co_return;
    }
    fadeIn();
}

// Shared by the first showing and the help button. The first tip appears only when the fade is
// complete.
void LoyaltyTutorialController::fadeIn()
{
    item()->setOpacity(0);
    Tween::fade(item(), 1, k_TutorialFade).onComplete(this, [this] {
        showTip(1);
        // Stored as soon as the first tip appears, so a player who skips or leaves after that is
        // not shown the tutorial automatically again.
        Storage::SetVar(k_TutorialShown, true);
        isTutorialShowed = true;
    });
}

void LoyaltyTutorialController::showTip(int number)
{
    // Only the direct predecessor is put back, so tips have to advance one at a time; tip 1 has
    // none.
    if (number > 1) {
        Scene::setActive(tip(number - 1), false);
        canvas(number - 1)->setZ(0);
    }
    Scene::setActive(tip(number), true);
    canvas(number)->setZ(k_Lifted);
    currentTip = number;
}

void LoyaltyTutorialController::Next()
{
    // Ignores taps while the overlay is still fading in. On a replay currentTip keeps its old
    // number until showTip(1), but that tip is hidden, so the test still holds.
    if (!Scene::isActive(tip(currentTip)))
        return;
    if (currentTip < k_Tips)
        showTip(currentTip + 1);
    else
        end();
}

void LoyaltyTutorialController::end()
{
    // The earlier tips were already hidden and lowered by showTip, which leaves just the last one.
    Scene::setActive(tip(k_Tips), false);
    canvas(k_Tips)->setZ(0);
    item()->setOpacity(0);
    setActive(false);
}

void LoyaltyTutorialController::Skip()
{
    // Any of the tips may be showing at this moment, so all of them are reset.
    for (int number = 1; number <= k_Tips; ++number) {
        Scene::setActive(tip(number), false);
        canvas(number)->setZ(0);
    }
    item()->setOpacity(0);
    setActive(false);
}

void LoyaltyTutorialController::onTutorialButton()
{
    // The replay does not look at isTutorialShowed, which only begin() tests. The controller is
    // reactivated before the fade because begin, end and Skip leave it inactive.
    m_PageScroller->ChangePage(0);
    setActive(true);
    fadeIn();
}

// The popup -----------------------------------------------------------------------------------------------------------

LoyaltyPopup* LoyaltyPopup::Open(bool inFront)
{
    auto* popup =
        PopupManager::GetInstance()->AddPopup<LoyaltyPopup>("popup_loyalty_main", true, "popup_loyalty_main", inFront);
    if (popup)
        popup->Init(SocialEngine::backend().LoyaltyVO());
    return popup;
}

void LoyaltyPopup::onCreate()
{
    m_PageScroller->onPageChange.add(this, &LoyaltyPopup::onPageChange);
    Scene::setActive(m_NormalTitle, true);
    Scene::setActive(m_FAQTitle, false);
}

void LoyaltyPopup::onPageChange(int page)
{
    // Pages 0 and 1 share the normal title; from page 2 on the questions' title replaces it.
    Scene::setActive(m_NormalTitle, page < 2);
    Scene::setActive(m_FAQTitle, page >= 2);
}

void LoyaltyPopup::Init(LoyaltyVO* loyalty)
{
    m_LoyaltyVO = loyalty;
    // Read from the backend's record rather than from the argument, so the countdown is the
    // player's own whichever record is passed.
    m_LoyaltyBuffEndTime = SocialEngine::backend().LoyaltyVO()->LoyaltyBuffEndTime();
    const int level = loyalty->Level();
    m_Icon->setSprite(LoyaltyVO::GetLoyaltyIcon(level));
    m_LevelTitle->setText(LoyaltyVO::GetLoyaltyName(level).toUpper());

    // Points are rounded down first so that the remainder counts whole points: 120.7 of 500 leaves
    // 380, not 379.3.
    const double toGo = loyalty->LoyaltyNextLevel() - std::floor(loyalty->LoyaltyPoints());
    m_PointsToNext->setText(Utils::Format(Localization::Localize(m_PointsToGetKey), Utils::FormatNumber(toGo)));
    Scene::setActive(m_PointsToNext->parentItem(), level < k_TopLevel);
    m_Privileges = loyalty->UserPrivilegeDictionary();
    QA::LogFormat("user loyalty points: {0}, this level points: {1}, next level points: {2}",
                  {loyalty->LoyaltyPoints(), loyalty->LoyaltyThisLevel(), loyalty->LoyaltyNextLevel()});

    // With a level running from 100 to 500, 200 points stand at 100 / 400 = 0.25.
    const float span = loyalty->LoyaltyNextLevel() - loyalty->LoyaltyThisLevel();
    // A level whose limits are missing or equal has no way to go, rather than an undefined one.
    const float along = span > 0 ? (loyalty->LoyaltyPoints() - loyalty->LoyaltyThisLevel()) / span : 0;
    m_SliderDes = level >= k_TopLevel ? 1 : std::clamp(along, 0.0f, 1.0f);
    m_PrivilegeView->m_LoyaltyVO = loyalty;
}

void LoyaltyPopup::onStart()
{
    const double clock = Storage::GetInstance().ServerTime;
    // The end time is on the server clock, so it is compared with ServerTime and not with the
    // device's time.
    m_IsUnderBuff = m_LoyaltyBuffEndTime > 0 && clock < m_LoyaltyBuffEndTime;
    Scene::setActive(m_BuffTimer->parentItem(), m_IsUnderBuff);
    if (m_IsUnderBuff) {
        m_TimeLeft = m_LoyaltyBuffEndTime - clock;
        showTimeLeft();
    }

    // The animation starts from whatever value the slider has in the scene and ends at the target
    // from Init.
    m_SliderValue = m_PointsIndicator->value();
    Tween::value(this, m_SliderValue, m_SliderDes, k_SliderTime, [this](double value) { showSlider(float(value)); });

    for (const auto& [key, value] : m_Privileges) {
        if (!PrivilegeTexts::isListed(key))
            continue;
        QQuickItem* line = TransformUtils::Instantiate(m_PrevilegeDescription, m_Content);
        Transform(line).setScale(1);
        fillLine(line, key, value, "+");
    }
}

void LoyaltyPopup::showSlider(float value)
{
    m_SliderValue = value;
    m_PointsIndicator->setValue(value);
    // The cast cuts decimals, so 0.999 reads "99%" and "MAX" appears only at a full slider.
    m_PointsPercentage->setText(value >= 1 ? "MAX" : QString::number(int(value * 100)) + "%");
    if (value > k_DarkLabelFrom)
        m_PointsPercentage->setColor(Qt::black);
}

void LoyaltyPopup::showTimeLeft()
{
    m_BuffTimer->setText(TimeUtils::FormatTimeToHms(m_TimeLeft));
}

void LoyaltyPopup::onFrame()
{
    if (m_IsUnderBuff && m_TimeLeft > 0) {
        m_Interval += Time::delta();
        if (m_Interval >= 1) {
            // Subtracting a second instead of clearing keeps the remainder: 1.02 carries 0.02 on.
            // After a long frame of 2.5 seconds the following frame takes the second step.
            m_Interval -= 1;
            m_TimeLeft -= 1;
            showTimeLeft();
        }
        return;
    }
    // Reached without a raise, or once its time is used up. The exchange below clears the flag, so
    // ClosePopup is called for an expired raise only, and once.
    Scene::setActive(m_BuffTimer->parentItem(), false);
    // The raise is over, and what this popup shows with it is no longer true.
    if (std::exchange(m_IsUnderBuff, false))
        ClosePopup();
}

// Takes the real time spent paused off the countdown: 30 seconds away shorten it by 30. If nothing
// is left, the next onFrame closes the popup.
void LoyaltyPopup::onPause(bool paused)
{
    if (paused)
        pauseTime = Time::realNow();
    else
        m_TimeLeft -= Time::realNow() - pauseTime;
}

#include "moc_LoyaltyPopup.cpp"
