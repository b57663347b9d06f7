/*
 * Gives the farming requests and the lists one shared signal object.
 */
#include "context/home/cd_farming_drag.h"

#include "context/context_singleton.h"

CDFarmingDrag* CDFarmingDrag::Get() { return QmContextSingleton<CDFarmingDrag>::Get(); }
