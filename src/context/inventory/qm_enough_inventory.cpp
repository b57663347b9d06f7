/*
 * Builds the enum's names from the header's own value list.
 */
#include "context/inventory/qm_enough_inventory.h"

RT_ENUM_NAMES(Type_EnoughInventory, QM_ENUM_Type_EnoughInventory)
