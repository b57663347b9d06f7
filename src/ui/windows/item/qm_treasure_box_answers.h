#pragma once
// What the reward window and the timeline write window read of the treasure-box windows: the
// box shown (name, id, item, item rates), the inventory's slot counts, the box game-feed
// writer, and the capture preview (the shop's set preview window serves it).

// Installs the answers of RewardTreasureBoxWindowsSeam and TimelineWriteNeighboursSeam.
void QmInstallTreasureBoxAnswers();
