#pragma once
// Asking early for memory a loop will read a few elements on, so that the misses of several
// elements overlap instead of following one another.

#include <cstring>

#include "runtime/engine/object.h"

inline void QmPrefetch(const void* at) { __builtin_prefetch(at); }

// The life record behind a handle, asked for without reading it: a handle is one shared pointer,
// whose first word is the record's address. The word is only ever prefetched, never read through,
// so a layout that differs asks for the wrong line and nothing worse.
template <class T>
void QmPrefetchLife(const rt::Ref<T>& handle) {
  static_assert(sizeof(rt::Ref<T>) >= sizeof(const void*));
  const void* life = nullptr;
  std::memcpy(&life, static_cast<const void*>(&handle), sizeof life);
  if (life) QmPrefetch(life);
}
