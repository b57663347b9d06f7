#pragma once
// The general heap on large pages.
//
// A home of thousands of placed objects is walked whole by the field's passes (the depth sort,
// the tile status, an edit's save), each object a tree of nodes, components and records spread
// over tens of megabytes of heap. On ordinary pages nearly every such visit also misses the
// address-translation cache; on large pages most of those misses go.
//
// The heap is made to grow in one large step, and that step is advised to large pages, so the
// allocator's own placement (an object's parts side by side) is kept. The system decides: where
// it gives no large pages, nothing changes.

#include <cstddef>

namespace rt {

// Call once, first thing in a program's main (or from a static initializer). Returns the bytes
// of heap advised to large pages: 0 where the system refused or has no such heap, and on any
// later call.
std::size_t UseLargePagesForTheHeap();

}  // namespace rt
