#pragma once

#include "engine/scene/Wiring.h"

/// One entry of the root object's view table.
class ViewVO : public QObject {
    Q_OBJECT

public:
    WIRED(QString, name);
    /// A template that is shown at once, in place of the one that `templateName` names.
    WIRED_OPTIONAL(Template, view);
    /// Looked for under "Views/", and failing that in the bundle named after the view.
    WIRED(QString, templateName);
    /// What the view makes as it arrives, compiled ahead with it (`SocialEngine::prepareView`).
    WIRED_OPTIONAL(List<Template>, companions);
    /// Of a room; 0 for the other views.
    WIRED_AS(int, GameID, gameId) = 0;

    QString Name() const { return withGameId(name); }
    QString TemplateName() const { return withGameId(templateName); }

private:
    QString withGameId(const QString& base) const { return GameID > 0 ? base + QString::number(GameID) : base; }
};
