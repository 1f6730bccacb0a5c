#pragma once

#include <QString>

/// The end of the double-experience boost. Every change raises `UIDoubleXpUpdateEvent`.
class DoubleXpVO {
public:
    DoubleXpVO() = default;
    explicit DoubleXpVO(qint64 endTime) { UpdateExpiredTime(endTime); }
    explicit DoubleXpVO(const QString& endTime);

    void UpdateExpiredTime(qint64 endTime);
    /// Lengthens the boost, or starts one now when it is over.
    void Add(qint64 seconds);
    /// The seconds left; 0 when the boost is over.
    qint64 GetIsOpen() const;

    /// In server time.
    qint64 ExpiredTimestamp = 0;
};
