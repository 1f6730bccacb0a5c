/*
 * Shows a rise in loyalty level and changes each privilege from its old value to the new one.
 * `SetUpPopup` must come before `onStart`, which reads both levels' rows and builds one line per
 * listed privilege. `load` starts the opening, which waits for blocking coin flights, grows the
 * popup and starts the badge effect. When that effect reports its end, `updateValues` walks the
 * stored lines one by one, scrolling the list as it goes.
 */
#include "economy/loyalty/LoyaltyLevelupPopup.h"

#include "backend/SocialImpl.h"
#include "core/audio/VOSource.h"
#include "core/events/CoreEvents.h"
#include "core/localization/Localization.h"
#include "core/root/SocialEngine.h"
#include "core/scene/TransformUtils.h"
#include "core/util/Utils.h"
#include "economy/loyalty/LoyaltyEffects.h"
#include "economy/loyalty/LoyaltyVO.h"
#include "economy/loyalty/PrivilegeTexts.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "ui/effects/EffectManager.h"

REGISTER_QML_TYPE(LoyaltyLevelupPopup)

namespace {

constexpr float k_StartingSize = 0.6f;
constexpr float k_OpeningTime = 0.5f;
constexpr float k_ChangeTime = 0.5f;
constexpr float k_Pause = 0.5f;
constexpr float k_DoneScale = 1.2f;
/// How far the list moves for each privilege past the third, of its whole travel.
constexpr double k_ScrollStep = -0.22222222;
const QString k_Prefix = "+ ";

Dict rowAt(const List<Dict>& rows, int level)
{
    // A level outside the table gives an empty row; if that is the old level, no lines are built.
    return rows.hasIndex(level) ? rows[level] : Dict();
}

Label* valueLabel(QQuickItem* line)
{
    // The first label holds the privilege's name and the second its value. Inactive labels are
    // counted as well, so hiding one doesn't shift the order.
    const List<Label*> labels = Scene::findAllInChildren<Label>(line, Scene::Search::WithInactive);
    if (labels.count() < 2)
        throw Error("A privilege line needs two labels");
    return labels[1];
}

std::optional<float> number(const Value& value)
{
    bool isNumber = false;
    const float parsed = value.text().toFloat(&isNumber);
    return isNumber ? std::optional(parsed) : std::nullopt;
}

/// The text as it stands while `from` turns into `to`, letter by letter from the left.
QString turning(const QString& from, const QString& to, double along)
{
    const int done = int(std::round(along * to.size()));
    return to.left(done) + from.mid(done, std::max<qsizetype>(0, from.size() - done));
}

} // namespace

void LoyaltyLevelupPopup::SetUpPopup(int levelBefore, int levelAfter)
{
    m_LevelBefore = levelBefore;
    m_LevelAfter = levelAfter;
}

void LoyaltyLevelupPopup::onStart()
{
    // Registered before the effect can be started, so its end isn't missed.
    m_EffectController->AnimationComplete.add(this, &LoyaltyLevelupPopup::OnEffectComplete);
    // The popup starts at 0.6 of its size, and `opening` grows it to 1.
    transform().setScale(Vec2(k_StartingSize, k_StartingSize));
    const List<Dict>& rows = SocialEngine::backend().LoyaltyVO()->PrivilegeDictionary();
    m_UserPrivilegiesBefore = rowAt(rows, m_LevelBefore);
    m_UserPrivilegiesAfter = rowAt(rows, m_LevelAfter);
    m_EffectController->LevelBefore = m_LevelBefore;
    m_EffectController->LevelAfter = m_LevelAfter;
    // The old level's row decides which lines exist and in what order; the new row only supplies
    // values for them.
    for (const auto& [key, value] : m_UserPrivilegiesBefore) {
        if (!PrivilegeTexts::isListed(key))
            continue;
        QQuickItem* line = TransformUtils::Instantiate(m_PrivilegeDescription, DescriptionParent);
        Transform(line).setScale(1);
        const List<Label*> labels = Scene::findAllInChildren<Label>(line, Scene::Search::WithInactive);
        labels.front()->setText(PrivilegeTexts::name(key));
        valueLabel(line)->setText(PrivilegeTexts::value(value, k_Prefix));
        // The key stays with its line so that `updateValues` can look up both levels' values for
        // it.
        m_PrivilegeGOs.push_back({key, Ref<QQuickItem>(line)});
    }
}

