/*
 * Lays prize values round a disc as labels and spins the disc onto the label of a given value.
 * InitUI has to run before a spin, since it fills LabelDic (value to angle) and m_AngleLabelPair
 * (angle to label), which the later calls look up. spinTo then runs one tween: its updates go to
 * stopperStep for the knocks, and its end goes to OnSpinningComplete, which raises
 * FinishedSpinning and lets OnClose work. The paid disc overrides both ends of that path, noting
 * the winning label before the spin and darkening the others before it reports the finish.
 */
#include "economy/wheels/HourlyWheelScript.h"

#include "backend/SocialImpl.h"
#include "backend/contents/ProductVO.h"
#include "backend/records/GameVO.h"
#include "core/diagnostics/QA.h"
#include "core/root/SocialEngine.h"
#include "core/scene/TransformUtils.h"
#include "core/util/Utils.h"
#include "economy/wheels/WheelScreens.h"
#include "engine/time/Time.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/Label.h"
#include "ui/popups/BasicPopup.h"

#include <QQuickItem>

namespace HourlyBonus {

REGISTER_QML_TYPE(HourlyWheelScript)
REGISTER_QML_TYPE(HourlyPaidWheelScript)

namespace {

/// The hourly wheel's values: the server's, sorted, and filled up to the slots from the list as the server sent it.
List<qint64> hourlyValues()
{
    const List<qint64> source = SocialEngine::backend().GameVO()->HourlySpinValues();
    List<qint64> values = source;
    std::ranges::sort(values);
    const int count = source.count();
    // With 12 values, i runs from 13 to 16 and appends source[1] to source[4], after the sorted
    // part and unsorted themselves. The count > 0 test also keeps the remainder from dividing by
    // zero.
    for (int i = count + 1; count > 0 && i <= HourlyWheelScript::k_Slots; ++i)
        values.push_back(source[i % count]);
    return values;
}

/// A turn between two angles as a rotation sees it: the short way, from -180 to 180 degrees.
float turnBetween(float from, float to)
{
    // fmod keeps the sign of the difference: from 350 to 10 it gives -340, which the second branch
    // turns into 20.
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180)
        turn -= 360;
    else if (turn <= -180)
        turn += 360;
    return turn;
}

void closePopupOf(QQuickItem* item)
{
    if (auto* popup = Scene::findInParents<BasicPopup>(item))
        popup->ClosePopup();
}

} // namespace

void HourlyWheelScript::SetSpinValues(const std::shared_ptr<ProductVO>& product)
{
    // A null product stores an empty list, which is not the same as no list: SpinValues then
    // returns it instead of the hourly values, and InitUI closes the popup.
    setSpinValues(product ? product->GetWheelCoins() : List<qint64>());
    InitUI();
}

List<qint64> HourlyWheelScript::SpinValues() const
{
    return m_SpinValues ? *m_SpinValues : hourlyValues();
}

float HourlyWheelScript::DiscAngle() const
{
    return Transform(item()).rotation();
}

void HourlyWheelScript::InitUI()
{
    const List<qint64> values = SpinValues();
    const int count = values.count();
    m_AngleCounter = m_FirstSliceAngleStart;
    m_SliceAmount = count;
    m_AnglePerSlice = count == 0 ? 0 : 360 / count;
    if (count == 0) {
        // Nothing to win: a wheel without values cannot be shown.
        QA::LogError("a wheel without values");
        return closePopupOf(item());
    }

    LabelDic.clear();
    m_AngleLabelPair.clear();
    // Both divisions are whole-number ones. With 16 values a slice is 22 and its half 11, so the
    // first label stands at 11.25 + 11 = 22.25, and each next one 22.5 further, up to 359.75.
    float angle = std::fmod(m_FirstSliceAngleStart + static_cast<float>(m_AnglePerSlice / 2), 360.0f);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            angle = std::fmod(angle + m_AngleSpace + static_cast<float>(m_AnglePerSlice), 360.0f);
        // Label angles run clockwise from the top, screen angles counter-clockwise from the right:
        // 22.25 becomes 67.75.
        float screenAngle = 90 - angle;
        while (screenAngle < 0)
            screenAngle += 360;

        QQuickItem* made = TransformUtils::InstantiateUIElement(m_Font, item());
        auto* label = qobject_cast<Label*>(made);
        if (!label)
            throw Error("a wheel's label template must be a Label");
        label->setObjectName("label");
        label->setSize({m_LableSize.x(), m_LableSize.y()});
        label->write_size(m_ResizeTextMaxSize);
        label->write_minimumSize(m_ResizeTextMinSize);
        label->write_horizontalAlignment(Qt::AlignLeft);
        label->write_verticalAlignment(Qt::AlignVCenter);
        label->setText(Utils::FormatNumber(static_cast<double>(values[i])));

        // When a value occurs twice, the later slot replaces the earlier one here, so a spin stops
        // at the last label of that value. The map by angle still keeps both labels.
        LabelDic.insert(values[i], angle);
        m_AngleLabelPair.insert(angle, label);
        const double radians = Utils::ConvertToRadians(screenAngle);
        Transform place(label);
        place.setLocalPosition(Vec2(static_cast<float>(std::cos(radians)) * m_LabelDistanceFromCenter,
                                    static_cast<float>(std::sin(radians)) * m_LabelDistanceFromCenter));
        place.setRotation(screenAngle + 180);
    }
}

