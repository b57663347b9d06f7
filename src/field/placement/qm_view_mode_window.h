#pragma once
// The registry's view mode put back on its objects after others disturbed them (an edit, a
// cancel, a rebuild, the end of a farming mode).

// The registry's current mode applied to its objects again (nothing without a registry).
void ReapplyRegistryViewMode();
