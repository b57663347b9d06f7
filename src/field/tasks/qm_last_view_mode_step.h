#pragma once
// The field goes back to the player's last view mode as the next task.

void QmQueueLastViewModeStep();
