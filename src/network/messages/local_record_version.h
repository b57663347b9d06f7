#pragma once
// The base of the offline mode's local records: each carries the version mark it was written
// with (1 for every record so far), persisted as "_version". It stands here because local
// responses carry some of those records.

#include <cstdint>

#include "runtime/base/members_decl.h"

struct QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBVersion);
  virtual ~QmDBVersion() = default;
  int32_t _version = 1;
};
