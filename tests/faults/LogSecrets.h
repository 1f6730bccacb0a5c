// What signs a player in or reaches them, as the app sent it, and the logs that must never hold it whole.
#pragma once

#include <QStringList>
#include <QtGlobal>

class Journey;

/// The Qt messages of the sandbox, which runs in this process, heard while it lives.
class QtMessagesHeard {
public:
    QtMessagesHeard();
    ~QtMessagesHeard();
    QtMessagesHeard(const QtMessagesHeard&) = delete;
    QtMessagesHeard& operator=(const QtMessagesHeard&) = delete;

    static const QStringList& texts() { return s_texts; }

private:
    static inline QStringList s_texts;
    static inline QtMessageHandler s_earlier = nullptr;
};

/// The token that the phone's push service gave the app, kept in its data folder; empty before it registered.
QString pushToken(const Journey& journey);
/// Each once: the networks' tokens, codes and the Apple identifier that the app sent the sandbox to sign in and link
/// with, the phone's push token, and the support addresses, those the backend knows of its players and those that the
/// app sent with a ticket, a suggestion or the contact form, with the phone numbers and the one-time codes of that
/// form.
QStringList sentSecrets(Journey& journey);
/// Fails the test for each of `secrets` that stands whole in what the client logged, in its log files, in what it
/// uploaded of its log, or in what the sandbox said.
void expectNoneLogged(Journey& journey, const QStringList& secrets);
