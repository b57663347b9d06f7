#pragma once
// Templates as data: an object tree stored as JSON, compiled once when its asset loads and
// instantiated any number of times.
//
//   {"name": "Box", "layer": "UI", "active": true, "tag": "Untagged",
//    "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//    "components": [{"type": "BoxCollider", "enabled": true,
//                    "fields": {"Size": [2, 1, 1], "target": {"ref": "Body/Label"}}}],
//    "children": [{"name": "Body", "children": [...]},
//                 {"template": "Prefabs/Row", "name": "Row1", "position": [0, 40, 0]}]}
//
// Components are named by their registered type (component_types.h) and their fields by the
// member descriptions. Values: numbers, booleans and texts; enums by member name (or number);
// vectors, quaternions (x y z w, or three Euler degrees), colours ([r g b a] or "#RRGGBBAA"),
// rects as arrays; records as objects; lists as arrays; {"asset": "name", "bundle": "b"} names an
// asset for a field that holds one (asset_refs.h); {"ref": "a/b"} points a Ref<T> field at
// the object at that path from the template's root ("" is the root; the field's type picks the
// object, its transform or its first T component). A node with "template" nests another
// template (found by the asset layer), renaming and placing its root; its "components" change
// the nested root's component of that type (or add one) and its "children" are added below the
// nested root; paths reach inside it.
//
// Compiling checks everything: an unknown key, component, field, enum name or path, a value of
// the wrong shape, a nesting cycle: the error names the file, the object path and the name,
// and no template is made. Instantiate builds the tree under an inactive root, sets every value
// and reference, then activates it, so Awake and OnEnable see a complete copy whose references
// point inside it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class GameObject;
class Object;
class TemplateData;

using TemplateResolver =
    std::function<std::shared_ptr<const TemplateData>(std::string_view path, std::string* error)>;

class TemplateData {
 public:
  // Null with the reason in *error.
  static std::shared_ptr<const TemplateData> Compile(std::string_view file, std::string_view text,
                                                     const TemplateResolver& nested,
                                                     std::string* error);
  // The error of the last compile that failed (nested loads report it through the asset layer).
  static const std::string& LastError();
  // True for text that holds a data template (a JSON object) rather than a builder key.
  static bool IsDataText(std::string_view text);

  // A new copy under `parent` (its local placement as stored), else a root of the active scene.
  GameObject* Instantiate(GameObject* parent = nullptr) const;

  const std::string& File() const { return file_; }
  int ObjectCount() const;
  // The assets its fields name (asset_refs.h), nested templates' included; held while it lives.
  const std::vector<std::shared_ptr<Object>>& Assets() const { return assets_; }

  struct Node;

 private:
  std::string file_;
  std::vector<Node> nodes_;  // pre-order; nodes_[0] is the root
  std::vector<std::shared_ptr<Object>> assets_;
  friend struct TemplateCompiler;

 public:
  TemplateData();
  ~TemplateData();
};

}  // namespace rt
