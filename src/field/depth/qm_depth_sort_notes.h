#pragma once
// What the depth sort is told besides requests: a static drawable's tile or footprint changed.
// The sort keeps the floor drawables' keys between runs and trusts them only while it was told
// of no such change (moves of a transform it checks itself).

void QmDepthSortNoteKeyChange();
