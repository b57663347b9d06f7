#pragma once
// Two small scene scripts. QmGlobalLogo, on the logo scene, moves on to the patch scene
// LogoDisplay_Duration seconds of game time after it starts. QmInitGame, on a game scene opened
// directly in development, starts the game's initialisation when nothing else has (status None).

#include "runtime/engine/component.h"

class QmGlobalLogo : public rt::Component {
 public:
  float LogoDisplay_Duration = 1;
  // Loads "MainPatch" in place of the loaded scenes.
  void GoNextScene();

 protected:
  void Start() override;
};

class QmInitGame : public rt::Component {
 protected:
  void Awake() override;
};