void LoyaltyLevelupPopup::load()
{
    startTask(opening());
}

Task LoyaltyLevelupPopup::opening()
{
    // A coin flight that holds the screen comes first.
    const auto isFree = [](const char* effect) {
        return [effect] { return !EffectManager::getInstance()->IsEffectActive(effect); };
    };
    // The waits run one after the other: the second effect is checked only once the first is
    // inactive.
    co_await Wait::until(isFree("effect_popup_coins_withblock"));
    co_await Wait::until(isFree("effect_hourly_coins_withblock"));
    // Without the default animation the sound, the growth, the open event and the start of the
    // badge effect are all left out.
    if (!defaultAnim)
        co_return;
    VOSource::PlayAndDisposeGlobal(m_OpenSound);
    // The easing overshoots full size and settles back. Waiting for it means the event and the
    // badge effect come only once the popup has its final size.
    co_await Tween::scale(item(), 1, k_OpeningTime).ease(Ease::OutBack).finished();
    Events::instance().Raise(UIPopupOpenEvent{{"name", name()}});
    m_EffectController->StartAnimation();
}

void LoyaltyLevelupPopup::OnEffectComplete()
{
    startTask(updateValues());
}

Task LoyaltyLevelupPopup::updateValues()
{
    // The player can't scroll while the code moves the list; this is undone after the last line.
    m_ScrollRect->setScrollable(false);
    int counter = 1;
    for (const auto& [key, line] : m_PrivilegeGOs) {
        const Value before = m_UserPrivilegiesBefore.get(key);
        const Value after = m_UserPrivilegiesAfter.get(key);
        // Values are compared as text. An unchanged privilege, or a line that no longer exists,
        // skips the animation but still counts towards the scrolling.
        if (before.text() != after.text() && line) {
            Label* label = valueLabel(line);
            Tween change;
            // The new value picks the kind of change: a number counts up or down as a percentage,
            // anything else changes letter by letter. An old value that isn't a number makes the
            // count begin at 0.
            if (const auto target = number(after)) {
                change = Tween::value(this, number(before).value_or(0), *target, k_ChangeTime, [label](double shown) {
                    label->setText(k_Prefix + Utils::ConverToPercentage(shown));
                });
            } else {
                // Both texts are looked up by their lower-case form before the tween starts, and
                // each step is put in capitals when shown.
                const QString from = Localization::Localize(before.text().toLower());
                const QString to = Localization::Localize(after.text().toLower());
                change = Tween::value(this, 0, 1, k_ChangeTime, [label, from, to](double along) {
                    label->setText(turning(from, to, along).toUpper());
                });
            }
            change.onComplete(this, [this, label] {
                label->setScale(k_DoneScale);
                label->setColor(m_ColorOnComplete);
            });
            // This pause is as long as the change, and another follows below, so a changed line
            // takes about 1 second and an unchanged one 0.5.
            co_await Wait::seconds(k_Pause);
        }
        if (counter >= 4) {
            // The step grows with the line and is added to the current position. From 1, the
            // fourth line leads to about 0.78 and the fifth to 0.33; the sixth would fall below
            // zero and is held at 0.
            const double position = m_ScrollRect->verticalPosition() + (counter - 3) * k_ScrollStep;
            m_ScrollRect->setVerticalPosition(float(std::clamp(position, 0.0, 1.0)));
        }
        ++counter;
        co_await Wait::seconds(k_Pause);
    }
    m_ScrollRect->setScrollable(true);
}

#include "moc_LoyaltyLevelupPopup.cpp"
