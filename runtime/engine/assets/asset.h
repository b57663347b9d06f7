#pragma once
// Assets: what built-in resources and bundles hand out. An asset is an engine object, so a Ref to
// it reads as none once its bundle was unloaded together with its loaded objects. Assets are
// shared (std::shared_ptr) by the bundle or resource cache that made them and by their users.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/bytes.h"
#include "runtime/engine/object.h"

namespace rt {

class GameObject;
class TemplateData;

enum class AssetKind : uint8_t { Text = 1, Template = 2, Manifest = 3 };

class Asset : public Object {
 public:
  AssetKind Kind() const { return kind_; }
  // Destroys the asset now: every Ref to it reads as none.
  void Release() { DestroyNow(); }

 protected:
  Asset(std::string name, AssetKind kind) : Object(std::move(name)), kind_(kind) {}
  void DestroyNow() override { MarkDead(); }

 private:
  AssetKind kind_;
};

// Raw bytes with a text view (data files, game-data images, manifests).
class TextAsset : public Asset {
 public:
  TextAsset(std::string name, std::vector<uint8_t> bytes, AssetKind kind = AssetKind::Text)
      : TextAsset(std::move(name), std::make_shared<const std::vector<uint8_t>>(std::move(bytes)), kind) {}
  // The bytes of `holder` whole, or a part of them (a bundle's entry in its file): kept with the
  // asset, not copied.
  TextAsset(std::string name, std::shared_ptr<const std::vector<uint8_t>> holder, AssetKind kind = AssetKind::Text)
      : TextAsset(std::move(name), holder, ByteSpan(*holder), kind) {}
  // `part` lies in memory that `holder` keeps (a vector, a bundle's mapped file).
  TextAsset(std::string name, std::shared_ptr<const void> holder, ByteSpan part, AssetKind kind)
      : Asset(std::move(name), kind), holder_(std::move(holder)), bytes_(part) {}
  ByteSpan Bytes() const { return bytes_; }
  std::string Text() const { return std::string(bytes_.begin(), bytes_.end()); }

 private:
  std::shared_ptr<const void> holder_;
  ByteSpan bytes_;
};

// A scene-object template: either data (an object tree as JSON, templates/template_data.h) or
// made by the builder registered under its key (Resources), which may read the template's
// sibling assets (the other assets of its bundle or folder).
class TemplateAsset : public Asset {
 public:
  using Resolver = std::function<std::shared_ptr<Asset>(std::string_view name)>;

  TemplateAsset(std::string name, std::string builderKey, Resolver siblings)
      : Asset(std::move(name), AssetKind::Template),
        builderKey_(std::move(builderKey)),
        siblings_(std::move(siblings)) {}
  // The template stored as `text`: data when it is a JSON object (compiled now, nested
  // templates found among the siblings, then in Resources), else a builder key. None, with the
  // error logged and in *error, when the data does not compile.
  // `file` names the template in errors (its path, or bundle and name).
  static std::shared_ptr<TemplateAsset> Make(std::string name, std::string_view file,
                                             std::string_view text, Resolver siblings,
                                             std::string* error = nullptr);
  // The compiled tree of a data template; null for a builder's.
  const std::shared_ptr<const TemplateData>& Data() const { return data_; }

  const std::string& BuilderKey() const { return builderKey_; }
  // A sibling asset by name, or none.
  std::shared_ptr<Asset> Sibling(std::string_view name) const;
  // A new scene object made by the builder; none (logged) without a builder or an engine, or
  // once the template was released.
  GameObject* Instantiate() const;

 private:
  std::string builderKey_;
  Resolver siblings_;
  std::shared_ptr<const TemplateData> data_;
};

}  // namespace rt
