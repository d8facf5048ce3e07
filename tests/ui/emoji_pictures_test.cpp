// The emoji pictures' two files: pictures packed side by side come back out of the atlas as they went in,
// a text of emoji is drawn from them side by side, and an index that does not fit its atlas is refused.
#include "engine/ui/emoji_pictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

namespace {

using engine::EmojiPictures;
using engine::Picture;

// A picture whose every pixel tells where it is and whose it is.
Picture marked(int width, int height, std::uint8_t mark) {
  Picture picture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.rgba.insert(picture.rgba.end(), {mark, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 255});
    }
  }
  return picture;
}

TEST(EmojiPictures, EachPictureComesBackOutOfTheAtlasAsItWentIn) {
  const std::map<char32_t, Picture> pictures = {
      {U'\u2601', marked(3, 2, 1)}, {U'\U0001F3C6', marked(5, 4, 2)}, {U'\U0001F938', marked(2, 3, 3)}};
  const auto [atlas, index] = EmojiPictures::pack(pictures);
  EXPECT_EQ(atlas.width, 10);
  EXPECT_EQ(atlas.height, 4);
  std::string error;
  const auto read = EmojiPictures::read(atlas, index, error);
  ASSERT_TRUE(read) << error;
  ASSERT_EQ(read->pictures().size(), 3u);
  for (const auto& [point, picture] : pictures) {
    const Picture& back = read->pictures().at(point);
    EXPECT_EQ(back.width, picture.width);
    EXPECT_EQ(back.height, picture.height);
    EXPECT_EQ(back.rgba, picture.rgba) << static_cast<std::uint32_t>(point);
  }
}

TEST(EmojiPictures, ATextOfEmojiIsDrawnSideBySideAndOneWithoutAPictureIsNamed) {
  const auto [atlas, index] = EmojiPictures::pack({{U'\u2601', marked(3, 2, 1)}, {U'\U0001F3C6', marked(5, 4, 2)}});
  std::string error;
  const auto pictures = EmojiPictures::read(atlas, index, error);
  ASSERT_TRUE(pictures) << error;
  std::string missing;
  // A cloud asked for in emoji presentation (U+FE0F), then a trophy.
  const Picture two = pictures->render("\u2601\uFE0F\U0001F3C6", missing);
  EXPECT_TRUE(missing.empty());
  EXPECT_EQ(two.width, 8);
  EXPECT_EQ(two.height, 4);
  EXPECT_EQ(two.rgba[0], 1) << "the cloud first";
  EXPECT_EQ(two.rgba[3 * 4], 2) << "the trophy after its width";
  EXPECT_EQ(two.rgba[(3 * two.width) * 4 + 3], 0) << "below the shorter cloud, clear";

  const Picture none = pictures->render("\u2601\U0001F3C8", missing);
  EXPECT_EQ(none.width, 0);
  EXPECT_EQ(missing, "\U0001F3C8");
}

TEST(EmojiPictures, AnIndexThatDoesNotFitItsAtlasIsRefusedSayingWhichLine) {
  const Picture atlas = marked(10, 4, 1);
  const std::pair<const char*, const char*> cases[] = {
      {"\u2601 0 0 3 2\n\U0001F3C6 8 0 5 4\n", "line 2 lies outside the 10 x 4 atlas"},
      {"\u2601 0 0 3\n", "line 1 is not an emoji and four whole numbers"},
      {"\u2601\U0001F3C6 0 0 3 2\n", "line 1 is not an emoji and four whole numbers"},
      {"\u2601 0 0 3 2 7\n", "line 1 is not an emoji and four whole numbers"},
      {"\u2601 -1 0 3 2\n", "line 1 lies outside the 10 x 4 atlas"},
  };
  for (const auto& [index, said] : cases) {
    std::string error;
    EXPECT_FALSE(EmojiPictures::read(atlas, index, error)) << index;
    EXPECT_EQ(error, said) << index;
  }
}

}  // namespace
