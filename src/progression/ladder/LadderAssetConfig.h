#pragma once

#include "engine/scene/Behaviour.h"

class Image;

/// The ladder's pictures, which come in the bundle "ladder_asset".
class LadderAssetConfig : public Behaviour {
    Q_OBJECT

public:
    static constexpr auto k_LadderIcon = "LadderIcon";
    static constexpr auto k_LadderBonusBg = "LadderBonusBg";
    static constexpr auto k_Bonus = "Bonus";

    WIRED(List<Sprite>, m_LadderIcons);
    WIRED(List<Sprite>, m_LadderBonusBg);
    WIRED(List<Sprite>, m_LadderBonus);

    /// None for an unknown name or list.
    Sprite GetSprite(const QString& spriteName, const QString& listName) const;
};

/// Puts the ladder's pictures on the images of one screen, fetching them when the first is asked for.
class LadderArt : public Behaviour {
    Q_OBJECT

public:
    void show(Image* image, const QString& spriteName, const QString& listName);

private:
    struct Request {
        Ref<Image> image;
        QString spriteName;
        QString listName;
    };

    void serveRequests();

    Template m_art;
    bool m_isLoading = false;
    List<Request> m_requests;
};
