#pragma once
// QmGameComponents: the game's global components a login builds and the next one clears (the
// time, game-data, local-file and user managers; a failing step stops the chain behind a
// retry-or-quit box, named by its label), the local options file the prologue deletes, and the
// free-bundle texts of the login screens.

class IQmGameStatusHost;

class QmGameComponents {
 public:
  explicit QmGameComponents(IQmGameStatusHost& host) : host_(host) {}

  // Once per login. False, with the failing step's label as the host's stop, when a step failed.
  bool InitGameComponent();
  void ClearGameComponent();
  void ResetLocalDatas();
  void InitFreeBundleData();

  bool IsInitComponent = false;
  // The shader step opened the bundles' manifest (cleared with the components).
  bool isBeginAssetBundleAll = false;

 private:
  IQmGameStatusHost& host_;
};
