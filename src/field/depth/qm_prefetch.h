#pragma once
// Asking early for memory a loop will read a few elements on, so that the misses of several
// elements overlap instead of following one another.

#include "runtime/engine/object.h"

inline void QmPrefetch(const void* at) { __builtin_prefetch(at); }

// The life record behind a handle, asked for without reading it.
template <class T>
void QmPrefetchLife(const rt::Ref<T>& handle) {
  handle.PrefetchLife();
}
