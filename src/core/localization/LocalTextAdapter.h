#pragma once

#include "engine/scene/Behaviour.h"

class CurvedText;
class Label;

/// Writes a text to its object's label, and has a curved label bend it. It removes itself from an object without one.
class LocalTextAdapter : public Behaviour {
    Q_OBJECT

public:
    void setText(const QString& text);

private:
    void onCreate() override;
    void findLabel();

    Ref<Label> m_Label;
    Ref<CurvedText> m_CurvedText;
};
