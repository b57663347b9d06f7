/*
 * Hands out the QM_VERSION macro, fixed when this source is compiled.
 */
#include "runtime/base/version.h"

namespace rt {

const char* Version() { return QM_VERSION; }

}  // namespace rt
