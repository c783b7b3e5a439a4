#ifndef OMBRIX_HUGEPAGEHEAP_H
#define OMBRIX_HUGEPAGEHEAP_H

namespace Ombrix {

// Lets the heap grow in transparent huge pages where the system gives them on request: a road over
// thousands of components touches tens of MiB of heap, and on a virtual machine the fault of each
// small page can cost more than the work that touches it. reserve() has the allocator take the first
// 64 MiB of the heap's growth at once and asks for huge pages over them; growth beyond them goes as
// before. Call it first in main(), before any thread starts. It changes only where memory comes
// from: where the system or the allocator does not take part (huge pages off, a sanitizer's
// allocator) it does nothing, and it returns whether the allocator took the reservation. Never
// fails.
class HugePageHeap
{
public:
    static bool reserve();
};

} // namespace Ombrix

#endif // OMBRIX_HUGEPAGEHEAP_H
