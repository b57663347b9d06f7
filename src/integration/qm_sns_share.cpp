/*
 * Turns one SNSShareInfo into a share request and hands it to the device's sheet. Attachments are
 * gathered first, then title, subject and body, and the finished request is moved into the sheet.
 */
#include "integration/qm_sns_share.h"

#include "foundation/util/qm_util_resources.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/texture.h"
#include "runtime/sdk/share_sheet.h"

void QmSNSShare::Share_Common(const SNSShareInfo& shareInfo, bool addDefaultHashTag) {
  rt::sdk::ShareRequest request;
  if (!shareInfo.filePath.empty() && rt::FileExists(shareInfo.filePath)) request.files.push_back(shareInfo.filePath);
  if (shareInfo.texture) {
    const std::string path = QmUtil::pathForDocumentsFile(ShareImageFileName);
    const std::vector<uint8_t> png = shareInfo.texture->EncodeToPNG();
    // A true FileError means the write failed; the sheet still opens, just without the picture.
    if (rt::FileError error = rt::WriteAllBytes(path, png.data(), png.size())) {
      rt::Debug::LogWarning("share: the picture was not written: " + error.message);
    } else {
      request.files.push_back(path);
    }
  }
  std::string text;
  // Max means no game event, so the caller's title and subject are used. A value whose name is X
  // gives "X Title", "X Subject" and a first body line "X Text".
  if (shareInfo.refGameFeed == Quenmar::GameData::Ref_GameFeed::Max) {
    request.title = shareInfo.title;
    request.subject = shareInfo.subject;
  } else {
    const std::string name = EnumName(shareInfo.refGameFeed);
    text += name + " Text\n";
    request.title = name + " Title";
    request.subject = name + " Subject";
  }
  if (!shareInfo.url.empty()) text += shareInfo.url + "\n";
  if (addDefaultHashTag) text += std::string(kHashTagLine) + "\n";
  request.text = std::move(text);
  rt::sdk::ShareSheet::Open(std::move(request));
}
