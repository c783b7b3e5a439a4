/*
 * Decodes a QVariant from its serialized bytes without handing damaged data to QDataStream.
 * readSavedVariant() wraps the bytes in a cursor and calls readVariant(), which reads a type
 * number and a null flag and then picks the reader for that type. Lists and maps call
 * readVariant() again for their entries, one depth further down. A failed read is passed up
 * through each caller at once, and the cursor is not used after that. isSavedType() answers for
 * the same set of types without needing any data.
 */
#include "savedvalue.h"

#include <QMap>
#include <QStringList>
#include <QtEndian>

#include <cstring>

namespace Ombrix {

namespace {

// Lists and maps inside lists and maps: the operations store one level, a few more are allowed.
const int MaxNesting = 32;
// Stored in place of a length to mark a null string or array, which differs from length 0. It has
// to be tested before the bounds check, which would otherwise reject it as too long.
const quint32 NullLength = 0xffffffff;

// Big-endian reads over the bytes that remain; every read fails once anything is short.
class SavedValueStream
{
public:
    explicit SavedValueStream(const QByteArray &data)
        : m_data(data)
    { }

    bool atEnd() const { return m_position == m_data.size(); }
    int remaining() const { return m_data.size() - m_position; }

    // The size is checked first and the position moves only on success, so a failed read leaves
    // both the output and the cursor as they were.
    template<typename T>
    bool readNumber(T *number)
    {
        if (remaining() < int(sizeof(T)))
            return false;
        *number = qFromBigEndian<T>(m_data.constData() + m_position);
        m_position += int(sizeof(T));
        return true;
    }

    // A double is stored as the big-endian form of its 64 bits, so the bits are put in host order
    // as an integer and then copied over unchanged; a numeric conversion would alter the value.
    bool readDouble(double *number)
    {
        quint64 bits;
        if (!readNumber(&bits))
            return false;
        std::memcpy(number, &bits, sizeof(bits));
        return true;
    }

    bool readBytes(QByteArray *bytes)
    {
        quint32 length;
        if (!readNumber(&length))
            return false;
        if (length == NullLength) {
            *bytes = QByteArray();
            return true;
        }
        if (length > quint32(remaining()))
            return false;
        *bytes = m_data.mid(m_position, int(length));
        if (bytes->isNull())
            *bytes = QByteArray(""); // an empty but not null array
        m_position += int(length);
        return true;
    }

    bool readString(QString *text)
    {
        quint32 length;
        if (!readNumber(&length))
            return false;
        if (length == NullLength) {
            *text = QString();
            return true;
        }
        // The length counts bytes, not characters: 6 stands for three UTF-16 units, and an odd
        // length cannot be a string.
        if (length > quint32(remaining()) || length % 2 != 0)
            return false;
        const int units = int(length / 2);
        *text = units ? QString(units, Qt::Uninitialized) : QString(QLatin1String(""));
        QChar *out = text->data();
        for (int i = 0; i < units; ++i)
            out[i] = QChar(qFromBigEndian<quint16>(m_data.constData() + m_position + 2 * i));
        m_position += int(length);
        return true;
    }

