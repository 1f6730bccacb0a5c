#pragma once

#include "ui/popups/BasicPopup.h"

class Image;
class Label;

/// A row that explains one power-up.
class PowerUpInfo : public Behaviour {
    Q_OBJECT

public:
    WIRED(Label*, m_Title);
    WIRED(Image*, m_Icon);
    WIRED(Label*, m_Describe);

    /// Makes a row for each power-up of the classic room but the coin box, which is never charged for.
    static void listAll(const Template& row, QQuickItem* parent);
};

/// The list of the classic room's power-ups, on its own.
class PowerUpInfoPopup : public BasicPopup {
    Q_OBJECT

public:
    WIRED(Template, m_RowTemplate);
    WIRED(QQuickItem*, m_Content);

private:
    void onCreate() override { PowerUpInfo::listAll(m_RowTemplate, m_Content); }
};
