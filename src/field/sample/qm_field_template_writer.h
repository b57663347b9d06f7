#pragma once
// Writes an authored field (a tile manager's object tree, made with the authoring operations) as
// a data template that the game instantiates: the manager's values with its tile records, the
// scroll markers, zones, visibility groups, areas and their field sprites, by the names their
// descriptions give. Objects carrying nothing of these are written as plain markers.

#include <string>

namespace rt {
class GameObject;
}

struct QmFieldTemplateWriteOptions {
  // The bundle the template's sprite collections are loaded from.
  std::string collectionBundle;
};

// The template text; empty with the reason in *error when root has no tile manager, or a field
// sprite has no collection.
std::string WriteFieldTemplate(rt::GameObject* root, const QmFieldTemplateWriteOptions& options, std::string* error);
