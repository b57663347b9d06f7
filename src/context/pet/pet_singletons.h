#pragma once
// The pet windows' contexts, every one, above the pet house, the care and the evolution.

// Every pet window context back to a new one (tests, re-login).
void ResetPetSingletons();