    // A count of elements each taking at least minimumSize bytes, checked before anything is reserved.
    bool readCount(int minimumSize, int *count)
    {
        // Dividing what remains avoids the overflow that multiplying the stored count could cause.
        // With 20 bytes left and at least 9 per entry, a count of 2 passes and 3 is refused.
        quint32 stored;
        if (!readNumber(&stored) || stored > quint32(remaining() / minimumSize))
            return false;
        *count = int(stored);
        return true;
    }

private:
    // Only a reference, so the byte array must outlive the stream.
    const QByteArray &m_data;
    int m_position = 0;
};

// Declared ahead because the list and map readers call it and it calls them.
bool readVariant(SavedValueStream &stream, int depth, QVariant *value);

bool readStringList(SavedValueStream &stream, QStringList *list)
{
    int count;
    // Each string takes at least the four bytes of its length.
    if (!stream.readCount(4, &count))
        return false;
    list->reserve(count);
    for (int i = 0; i < count; ++i) {
        QString entry;
        if (!stream.readString(&entry))
            return false;
        list->append(entry);
    }
    return true;
}

bool readVariantList(SavedValueStream &stream, int depth, QVariantList *list)
{
    int count;
    if (!stream.readCount(5, &count)) // a type and a null flag at least
        return false;
    list->reserve(count);
    for (int i = 0; i < count; ++i) {
        QVariant entry;
        if (!readVariant(stream, depth + 1, &entry))
            return false;
        list->append(entry);
    }
    return true;
}

bool readVariantMap(SavedValueStream &stream, int depth, QVariantMap *map)
{
    int count;
    if (!stream.readCount(9, &count)) // a key's length, a type and a null flag at least
        return false;
    // The data stream writes a map from its last entry to its first and reads it back with repeated
    // keys kept, as a multi-map would.
    QMultiMap<QString, QVariant> entries;
    for (int i = 0; i < count; ++i) {
        QString key;
        QVariant entry;
        if (!stream.readString(&key) || !readVariant(stream, depth + 1, &entry))
            return false;
        // A repeated key goes in front of its earlier entries, so reading the entries from last to
        // first restores their former order.
        entries.insert(key, entry);
    }
    *map = entries;
    return true;
}

// T fixes the type of the resulting variant as well as the bytes read, so a stored LongLong does
// not come back as an Int.
template<typename T>
bool readNumberVariant(SavedValueStream &stream, QVariant *value)
{
    T number;
    if (!stream.readNumber(&number))
        return false;
    *value = QVariant::fromValue(number);
    return true;
}

// Reads one value at the given depth; the outermost has depth 0, so the limit is checked before
// its bytes are touched. The null flag is read to move past it and does not change the result. An
// UnknownType has nothing after its flag, which is why five bytes are the least an entry of a list
// can take.
bool readVariant(SavedValueStream &stream, int depth, QVariant *value)
{
    quint32 type;
    quint8 isNull;
    if (depth > MaxNesting || !stream.readNumber(&type) || !stream.readNumber(&isNull))
        return false;

    switch (type) {
    case QMetaType::UnknownType:
        *value = QVariant();
        return true;
    case QMetaType::Bool: {
        quint8 flag;
        if (!stream.readNumber(&flag))
            return false;
        *value = QVariant(flag != 0);
        return true;
    }
    case QMetaType::Int:
        return readNumberVariant<qint32>(stream, value);
    case QMetaType::UInt:
        return readNumberVariant<quint32>(stream, value);
    case QMetaType::LongLong:
        return readNumberVariant<qint64>(stream, value);
    case QMetaType::ULongLong:
        return readNumberVariant<quint64>(stream, value);
    case QMetaType::Double: {
        double number;
        if (!stream.readDouble(&number))
            return false;
        *value = QVariant(number);
        return true;
    }
    case QMetaType::QByteArray: {
        QByteArray bytes;
        if (!stream.readBytes(&bytes))
            return false;
        *value = QVariant(bytes);
        return true;
    }
    case QMetaType::QString: {
        QString text;
        if (!stream.readString(&text))
            return false;
        *value = QVariant(text);
        return true;
    }
    case QMetaType::QStringList: {
        QStringList list;
        if (!readStringList(stream, &list))
            return false;
        *value = QVariant(list);
        return true;
    }
    case QMetaType::QVariantList: {
        QVariantList list;
        if (!readVariantList(stream, depth, &list))
            return false;
        *value = QVariant(list);
        return true;
    }
    case QMetaType::QVariantMap: {
        QVariantMap map;
        if (!readVariantMap(stream, depth, &map))
            return false;
        *value = QVariant(map);
        return true;
    }
    default:
        return false;
    }
}

} // namespace

bool readSavedVariant(const QByteArray &data, QVariant *value)
{
    SavedValueStream stream(data);
    QVariant result;
    // Bytes left over mean the data is not one whole value. Decoding into a local variable keeps
    // the caller's variant unchanged on failure.
    if (!readVariant(stream, 0, &result) || !stream.atEnd())
        return false;
    *value = result;
    return true;
}

// Must list the same types as the switch in readVariant(): a type added to only one of them would
// be accepted by name but not decoded, or the reverse.
bool isSavedType(int type)
{
    switch (type) {
    case QMetaType::UnknownType:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QByteArray:
    case QMetaType::QString:
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
    case QMetaType::QVariantMap:
        return true;
    default:
        return false;
    }
}

} // namespace Ombrix
