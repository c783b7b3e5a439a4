#include "hugepageheap.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace Ombrix {

namespace {

constexpr int Reserved = 64 << 20;
// Below the allocator's threshold for a mapping of its own: taken from the heap.
constexpr size_t Step = 64 << 10;
constexpr int MaxSteps = 16;

// The start and the end of the heap's mapping, from the process's own map.
bool heapRange(std::uintptr_t *start, std::uintptr_t *end)
{
    std::FILE *maps = std::fopen("/proc/self/maps", "re");
    if (!maps)
        return false;
    char line[512];
    bool found = false;
    while (!found && std::fgets(line, sizeof line, maps)) {
        unsigned long first = 0;
        unsigned long last = 0;
        found = std::strstr(line, "[heap]") && std::sscanf(line, "%lx-%lx", &first, &last) == 2;
        *start = first;
        *end = last;
    }
    std::fclose(maps);
    return found;
}

// Allocates from the heap until it has grown, so that the padding is mapped now; frees it all again.
void growOnce()
{
    void *blocks[MaxSteps] = {};
    const void *before = ::sbrk(0);
    for (int i = 0; i < MaxSteps && ::sbrk(0) == before; ++i)
        blocks[i] = std::malloc(Step);
    for (void *block : blocks)
        std::free(block);
}

} // namespace

bool HugePageHeap::reserve()
{
    // A sanitizer's allocator takes no options: nothing to do.
    if (::mallopt(M_TOP_PAD, Reserved) != 1)
        return false;
    growOnce();
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    if (heapRange(&start, &end))
        ::madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE);
    return true;
}

} // namespace Ombrix
