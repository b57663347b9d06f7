#pragma once
// Task steps of the start-up chains: set a status, load a scene, download and apply the patch,
// read the game data into memory.

#include <memory>
#include <string>

#include "flow/qm_game_status.h"
#include "foundation/task/qm_task_base.h"

class QmPatcher;

// Sets the game status when it runs.
class QmTask_GameStatus : public QmTask_Base {
 public:
  QmTask_GameStatus(eQmGameStatus status, int myAmount = 100, int childAmount = 0);
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override;

 private:
  eQmGameStatus status_;
};

// Loads a scene by name (single or additive) and ends on the frame it is active.
class QmTask_LoadingScene : public QmTask_Base {
 public:
  QmTask_LoadingScene(std::string levelName, bool additive, int myAmount = 100, int childAmount = 0);
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override;

 private:
  std::string levelName_;
  bool additive_;
};

// Downloads and applies the patch files, then opens the bundle manifest.
class QmTask_AssetbundlePatch : public QmTask_Base {
 public:
  QmTask_AssetbundlePatch(QmPatcher* patcher, int amount);
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_AssetbundlePatch()"; }

 private:
  QmPatcher* Patch;
};

// Reads every game-data table into memory, closes the database, builds the derived data and
// releases the game-data manager and its bundle.
class QmTask_PreLoadingGameData : public QmTask_Base {
 public:
  explicit QmTask_PreLoadingGameData(int amount);
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override { return "QmTask_PreLoadingGameData()"; }
};
