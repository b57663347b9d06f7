/*
 * Checks that a request for a photo gets one answer through its callback, whether it comes from
 * the gallery or the camera. The picker holds a single open request in static state; answering or
 * cancelling closes it, and both return false when nothing is open. Into collects the answers in a
 * vector, and Picture writes real PNG files whose width identifies them.
 */
#include "runtime/sdk/photo_picker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/base/file_io.h"
#include "runtime/engine/render/texture.h"
#include "temp_dir.h"

namespace {

using rt::sdk::PhotoPicker;

// Keeps just whether a texture came and its width, so the collected answers do not hold textures
// alive.
struct Answer {
  bool texture = false;
  int width = 0;
  std::string path;
};

class PhotoPickerTest : public ::testing::Test {
 protected:
  void TearDown() override { PhotoPicker::Reset(); }
  // The callback refers to the caller's vector, which must live until the request is answered or
  // dropped.
  PhotoPicker::Result Into(std::vector<Answer>& answers) {
    return [&answers](std::shared_ptr<rt::Texture2D> texture, const std::string& path) {
      answers.push_back({texture != nullptr, texture ? texture->Width() : 0, path});
    };
  }
  // The width is also in the file name, so different widths give different files and the same
  // width writes the same file again.
  std::string Picture(int width) {
    rt::Texture2D t(width, 4, rt::TextureFormat::RGB24, false);
    const std::vector<uint8_t> png = t.EncodeToPNG();
    const std::string file = dir_.File("p" + std::to_string(width) + ".png");
    // The write returns an error that is false on success.
    EXPECT_FALSE(rt::WriteAllBytes(file, png.data(), png.size()));
    return file;
  }
  testing_support::TempDir dir_;
};

// One answer per request, and only the newest request is answered.
TEST_F(PhotoPickerTest, ARequestIsAnsweredOnceAndANewOneReplacesIt) {
  std::vector<Answer> first, second;
  // The file is a good picture, so the refusal can come just from having no open request.
  EXPECT_FALSE(PhotoPicker::Answer(Picture(6))) << "nothing open";
  PhotoPicker::PickFromGallery(Into(first));
  PhotoPicker::PickFromGallery(Into(second));
  // Counts requests, not answers, so the replaced one is included.
  EXPECT_EQ(PhotoPicker::Opened(), 2);
  const std::string file = Picture(6);
  ASSERT_TRUE(PhotoPicker::Answer(file));
  // The replaced request is dropped in silence: its callback does not even get a cancel.
  EXPECT_TRUE(first.empty());
  ASSERT_EQ(second.size(), 1u);
  EXPECT_TRUE(second[0].texture);
  EXPECT_EQ(second[0].width, 6);
  EXPECT_EQ(second[0].path, file);
  EXPECT_EQ(PhotoPicker::Pending(), PhotoPicker::Source::None);
  EXPECT_FALSE(PhotoPicker::Cancel());
  EXPECT_EQ(second.size(), 1u);
}

// Cancels: the gallery's gives no picture, the camera's names the path "Cancelled"; a file
// that is no picture answers as a cancel.
TEST_F(PhotoPickerTest, CancelsAndUnreadableFilesAnswerWithoutAPicture) {
  std::vector<Answer> answers;
  PhotoPicker::PickFromGallery(Into(answers));
  ASSERT_TRUE(PhotoPicker::Cancel());
  PhotoPicker::TakeCameraShot(Into(answers));
  EXPECT_EQ(PhotoPicker::Pending(), PhotoPicker::Source::Camera);
  // Returns true although the file is missing, because the open request was answered, if without a
  // picture.
  ASSERT_TRUE(PhotoPicker::Answer(dir_.File("missing.png")));
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_FALSE(answers[0].texture);
  EXPECT_EQ(answers[0].path, "");
  EXPECT_FALSE(answers[1].texture);
  EXPECT_EQ(answers[1].path, PhotoPicker::kCancelledPath);
}

// The desktop shell's answer: with a file, the gallery and the camera get its picture; without
// one, each request is cancelled as the phone's own cancel is; with nothing open, nothing.
TEST_F(PhotoPickerTest, TheDesktopAnswersWithTheGivenFileOrCancelsAtOnce) {
  const std::string file = Picture(5);
  // The last two rows differ in the path: a cancelled gallery gives an empty one, a cancelled
  // camera the fixed text.
  const struct {
    bool camera;
    std::string file;
    bool texture;
    std::string path;
  } cases[] = {{false, file, true, file},
               {true, file, true, file},
               {false, "", false, ""},
               {true, "", false, PhotoPicker::kCancelledPath}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.camera ? "camera" : "gallery") + (c.file.empty() ? " without a file" : " with a file"));
    std::vector<Answer> answers;
    // Also shows that a file offered too early is not kept for the request made next.
    EXPECT_FALSE(PhotoPicker::AnswerOnDesktop(c.file)) << "nothing open";
    if (c.camera) PhotoPicker::TakeCameraShot(Into(answers));
    else PhotoPicker::PickFromGallery(Into(answers));
    ASSERT_TRUE(PhotoPicker::AnswerOnDesktop(c.file));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].texture, c.texture);
    // Width 5 comes from the file written above; 0 is what Into stores when there is no texture.
    EXPECT_EQ(answers[0].width, c.texture ? 5 : 0);
    EXPECT_EQ(answers[0].path, c.path);
    EXPECT_EQ(PhotoPicker::Pending(), PhotoPicker::Source::None);
    EXPECT_FALSE(PhotoPicker::AnswerOnDesktop(c.file));
    EXPECT_EQ(answers.size(), 1u) << "answered once";
  }
}

}  // namespace
