#ifndef OMBRIX_LOGGINGUTILS_P_H
#define OMBRIX_LOGGINGUTILS_P_H

#include <QString>
#include <QVariant>

class QXmlStreamWriter;

namespace Ombrix {

// The pieces shared by the listings of the headless commands (LoggingHandler's print...Information),
// whose members over components and index entries live with those types. Plain functions; they print
// to standard output and never fail.
namespace Listing {

QString boolText(bool value);
// Starts a listing document with its root element.
void startListing(QXmlStreamWriter &writer, const QString &root);
// Ends the document and prints it.
void printListing(QXmlStreamWriter &writer, QString &text);
void writeTreeName(QXmlStreamWriter &writer, const QVariant &value);

} // namespace Listing

} // namespace Ombrix

#endif // OMBRIX_LOGGINGUTILS_P_H
