/*
 * Gives every caller the one shared CDReservedFarming, so raisers and listeners meet.
 */
#include "context/home/cd_reserved_farming.h"

#include "context/context_singleton.h"

CDReservedFarming* CDReservedFarming::Get() { return QmContextSingleton<CDReservedFarming>::Get(); }
