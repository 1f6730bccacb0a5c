// What the desktop stand-ins of the social networks share: the player they remember, their sheet, their server.
#pragma once

#include "engine/base/Value.h"
#include "engine/web/WebRequest.h"
#include "platform/desktop/SystemSheet.h"

namespace NetworkAccount {

/// The network's own record of its player, in the data folder, apart from the game's preferences, which logging out
/// wipes. It holds credentials, so only the owner may read it. Empty when there is none.
Dict load(const QString& fileName);
void save(const QString& fileName, const Dict& record);
void forget(const QString& fileName);

/// The player whom a network signs in, unless `setting` names another.
QString accountName(const QString& setting = {});

/// The choice that the setting makes in the player's place, in a later frame; without one, the sheet's.
void ask(const QString& setting, const QString& title, const QString& text, const List<SystemSheet::Choice>& choices,
         SystemSheet::OnChoice onChoice, const Owner& owner);

/// The JSON answer of the network's server, or why there is none. The answer is never logged: it holds credentials.
struct Answer {
    Value json;
    QByteArray body;
    QString error;
};
/// Posts `form` to the address that the setting `addressSetting` holds, followed by `path`.
void post(const QString& addressSetting, const QString& path, const WebRequest::Form& form, const Owner& owner,
          std::function<void(const Answer&)> onAnswer);

} // namespace NetworkAccount
