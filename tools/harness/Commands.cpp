/*
 * Keeps a registry of commands and turns a line of text into a call of one of them. DRIVE_COMMAND
 * fills the registry during static initialisation; run() later splits a line, looks up its first
 * word, checks the number of arguments and calls the handler. The handlers here mostly convert
 * words and leave the work to the Journey.
 */
#include "tools/harness/Commands.h"

#include "tools/harness/Journey.h"

#include <QProcess>

namespace {

struct Command {
    QString usage;
    QString help;
    Commands::Handler handler;

    // Counts the words before the first bracket, less the name: "wait NAME [SECONDS]" gives 2 - 1
    // = 1. Handlers may therefore index that many words unchecked, but must test for optional
    // ones.
    qsizetype leastWords() const { return usage.section('[', 0, 0).split(' ', Qt::SkipEmptyParts).size() - 1; }
};

std::map<QString, Command>& commands()
{
    // Built on first use, because registrations in other source files may run before this file's
    // own statics are initialised.
    static std::map<QString, Command> commands;
    return commands;
}

double numberIn(const QString& word)
{
    return Value(word).toDouble();
}

QPointF pointIn(const QString& word)
{
    return {numberIn(word.section(',', 0, 0)), numberIn(word.section(',', 1))};
}

QString yesOrNo(bool answer)
{
    return answer ? "yes" : "no";
}

} // namespace

bool Commands::add(const QString& usage, const QString& help, Handler handler)
{
    // The usage is trimmed because the macro leaves a trailing space when there are no arguments.
    // For a duplicate name emplace keeps the first command and returns false.
    return commands().emplace(usage.section(' ', 0, 0), Command{usage.trimmed(), help, std::move(handler)}).second;
}

QString Commands::run(Journey& journey, const QString& line)
{
    QStringList words = QProcess::splitCommand(line);
    // Blank lines and lines starting with '#' do nothing, so scripts can have spacing and
    // comments.
    if (words.empty() || words.front().startsWith('#'))
        return {};
    // takeFirst() also removes the name, leaving just the arguments in words.
    const auto command = commands().find(words.takeFirst());
    if (command == commands().end())
        throw Error("no such command; --help lists them");
    if (words.size() < command->second.leastWords())
        throw Error("usage: " + command->second.usage);
    return command->second.handler(journey, words);
}

QString Commands::help()
{
    QString lines;
    for (const Command& command : commands() | std::views::values)
        lines += "  " + command.usage.leftJustified(26) + ' ' + command.help + '\n';
    return lines;
}

DRIVE_COMMAND(wait, "NAME [SECONDS]", "step until the item is visible")
{
    journey.wait(words[0], words.size() > 1 ? numberIn(words[1]) : Stage::k_Patience);
    return {};
}

DRIVE_COMMAND(gone, "NAME [SECONDS]", "step until it is not")
{
    journey.waitGone(words[0], words.size() > 1 ? numberIn(words[1]) : Stage::k_Patience);
    return {};
}

DRIVE_COMMAND(has, "NAME", "print whether it is visible")
{
    return yesOrNo(journey.find(words[0]));
}

DRIVE_COMMAND(text, "NAME", "print what it shows")
{
    return journey.text(words[0]);
}

DRIVE_COMMAND(tap, "NAME", "wait until a finger can reach it, and tap it")
{
    journey.tap(words[0]);
    return {};
}

DRIVE_COMMAND(touch, "NAME", "tap it if a finger can reach it now; print whether it could")
{
    return yesOrNo(journey.tryTap(journey.find(words[0])));
}

DRIVE_COMMAND(drag, "X,Y X,Y", "drag between two points of the canvas")
{
    journey.drag(pointIn(words[0]), pointIn(words[1]));
    return {};
}

DRIVE_COMMAND(type, "NAME TEXT", "tap the field and type")
{
    // The text is rejoined with single spaces; to keep a run of spaces, put the text in double
    // quotes.
    journey.type(words[0], words.mid(1).join(' '));
    return {};
}

DRIVE_COMMAND(back, "", "press the back key")
{
    journey.back();
    return {};
}

DRIVE_COMMAND(step, "SECONDS", "let time pass")
{
    journey.step(numberIn(words[0]));
    return {};
}

DRIVE_COMMAND(away, "SECONDS", "pause the app for so long")
{
    journey.away(numberIn(words[0]));
    return {};
}

DRIVE_COMMAND(tree, "", "print the visible named items with their text and place")
{
    return journey.tree().trimmed();
}

DRIVE_COMMAND(shot, "FILE.png", "save a screenshot")
{
    journey.screenshot(words[0]);
    return {};
}

DRIVE_COMMAND(draw, "on|off", "whether frames are drawn while time passes: slower, but particles need it")
{
    journey.setDrawing(words[0] == "on");
    return {};
}

DRIVE_COMMAND(show, "TEMPLATE|FILE.qml", "put a template on top of the scene")
{
    QFile file(words[0]);
    // A .qml file that opens is shown from its source. Everything else, including a .qml path that
    // cannot be opened, is looked up as a template name.
    if (words[0].endsWith(".qml") && file.open(QIODevice::ReadOnly))
        journey.show(file.readAll());
    else
        Template::find(words[0]).instantiate(nullptr);
    return {};
}

DRIVE_COMMAND(fault, "SWITCH...", "throw one of the sandbox's fault switches")
{
    journey.fault(words.join(' '));
    return {};
}

DRIVE_COMMAND(expect, "TEXT", "let logged problems that contain the text pass")
{
    journey.expectProblem(words.join(' '));
    return {};
}
