#ifndef OMBRIX_XMLNESTING_H
#define OMBRIX_XMLNESTING_H

#include <QByteArray>
#include <QString>

class QIODevice;

namespace Ombrix {

// The deepest element nesting any reader of this program accepts. Building a DOM recurses once per
// level, so a document nested far deeper would overflow the stack; real files stay within ten levels.
constexpr int scMaxXmlNesting = 256;

// A streaming pre-pass to run before a DOM is built from XML read from disk or the network. Returns
// false when elements nest deeper than maxDepth, with a message, line and column in the form
// QDomDocument::setContent() gives them, so the caller reports it as its ordinary parse error.
// Any other fault of the document is left to the DOM parser, which reports it in its own words.
// UTF-8 documents that stay well within maxDepth are settled by a byte scan; all others by a pass of
// QXmlStreamReader. Where that reader stops at another fault before the end, which the DOM parser
// may read past (a byte it cannot decode, say), the depth is counted from the markup alone. The device
// overload reads the rest of the device from the current position and seeks back to it; it needs a random
// access device (a sequential one is read into memory by the caller first). Never throws.
bool checkXmlNesting(const QByteArray &xml, QString *errorMessage = nullptr, int *errorLine = nullptr,
                     int *errorColumn = nullptr, int maxDepth = scMaxXmlNesting);
bool checkXmlNesting(const QString &xml, QString *errorMessage = nullptr, int *errorLine = nullptr,
                     int *errorColumn = nullptr, int maxDepth = scMaxXmlNesting);
bool checkXmlNesting(QIODevice *device, QString *errorMessage = nullptr, int *errorLine = nullptr,
                     int *errorColumn = nullptr, int maxDepth = scMaxXmlNesting);

} // namespace Ombrix

#endif // OMBRIX_XMLNESTING_H
