/*
 * Gives tests a component whose engine callbacks all go through one private helper, so that the
 * order of calls across several objects can be compared as a plain list of strings.
 */
#pragma once
// A component that records every call it gets into a shared journal, as "name:Call".

#include <string>
#include <vector>

#include "runtime/engine/component.h"

namespace engine_test {

using Journal = std::vector<std::string>;

class Probe : public rt::Cloneable<Probe> {
 public:
  // The journal is borrowed: it must outlive the probe, because OnDestroy() writes to it too. Null
  // is allowed and turns recording off.
  Probe(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {}

  const std::string& Label() const { return label_; }
  // Counted even without a journal.
  int updates = 0;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    ++updates;
    Note("Update");
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  void Note(const char* call) {
    if (journal_) journal_->push_back(label_ + ":" + call);
  }
  Journal* journal_;
  std::string label_;
};

}  // namespace engine_test