void HourlyWheelScript::SetStartOnLabel(qint64 value)
{
    QA::Log("Start at: " + QString::number(value));
    // A value without a label leaves the earlier target in place, which is 99 before the first
    // hit.
    m_AngleOfLabelToStopAt = LabelDic.value(value, m_AngleOfLabelToStopAt);
    // Turning the disc by a label's own angle brings that label to the top: 67.75 + 22.25 = 90.
    Transform(item()).setRotation(m_AngleOfLabelToStopAt);
}

void HourlyWheelScript::onStart()
{
    m_LastRotation = DiscAngle();
}

void HourlyWheelScript::StartSpin(qint64 value)
{
    QA::Log("Stop at: " + QString::number(value));
    m_AngleOfLabelToStopAt = LabelDic.value(value, m_AngleOfLabelToStopAt);
    spinTo(m_AngleOfLabelToStopAt);
}

void HourlyWheelScript::spinTo(float target)
{
    m_LastRotation = DiscAngle();
    // Whole turns are added to the target, so they lengthen the spin without changing the resting
    // label: 22.25 becomes 1462.25 with four turns.
    m_RotationTween = Tween::rotate(item(), target + static_cast<float>(m_NumberOfFinishingSpins) * 360, 6)
                          .ease(static_cast<QEasingCurve::Type>(m_StoppedOnTheLabelCurve))
                          .onStart(this, [this] { StartSpinning(); })
                          .onUpdate(this, [this] { stopperStep(); })
                          .onComplete(this, [this] { OnSpinningComplete(); });
}

void HourlyWheelScript::stopperStep()
{
    const float now = DiscAngle();
    const float turned = turnBetween(m_LastRotation, now);
    // This is in degrees per update, not per second, and it is what AngularVelocity returns.
    magnitude = std::abs(turned);
    m_LastRotation = now;

    m_AngleCounter += turned;
    const float m = std::fmod(m_AngleCounter, k_PegAngle);
    // The remainder drops when the counter passes a multiple of the peg angle: from 43 to 45 it
    // goes from 21 to 1, and the stopper is knocked.
    if (m < m_LastPinDelta) {
        mySequence.complete();
        const bool late = turned < 0.5f && m_RotationTween.elapsedPercentage() > 0.92f;
        float duration = late ? 3.8f : 0.5f;
        const float knock = late ? -40 : -30;
        // The faster the disc, the shorter the knock: a step of 4.5 degrees halves 0.5 to 0.25,
        // and from 9 degrees on nothing is left.
        duration *= 1 - std::abs(turned / 9);
        if (duration > 2)
            return;
        // A knock as long as the turn between two updates, or longer, would never be seen.
        duration = std::max(duration, 0.0f);
        mySequence = Tween::sequence(this)
                         .appendInterval(0.02f)
                         .append(Tween::rotate(m_Stopper, knock, duration))
                         .append(Tween::rotate(m_Stopper, 0, 0.1f));
    }
    m_LastPinDelta = m;
}

void HourlyWheelScript::OnSpinningComplete()
{
    QA::Log("FINISHED SPINNING");
    // The handlers run before the flag is set, so IsStoped is still false inside them on the first
    // spin.
    FinishedSpinning();
    finishedSpinning = true;
}

void HourlyWheelScript::CompleteSpinAni()
{
    if (m_RotationTween.isPlaying())
        m_RotationTween.setTimeScale(10);
}

void HourlyWheelScript::OnClose()
{
    if (finishedSpinning)
        closePopupOf(item()->parentItem());
}

void HourlyPaidWheelScript::onStart()
{
    HourlyWheelScript::onStart();
    m_AngleCounter = 0;
    ResetWheel();
}

void HourlyPaidWheelScript::ResetWheel()
{
    Scene::setActive(m_WinOutline, false);
    m_Mask->setAlpha(0);
    // The mask goes above the labels, an earlier winner included; OnSpinningComplete later lifts
    // only the winning label over it.
    Scene::setAsLastSibling(m_Mask->item());
}

void HourlyPaidWheelScript::StartSpin(qint64 value)
{
    ResetWheel();
    const List<qint64> values = SpinValues();
    // A value that no label carries is replaced by one from the wheel, so that the disc has a
    // place to stop. Only the landing changes, not the caller's amount.
    if (!LabelDic.contains(value) && !values.empty())
        value = values[Random::range(0, values.count())];
    // The lookup by float is exact because InitUI stored the same angle in both maps.
    m_WinLabel = LabelDic.contains(value) ? m_AngleLabelPair.value(LabelDic.value(value)) : Ref<QQuickItem>();
    HourlyWheelScript::StartSpin(value);
}

void HourlyPaidWheelScript::ShowBlackInner(const List<int>& sliceIndexes)
{
    if (m_PaidWedgeWheelInner)
        m_PaidWedgeWheelInner->m_BlackInner->SetInnerAngle(sliceIndexes);
}

void HourlyPaidWheelScript::OnSpinningComplete()
{
    // The base method runs only after this fade, so FinishedSpinning, and with it the popup's
    // prize, waits for the darkening.
    Tween::value(this, m_Mask->alpha(), 0.5, 1, [mask = Ref<Group>(m_Mask.get())](double alpha) {
        if (mask)
            mask->setAlpha(static_cast<float>(alpha));
    }).onComplete(this, [this] {
        Scene::setActive(m_WinOutline, true);
        if (m_WinLabel)
            Scene::setAsLastSibling(m_WinLabel);
        HourlyWheelScript::OnSpinningComplete();
    });
}

} // namespace HourlyBonus

#include "moc_HourlyWheelScript.cpp"
