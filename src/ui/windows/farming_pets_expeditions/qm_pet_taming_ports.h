#pragma once
// What the taming scene answers: the spot's background (the cut scene takes the spot's picture).

// Fills the taming spot's background seam.
void InstallPetTamingCutScene();
