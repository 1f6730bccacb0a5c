/*
 * Turns mouse events into presses, drags, taps and refusals, and builds buttons, toggles and
 * sliders on them. A press decides once whether the touch counts; from then on follow() hands each
 * point to touched(), which moves a slider, and then to the listeners. A release or a lost grab
 * goes through endTouch(), and tapped() runs only after it. Toggles switch each other off through
 * their shared group, while a slider stores the wanted value raw and limits it when read.
 */
#include "engine/widgets/Controls.h"

REGISTER_QML_TYPE(PointerArea)
REGISTER_QML_TYPE(Button)
REGISTER_QML_TYPE(Toggle)
REGISTER_QML_TYPE(ToggleGroup)
REGISTER_QML_TYPE(Slider)
REGISTER_QML_TYPE(Group)

PointerArea::PointerArea()
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void PointerArea::setInteractable(bool interactable)
{
    if (std::exchange(m_interactable, interactable) == interactable)
        return;
    if (!interactable)
        setPressed(false);
    emit interactableChanged();
}

bool PointerArea::responds() const
{
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        if (const Group* group = Scene::find<Group>(item); group && !group->interactable)
            return false;
    }
    return m_interactable && isVisible();
}

void PointerArea::mousePressEvent(QMouseEvent* event)
{
    // Qt cannot map a touch into an item of scale 0, and takes the item to lie unscaled in the window's corner.
    if (!itemTransform(nullptr, nullptr).isInvertible())
        return event->ignore();
    m_touching = responds();
    // Only the item's own flag counts here: an interactable item inside a Group that is switched
    // off emits no refusal.
    m_refusing = !m_interactable && isVisible();
    follow(event->position(), onPointerDown);
}

void PointerArea::mouseMoveEvent(QMouseEvent* event)
{
    follow(event->position(), onPointerMove);
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event)
{
    // Read before endTouch(), which clears m_touching. responds() is asked again below, because an
    // up listener may have switched the item off.
    const bool isTap = m_touching && contains(event->position());
    const bool isRefused = std::exchange(m_refusing, false) && contains(event->position());
    endTouch();
    if (isTap && responds())
        shielded([this] { tapped(); });
    else if (isRefused && !m_interactable)
        emit refused();
}

void PointerArea::mouseUngrabEvent()
{
    m_refusing = false;
    endTouch();
}

void PointerArea::follow(QPointF point, const Callbacks<Vec2>& listeners)
{
    if (!m_touching)
        return;
    // Measured from the item's centre with y upwards: in an item of 100 by 40, the top right
    // corner (100, 0) becomes (50, 20).
    m_finger = Transform(this).toScene(Vec2(point - boundingRect().center()) * Vec2(1, -1));
    setPressed(m_interactable && contains(point));
    shielded([&] {
        touched(point);
        listeners(m_finger);
    });
}

void PointerArea::endTouch()
{
    setPressed(false);
    // Cleared before the listeners run, so that a second call, such as an ungrab after a release,
    // sends no second up.
    if (std::exchange(m_touching, false))
        shielded([this] { onPointerUp(m_finger); });
}

void PointerArea::setPressed(bool pressed)
{
    if (std::exchange(m_pressed, pressed) != pressed)
        emit pressedChanged();
}

void Button::tapped()
{
    emit clicked();
    onClick();
}

Toggle* ToggleGroup::activeToggle() const
{
    return m_toggles.firstWhere([](const Toggle* toggle) { return toggle && toggle->isOn(); });
}

void ToggleGroup::setAllOff()
{
    if (Toggle* active = activeToggle())
        active->setOn(false);
}

void Toggle::setOn(bool on)
{
    if (m_on == on)
        return;
    setOnWithoutNotify(on);
    emit toggled(on);
    shielded([&] { onValueChanged(on); });
}

void Toggle::setOnWithoutNotify(bool on)
{
    if (m_on == on)
        return;
    // Done while this one still counts as off, or activeToggle() could return this one. The toggle
    // switched off does tell its listeners.
    if (on && m_group)
        m_group->setAllOff();
    m_on = on;
    emit checkedChanged();
}

void Toggle::setGroup(ToggleGroup* group)
{
    if (m_group)
        m_group->m_toggles.removeOne(this);
    m_group = group;
    if (group)
        group->m_toggles.push_back(this);
}

void Toggle::tapped()
{
    if (!m_on || !m_group || m_group->allowSwitchOff)
        setOn(!m_on);
    Button::tapped();
}

Slider::Slider()
{
    setKeepMouseGrab(true);
}

// Limited when read, so that a template may set the value before the limits.
float Slider::value() const
{
    // std::clamp needs ordered limits, hence the inner max for a maximum below the minimum.
    const float limited = std::clamp(m_value, m_minimum, std::max(m_minimum, m_maximum));
    if (m_numberOfSteps >= 2 && m_maximum > m_minimum) {
        const float gaps = float(m_numberOfSteps - 1);
        // With limits 0 and 10 and 5 steps there are 4 gaps: 6 lies at 2.4 gaps, rounds to 2, and
        // reads as 5.
        return m_minimum +
               std::round((limited - m_minimum) / (m_maximum - m_minimum) * gaps) / gaps * (m_maximum - m_minimum);
    }
    return m_wholeNumbers ? std::round(limited) : limited;
}

void Slider::setValueWithoutNotify(float wanted)
{
    const float before = value();
    m_value = std::isnan(wanted) ? m_minimum : wanted;
    if (value() != before)
        emit valueChanged();
}

void Slider::setValue(float wanted)
{
    // Compared as read, not as stored, so a drag within one step tells nobody.
    const float before = value();
    // NaN is unequal even to itself, and would signal a change at every set.
    m_value = std::isnan(wanted) ? m_minimum : wanted;
    if (value() == before)
        return;
    emit valueChanged();
    shielded([this] { onValueChange(value()); });
}

void Slider::setMinimum(float minimum)
{
    m_minimum = minimum;
    emit valueChanged();
}

void Slider::setMaximum(float maximum)
{
    m_maximum = maximum;
    emit valueChanged();
}

float Slider::fraction() const
{
    return Math::clamp01((value() - m_minimum) / (m_maximum - m_minimum));
}

void Slider::touched(QPointF point)
{
    setValue(Math::lerp(m_minimum, m_maximum, static_cast<float>(point.x() / width())));
}

#include "moc_Controls.cpp"
