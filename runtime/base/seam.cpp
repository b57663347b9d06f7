/*
 * Keeps the process-wide list of seams, which each SeamBase joins as it is constructed, and
 * empties them all on request.
 */
#include "runtime/base/seam.h"

#include <cstdio>
#include <cstdlib>

namespace rt {

namespace {

// Seams are made in static initialisers and function-local statics of any file.
std::vector<SeamBase*>& Registry() {
  // Built on the first call, so a seam constructed before this file's own statics still finds a
  // live list.
  static std::vector<SeamBase*> registry;
  return registry;
}

std::mutex& RegistryMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

SeamBase::SeamBase(const char* name, const char* waitsFor) : name_(name), waitsFor_(waitsFor ? waitsFor : "") {
  std::lock_guard<std::mutex> lock(RegistryMutex());
  Registry().push_back(this);
}

std::vector<SeamBase*> Seams() {
  std::lock_guard<std::mutex> lock(RegistryMutex());
  return Registry();
}

void MissingInstall(const char* seamName) {
  std::fprintf(stderr, "seam %s was read before anything was installed in it\n", seamName);
  std::abort();
}

void ResetSeams() {
  // Walks a copy, so Reset runs with the registry unlocked.
  for (SeamBase* seam : Seams()) seam->Reset();
}

}  // namespace rt
