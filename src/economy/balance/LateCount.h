#pragma once

#include "core/events/Events.h"
#include "core/events/PlayerEvents.h"

/// A screen that counts a paid answer into the header itself hands the counting over when it is left first: the
/// header then counts the stored balances when the answer comes, whatever became of the screen. A failed answer
/// counts too, which changes nothing shown.
class LateCount : public Tracked {
public:
    /// The next `Answer` raised counts the balances once, for each call.
    template <class Answer> static void whenAnswered()
    {
        static int awaited = 0;
        static const bool listening = [] {
            Events::instance().AddListener<Answer>(Owner(&instance()), [] {
                if (awaited == 0)
                    return;
                --awaited;
                Events::instance().Raise(CommonUpdateCoins());
            });
            return true;
        }();
        (void)listening;
        ++awaited;
    }

private:
    static LateCount& instance()
    {
        static LateCount self;
        return self;
    }
};
