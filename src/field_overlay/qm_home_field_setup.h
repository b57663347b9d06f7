#pragma once
// The home's field set-up at the start of play: the field's registry, pool, touch router and
// balloon and indicator panels exist, then the home's current field is built from its records.

#include <cstdint>

void QmSetupHomeField(int32_t fieldId);
