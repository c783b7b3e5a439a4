#ifndef OMBRIX_ERRORS_H
#define OMBRIX_ERRORS_H

#include <QException>
#include <QString>

namespace Ombrix {

// The installer library's one exception type. Carries a complete, ready-to-show message and nothing
// else; derives from QException so that it crosses from thread-pool tasks to the waiting thread.
class Error : public QException
{
public:
    explicit Error(const QString &message = QString());
    ~Error() override;

    QString messageText() const;

    void raise() const override;
    Error *clone() const override; // the caller owns the copy

private:
    QString m_message;
};

} // namespace Ombrix

#endif // OMBRIX_ERRORS_H
