#pragma once
// Asking early for memory a loop will read a few elements on, so that the misses of several
// elements overlap instead of following one another. Reads nothing; a wrong address costs only
// the line asked for.

namespace rt {

inline void Prefetch(const void* at) { __builtin_prefetch(at); }

}  // namespace rt
