#pragma once

#include "engine/scene/Behaviour.h"

class ScrollView;

/// Makes the scroll view that it stands on follow another one's position along one axis.
class ScrollRectLinker : public Behaviour {
    Q_OBJECT

public:
    /// Keeps the follower still while the leader is pulled past its end.
    WIRED(bool, clamp) = true;
    WIRED_OPTIONAL(ScrollView*, controllingScrollRect);

protected:
    virtual void follow(ScrollView& scrollRect, Vec2 position) = 0;

private:
    void onCreate() override;
};

class HorizontalScrollRectLinker : public ScrollRectLinker {
    Q_OBJECT

    void follow(ScrollView& scrollRect, Vec2 position) override;
};

class VerticalScrollRectLinker : public ScrollRectLinker {
    Q_OBJECT

    void follow(ScrollView& scrollRect, Vec2 position) override;
};
