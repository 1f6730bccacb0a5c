#pragma once

#include <QColor>
#include <QQuickItem>

/// The face of a glossy block: its body, shaded from light at the top through the base to dark and back, inside the
/// block's rim and above its lip, and the gloss across the body's upper half. Both are rounded rectangles of the scene
/// graph, drawn as a Rectangle with a Gradient draws them, but without the dozen items and stops that they take in
/// QML; a screen holds many blocks, and each is made whenever the screen is.
class SlabFace : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(qreal rim READ rim WRITE setRim NOTIFY shapeChanged)
    Q_PROPERTY(qreal lip READ lip WRITE setLip NOTIFY shapeChanged)
    /// The block's own corner radius; the body's follows it inside the rim.
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY shapeChanged)
    Q_PROPERTY(QColor light READ light WRITE setLight NOTIFY shadesChanged)
    Q_PROPERTY(QColor base READ base WRITE setBase NOTIFY shadesChanged)
    Q_PROPERTY(QColor dark READ dark WRITE setDark NOTIFY shadesChanged)
    Q_PROPERTY(QColor gloss READ gloss WRITE setGloss NOTIFY shadesChanged)
    Q_PROPERTY(QColor glossFaint READ glossFaint WRITE setGlossFaint NOTIFY shadesChanged)

public:
    SlabFace();

    qreal rim() const { return m_rim; }
    void setRim(qreal rim) { change(m_rim, rim, &SlabFace::shapeChanged); }
    qreal lip() const { return m_lip; }
    void setLip(qreal lip) { change(m_lip, lip, &SlabFace::shapeChanged); }
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius) { change(m_radius, radius, &SlabFace::shapeChanged); }
    QColor light() const { return m_light; }
    void setLight(const QColor& color) { change(m_light, color, &SlabFace::shadesChanged); }
    QColor base() const { return m_base; }
    void setBase(const QColor& color) { change(m_base, color, &SlabFace::shadesChanged); }
    QColor dark() const { return m_dark; }
    void setDark(const QColor& color) { change(m_dark, color, &SlabFace::shadesChanged); }
    QColor gloss() const { return m_gloss; }
    void setGloss(const QColor& color) { change(m_gloss, color, &SlabFace::shadesChanged); }
    QColor glossFaint() const { return m_glossFaint; }
    void setGlossFaint(const QColor& color) { change(m_glossFaint, color, &SlabFace::shadesChanged); }

signals:
    void shapeChanged();
    void shadesChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    /// The body, in the face's own coordinates, and its corner radius.
    QRectF body() const;
    qreal bodyRadius() const;
    /// The gloss, in the face's own coordinates, and its corner radius.
    QRectF glossRect() const;
    qreal glossRadius() const;

    template <typename T> void change(T& field, const T& value, void (SlabFace::*signal)())
    {
        if (field == value)
            return;
        field = value;
        update();
        emit(this->*signal)();
    }

    qreal m_rim = 0;
    qreal m_lip = 0;
    qreal m_radius = 0;
    QColor m_light;
    QColor m_base;
    QColor m_dark;
    QColor m_gloss;
    QColor m_glossFaint;
};
