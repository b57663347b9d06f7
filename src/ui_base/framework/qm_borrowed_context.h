#pragma once
// A context a screen shows without owning it: such contexts live on their own (most are one for
// the game), so the pointer carries no ownership.

#include <memory>

namespace rt::binding {
class Context;
}

inline std::shared_ptr<rt::binding::Context> QmBorrowedContext(rt::binding::Context* context) {
  return std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), context);
}
