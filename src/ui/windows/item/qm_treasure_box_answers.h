#pragma once
// What the timeline write window reads of the treasure-box windows: the box's item, and the
// capture preview (the shop's set preview window serves it).

// Installs the answer of TimelineWriteNeighboursSeam.
void QmInstallTreasureBoxAnswers();
