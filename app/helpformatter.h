#ifndef OMBRIX_HELPFORMATTER_H
#define OMBRIX_HELPFORMATTER_H

#include <QCommandLineOption>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The help text of the command line: the usage line, the application description, the visible options
// and the positional arguments, each text wrapped at word boundaries to a given width. A word longer
// than a line stands on a line of its own, unbroken; line feeds in the texts are kept. Holds copies of
// what it shows; plain value class, never fails.
class HelpFormatter
{
public:
    // Columns of the terminal on standard output, 80 when standard output is not a terminal.
    static int terminalWidth();

    void setDescription(const QString &description) { m_description = description; }
    void addOption(const QCommandLineOption &option);
    void addArgument(const QString &name, const QString &description, const QString &syntax);

    // The whole help text for the program path as invoked.
    QString text(const QString &program, int width) const;

    // A text of the command-line parser library, in that library's own translation.
    static QString qtText(const char *text);

    // The text wrapped to width columns, every line after the first (and the first too when
    // indentFirst is set) indented by indent blanks.
    static QString wrap(const QString &text, int width, int indent, bool indentFirst);

private:
    static QString optionNames(const QCommandLineOption &option);

    QString m_description;
    QStringList m_syntaxes;
    // Names as shown, and the description.
    QList<QPair<QString, QString>> m_options;
    QList<QPair<QString, QString>> m_arguments;
};

#endif // OMBRIX_HELPFORMATTER_H
