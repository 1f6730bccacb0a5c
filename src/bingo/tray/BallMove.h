// The ways in which a machine shows its extra balls. Each works on the scene's tray.
#pragma once

#include "engine/base/List.h"

#include <QtGlobal>

#include <memory>

class GameEvent;

namespace BallMove {

enum class eBallMoveLogic { None, LastBallUnseen };

class IBallMoveLogic {
public:
    virtual ~IBallMoveLogic() = default;
    /// `event` is the server's answer with an extra ball.
    virtual void MoveBall(const GameEvent& event) = 0;
    virtual void showMissedEB(const List<quint8>& numbers) = 0;
};

/// Every extra ball flies into the tray.
class DefaultLogic : public IBallMoveLogic {
public:
    void MoveBall(const GameEvent& event) override;
    void showMissedEB(const List<quint8>& numbers) override;
};

/// The last one does not fly, but appears on the large ball outside the tray.
class LastBallUnseenLogic : public DefaultLogic {
public:
    void MoveBall(const GameEvent& event) override;
    void showMissedEB(const List<quint8>& numbers) override;
};

namespace BallMoveLogicFactory {
/// Null for a value that is none of the enumeration's.
std::unique_ptr<IBallMoveLogic> GetLogicByEnum(eBallMoveLogic logic);
} // namespace BallMoveLogicFactory

} // namespace BallMove
