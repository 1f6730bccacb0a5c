#pragma once

#include "engine/scene/Sprite.h"
#include "engine/widgets/Drawn.h"

#include <QColor>

/// Shows a sprite: `Image { source: "icons/coin"; width: 90; height: 90 }`. It hides Qt Quick's type of that name.
/// A template names a scaling or a fill by its key (`scaling: "Crop"`): in a template compiled ahead, `Image.Crop`
/// is not resolved when it is compiled but looked up as the app runs, and there, beside Qt Quick's type of the same
/// name, it can come out undefined.
class Image : public Drawn {
    Q_OBJECT

public:
    enum Scaling { Fit, Stretch, Crop };
    Q_ENUM(Scaling)
    /// How `fillAmount` uncovers the picture. The radial ones start at the top.
    enum Fill { FromLeft, FromRight, FromTop, FromBottom, Clockwise, CounterClockwise };
    Q_ENUM(Fill)

    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    DRAWN_PROPERTY(Scaling, scaling, restyle)
    DRAWN_PROPERTY(Fill, fill, restyle)
    Q_PROPERTY(float fillAmount READ fillAmount WRITE setFillAmount NOTIFY fillAmountChanged)
    /// Multiplies the picture: white leaves it as it is.
    DRAWN_PROPERTY(QColor, color, restyle)
    DRAWN_PROPERTY(bool, grey, restyle)
    /// Rounds the corners; half the width makes a disc.
    DRAWN_PROPERTY(qreal, radius, restyle)

    Sprite sprite() const { return m_sprite; }
    void setSprite(const Sprite& sprite);
    QString source() const { return m_sprite.id(); }
    void setSource(const QString& id) { setSprite(Sprite(id)); }

    float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float amount);
    QColor color() const { return m_color; }
    void setColor(const QColor& color) { write_color(color); }
    bool isGrey() const { return m_grey; }
    void setGrey(bool grey) { write_grey(grey); }

signals:
    void sourceChanged();
    void fillAmountChanged();

private:
    Drawing draw() override;
    void restyle();
    QImage styled(QSize pixels, QSize whole, qreal radius) const;

    Sprite m_sprite;
    QImage m_styled;
    Scaling m_scaling = Fit;
    Fill m_fill = FromLeft;
    float m_fillAmount = 1;
    QColor m_color = Qt::white;
    bool m_grey = false;
    qreal m_radius = 0;
};
