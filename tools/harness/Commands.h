// The lines that bingo-drive reads. A feature adds its own with `DRIVE_COMMAND`, in a file of this folder.
#pragma once

#include <QStringList>

#include <functional>

class Journey;

namespace Commands {

/// Gets the words after the command's name, and answers what is to be printed.
using Handler = std::function<QString(Journey& journey, const QStringList& words)>;

/// `usage` is the name and its arguments, optional ones in brackets: "view NAME [GAME_ID]".
bool add(const QString& usage, const QString& help, Handler handler);
/// Throws when the line is not understood or fails. Words with spaces go in double quotes.
QString run(Journey& journey, const QString& line);
QString help();

} // namespace Commands

#define DRIVE_COMMAND(name, arguments, help)                                                                           \
    static QString name##Command(Journey&, const QStringList&);                                                        \
    [[maybe_unused]] static const bool k_Added_##name = Commands::add(#name " " arguments, help, name##Command);       \
    static QString name##Command([[maybe_unused]] Journey& journey, [[maybe_unused]] const QStringList& words)
