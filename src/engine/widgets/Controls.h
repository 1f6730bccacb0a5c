// The widgets that take touches. They have no look of their own: the kit gives them one.
#pragma once

#include "engine/scene/Behaviour.h"

class Toggle;

/// Takes the touches that land on it, so that nothing behind it gets them. A scroll view around it may take over a
/// touch that turns into a drag, unless `keepsDrag` is set.
class PointerArea : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool interactable READ isInteractable WRITE setInteractable NOTIFY interactableChanged)
    /// A finger is down, and inside.
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool keepsDrag READ keepMouseGrab WRITE setKeepMouseGrab)

public:
    PointerArea();

    /// One that is not interactable still stops touches, but does nothing with them.
    bool isInteractable() const { return m_interactable; }
    void setInteractable(bool interactable);
    bool isPressed() const { return m_pressed; }

    /// With the finger's scene position. Every down is followed by one up, also when the touch is taken away.
    Callbacks<Vec2> onPointerDown;
    Callbacks<Vec2> onPointerMove;
    Callbacks<Vec2> onPointerUp;

signals:
    void interactableChanged();
    void pressedChanged();
    /// A finger was lifted inside while this was shown but not interactable: a look may answer that it is shut.
    void refused();

protected:
    /// The finger went down or moved, at a point of this item.
    virtual void touched(QPointF /*point*/) {}
    /// The finger was lifted inside.
    virtual void tapped() {}

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void follow(QPointF point, const Callbacks<Vec2>& listeners);
    void endTouch();
    void setPressed(bool pressed);
    bool responds() const;

    bool m_interactable = true;
    bool m_pressed = false;
    bool m_touching = false;
    bool m_refusing = false;
    Vec2 m_finger;
};

/// Connect in the template (`onClicked: shop.buy()`) or in code (`onClick.add(this, &Shop::buy)`).
class Button : public PointerArea {
    Q_OBJECT

public:
    Callbacks<> onClick;

    /// As a tap would: what a template binds to `onClicked` runs too.
    void click() { tapped(); }

signals:
    void clicked();

protected:
    void tapped() override;
};

/// Keeps at most one of its toggles on.
class ToggleGroup : public Behaviour {
    Q_OBJECT

public:
    /// Whether a tap may switch off the one that is on.
    WIRED(bool, allowSwitchOff) = false;

    Toggle* activeToggle() const;
    void setAllOff();

private:
    friend class Toggle;
    List<Ref<Toggle>> m_toggles;
};

class Toggle : public Button {
    Q_OBJECT
    Q_PROPERTY(bool checked READ isOn WRITE setOn NOTIFY checkedChanged)
    Q_PROPERTY(ToggleGroup* group READ group WRITE setGroup)

public:
    bool isOn() const { return m_on; }
    /// Tells `onValueChanged` and `toggled` of a change, as a tap does.
    void setOn(bool on);
    void setOnWithoutNotify(bool on);
    ToggleGroup* group() const { return m_group; }
    void setGroup(ToggleGroup* group);

    Callbacks<bool> onValueChanged;

signals:
    void checkedChanged();
    void toggled(bool on);

protected:
    void tapped() override;

private:
    bool m_on = false;
    Ref<ToggleGroup> m_group;
};

/// A value along the item's width. One that is not interactable serves as a progress bar.
class Slider : public PointerArea {
    Q_OBJECT
    Q_PROPERTY(float value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(float minimum READ minimum WRITE setMinimum NOTIFY valueChanged)
    Q_PROPERTY(float maximum READ maximum WRITE setMaximum NOTIFY valueChanged)
    Q_PROPERTY(bool wholeNumbers MEMBER m_wholeNumbers)
    /// Where the value lies between the limits, from 0 to 1.
    Q_PROPERTY(float fraction READ fraction NOTIFY valueChanged)
    /// From 2, the value stops only at that many evenly spaced positions, the limits included.
    Q_PROPERTY(int numberOfSteps MEMBER m_numberOfSteps)

public:
    Slider();

    float value() const;
    void setValue(float value);
    float minimum() const { return m_minimum; }
    void setMinimum(float minimum);
    float maximum() const { return m_maximum; }
    void setMaximum(float maximum);
    float fraction() const;
    int numberOfSteps() const { return m_numberOfSteps; }
    void setNumberOfSteps(int steps) { m_numberOfSteps = steps; }
    /// Moves it without telling `onValueChange`.
    void setValueWithoutNotify(float value);

    Callbacks<float> onValueChange;

signals:
    void valueChanged();

private:
    void touched(QPointF point) override;

    float m_value = 0;
    float m_minimum = 0;
    float m_maximum = 1;
    bool m_wholeNumbers = false;
    int m_numberOfSteps = 0;
};

/// Fades its object as a whole, and switches the controls inside it.
class Group : public Behaviour {
    Q_OBJECT

public:
    /// While false, no control inside responds.
    WIRED(bool, interactable) = true;

    float alpha() const { return static_cast<float>(item()->opacity()); }
    void setAlpha(float alpha) { item()->setOpacity(alpha); }
    /// While false, touches pass through to what lies behind.
    void setBlocksTouches(bool blocks) { item()->setEnabled(blocks); }
};
