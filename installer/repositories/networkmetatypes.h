#ifndef OMBRIX_NETWORKMETATYPES_H
#define OMBRIX_NETWORKMETATYPES_H

#include <QAuthenticator>
#include <QMetaType>

// Network values that travel in variants and queued signals of the downloads.
Q_DECLARE_METATYPE(QAuthenticator)

#endif // OMBRIX_NETWORKMETATYPES_H
