#pragma once

#include <QString>
#include <QStringList>

/// A friend's name as a row shows it: the first word and the second, or only the second's initial for a long name.
struct FriendRowName {
    static constexpr int k_LongName = 16;

    QString FullName;

    static FriendRowName ParseName(const QString& name)
    {
        if (name.isEmpty())
            return {};
        const QStringList words = name.split(' ');
        const bool isLong = name.size() >= k_LongName;
        if (words.size() < 2 || (words[1].isEmpty() && isLong))
            return {name};
        return {words[0] + ' ' + (isLong ? words[1].left(1) + '.' : words[1])};
    }
};
