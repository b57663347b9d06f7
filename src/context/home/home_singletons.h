#pragma once
// The home's window contexts, every one, above the home and the parts that read it.

// Every singleton of the home contexts back to a new one.
void ResetHomeSingletons();
