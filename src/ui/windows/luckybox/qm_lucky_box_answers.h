#pragma once
// What the lucky-box manager answers to the places that ask for it from below: the draw and
// list requests, the list rows, the list step, the free-draw reminders, the trade contexts'
// ticket question and the M-point exchange's reply. Installed by the shop windows' wiring.

void QmInstallLuckyBoxAnswers();
