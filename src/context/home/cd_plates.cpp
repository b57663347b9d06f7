/*
 * Gives every caller the one shared CDPlates, so raisers and listeners meet.
 */
#include "context/home/cd_plates.h"

#include "context/context_singleton.h"

CDPlates* CDPlates::Get() { return QmContextSingleton<CDPlates>::Get(); }
