#pragma once

#include "engine/scene/Wiring.h"

/// Templates that are looked up by name before the built-in ones.
class SimpleAssetList : public QObject {
    Q_OBJECT

public:
    WIRED(List<Template>, m_KeyValueList);

    /// The first template of that name, or none.
    Template find(const QString& name) const;
};
