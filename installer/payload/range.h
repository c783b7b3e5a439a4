#ifndef OMBRIX_RANGE_H
#define OMBRIX_RANGE_H

namespace Ombrix {

// A half-open span of positions [start, end). Kept in memory as start and end; its stored byte form
// (see fileio.h) is start and length.
template<typename T>
class Range
{
public:
    Range() = default;

    static Range fromStartAndEnd(const T &start, const T &end) { return Range(start, end); }
    static Range fromStartAndLength(const T &start, const T &length) { return Range(start, start + length); }

    T start() const { return m_start; }
    T end() const { return m_end; }
    T length() const { return m_end - m_start; }

    // The same span shifted by offset.
    Range moved(const T &offset) const { return Range(m_start + offset, m_end + offset); }

    bool operator==(const Range &other) const { return m_start == other.m_start && m_end == other.m_end; }
    bool operator!=(const Range &other) const { return !(*this == other); }

private:
    Range(const T &start, const T &end)
        : m_start(start)
        , m_end(end)
    { }

    T m_start = T();
    T m_end = T();
};

} // namespace Ombrix

#endif // OMBRIX_RANGE_H
