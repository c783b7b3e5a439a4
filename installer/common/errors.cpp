/*
 * Implements an exception whose raise() and clone() copy the whole Error, keeping type and
 * message.
 */
#include "errors.h"

namespace Ombrix {

Error::Error(const QString &message)
    : m_message(message)
{ }

Error::~Error() = default;

QString Error::messageText() const
{
    return m_message;
}

void Error::raise() const
{
    throw Error(*this);
}

Error *Error::clone() const
{
    return new Error(*this);
}

} // namespace Ombrix
