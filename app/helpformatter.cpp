/*
 * Stores the option and argument texts of the command line's help and lays them out on demand as
 * one string in two columns. Width matters first in text(), which picks one names column for both
 * blocks and hands each description to wrap(). That splits at line feeds and has wrapLine() break
 * each piece, so line feeds survive while runs of blanks inside a line shrink to one.
 */
#include "helpformatter.h"

#include <QCoreApplication>

#include <algorithm>

#include <sys/ioctl.h>
#include <unistd.h>

namespace {

const int DefaultWidth = 80;
// Narrower than this, a two-column layout has no room left for the texts.
const int MinimumWidth = 40;
const int Indent = 2;
const int Gap = 2;
const int HangingIndent = 4;

// Appends the words of one line of text to lines, none longer than width unless a word alone is.
void wrapLine(const QString &line, int width, QStringList *lines)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString current;
    for (const QString &word : words) {
        // The 1 is the blank that would join the word: at width 10, "hello" and "world" need 5 + 1
        // + 5 = 11 and so part. An empty current never breaks, so an overlong first word leaves no
        // empty line before it.
        if (!current.isEmpty() && current.size() + 1 + word.size() > width) {
            lines->append(current);
            current.clear();
        }
        current += (current.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    // Appended even when empty, so a blank line gives exactly one empty entry and wrap() keeps the
    // gap between paragraphs.
    lines->append(current);
}

} // namespace

QString HelpFormatter::qtText(const char *text)
{
    return QCoreApplication::translate("QCommandLineParser", text);
}

int HelpFormatter::terminalWidth()
{
    winsize size {};
    // A terminal may report 0 columns; that counts as unknown and gives the default width.
    if (::isatty(STDOUT_FILENO) && ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return DefaultWidth;
}

void HelpFormatter::addOption(const QCommandLineOption &option)
{
    if (!(option.flags() & QCommandLineOption::HiddenFromHelp))
        m_options.append({optionNames(option), option.description()});
}

void HelpFormatter::addArgument(const QString &name, const QString &description, const QString &syntax)
{
    m_arguments.append({name, description});
    m_syntaxes.append(syntax);
}

QString HelpFormatter::optionNames(const QCommandLineOption &option)
{
    QStringList names;
    const QStringList optionNames = option.names();
    for (const QString &name : optionNames)
        names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    QString text = names.join(QLatin1String(", "));
    if (!option.valueName().isEmpty())
        text += QLatin1String(" <") + option.valueName() + QLatin1Char('>');
    return text;
}

QString HelpFormatter::wrap(const QString &text, int width, int indent, bool indentFirst)
{
    const int available = qMax(1, width - indent);
    QStringList lines;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        // A line that begins with blanks keeps them, and its continuation lines hang a little further
        // in, so that an entry of an indented list stays one entry.
        const int leading = int(
            std::find_if(paragraph.cbegin(), paragraph.cend(), [](QChar c) { return c != QLatin1Char(' '); })
            - paragraph.cbegin());
        const int hanging = leading > 0 ? leading + HangingIndent : 0;
        QStringList wrapped;
        // The first line gives up the hanging width too, though it is indented by leading only:
        // with 2 leading blanks and 40 columns available, each line is wrapped at 40 - 6 = 34.
        wrapLine(paragraph, qMax(1, available - hanging), &wrapped);
        for (int i = 0; i < wrapped.size(); ++i) {
            const QString &line = wrapped.at(i);
            lines.append(line.isEmpty() ? line
                                        : QString(i == 0 ? leading : hanging, QLatin1Char(' ')) + line);
        }
    }
    const QString pad(indent, QLatin1Char(' '));
    QString result;
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            result += QLatin1Char('\n');
        if ((i > 0 || indentFirst) && !lines.at(i).isEmpty())
            result += pad;
        result += lines.at(i);
    }
    return result;
}

QString HelpFormatter::text(const QString &program, int width) const
{
    // The floor also keeps the names column positive: at 40 the names still get 40 / 3 - 2 - 2 = 9
    // characters.
    width = qMax(width, MinimumWidth);
    int namesWidth = 0;
    for (const auto &entry : m_options + m_arguments)
        namesWidth = qMax(namesWidth, int(entry.first.size()));
    // Long names stand on a line of their own rather than narrow every text.
    const int column = Indent + qMin(namesWidth, width / 3 - Indent - Gap) + Gap;

    const auto entries = [&](const QList<QPair<QString, QString>> &list) {
        QString text;
        for (const auto &entry : list) {
            const QString names = QString(Indent, QLatin1Char(' ')) + entry.first;
            // At width 80 the names get at most 80 / 3 - 2 - 2 = 22 characters and the column is
            // at most 26. A name of 22 fits beside its text with indent and gap; one of 23 goes
            // above it.
            if (names.size() + Gap <= column) {
                text += names.leftJustified(column, QLatin1Char(' '))
                    + wrap(entry.second, width, column, false);
            } else {
                text += names + QLatin1Char('\n') + wrap(entry.second, width, column, true);
            }
            text += QLatin1Char('\n');
        }
        return text;
    };

    QString usage = program;
    if (!m_options.isEmpty())
        usage += QLatin1Char(' ') + HelpFormatter::qtText("[options]");
    for (const QString &syntax : m_syntaxes)
        usage += QLatin1Char(' ') + syntax;
    // The usage line stays whole: the program's path cannot be broken anyway.
    QString text = HelpFormatter::qtText("Usage: %1").arg(usage) + QLatin1Char('\n');
    if (!m_description.isEmpty())
        text += wrap(m_description, width, 0, false) + QLatin1Char('\n');
    text += QLatin1Char('\n');
    if (!m_options.isEmpty())
        text += HelpFormatter::qtText("Options:") + QLatin1Char('\n') + entries(m_options);
    if (!m_arguments.isEmpty()) {
        if (!m_options.isEmpty())
            text += QLatin1Char('\n');
        text += HelpFormatter::qtText("Arguments:") + QLatin1Char('\n') + entries(m_arguments);
    }
    return text;
}
