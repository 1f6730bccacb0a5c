#pragma once

class QNetworkAccessManager;

namespace Network {

/// A manager that will send one more request at once. Each opens at most six connections to a host and queues the rest
/// unseen, behind transfers that may never end, so there are as many managers as it takes.
QNetworkAccessManager& freeManager();

} // namespace Network
