#pragma once
// The local timeline's place in the user aggregate. A new user has none; the articles and
// comments are kept in their own file and are not part of this record yet.

#include "offline/qm_db_version.h"

struct QmDBTimeline : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBTimeline);
};
