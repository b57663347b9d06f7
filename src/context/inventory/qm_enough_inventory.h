#pragma once
// Whether the bag still has room: the inventory, the pet house and the HUD's gauge all show it.

#include <cstdint>

#include "runtime/base/enum_names.h"

#define QM_ENUM_Type_EnoughInventory(X) X(EnoughInventory, 0) X(LackInventory, 1)
RT_ENUM(Type_EnoughInventory, int32_t, QM_ENUM_Type_EnoughInventory);
