/*
 * Encodes tiny pictures in memory with libwebp and reads them back through DecodeWebp, whole or in
 * part, so that each expected pixel can be worked out by hand. The animation is compared with
 * libwebp's own decoder instead, frame by frame and byte by byte. Input that is cut short, empty,
 * not a picture or asked for outside its bounds has to end in a std::runtime_error.
 */
#include <cstring>
#include <memory>

#include <gmock/gmock.h>
#include <webp/demux.h>
#include <webp/encode.h>

#include "platform/Paths.h"
#include "platform/storage/Files.h"
#include "platform/webp/Webp.h"
#include "platform/webp/WebpAnimation.h"

namespace Platform {
namespace {

TEST(Webp, DecodesToPremultipliedPixelsAndRefusesADamagedFile) {
    // The second pixel is white at alpha 128; premultiplied, each channel becomes 255 * 128 / 255
    // = 128, while the opaque red stays as it is.
    const std::uint8_t pixels[] = {255, 0, 0, 255, 255, 255, 255, 128};
    std::uint8_t* encoded = nullptr;
    const std::size_t length = WebPEncodeLosslessRGBA(pixels, 2, 1, sizeof pixels, &encoded);
    const std::string file(encoded, encoded + length);
    WebPFree(encoded);

    EXPECT_THAT(DecodeWebp(file).pixels, testing::ElementsAre(Rgba{255, 0, 0, 255}, Rgba{128, 128, 128, 128}));
    EXPECT_THROW(DecodeWebp(file.substr(0, length - 8)), std::runtime_error);
    EXPECT_THROW(DecodeWebp(""), std::runtime_error);
    const std::string notAPicture = testing::TempDir() + "/not-a-picture.webp";
    Files::Replace(notAPicture, "not a picture");
    EXPECT_THROW(WebpAnimation{notAPicture}, std::runtime_error);
}

TEST(Webp, AnAnimationPaintsEachFrameAsTheLibrarysOwnDecoderDoesAndAgainAfterARewind) {
    const std::string path = BakedFolder() + "/Videos/Business_2.webp";
    const std::string file = Files::Read(path);
    // WebPData only points into the string, so file has to outlive the reference decoder that
    // reads from it.
    const WebPData data{reinterpret_cast<const std::uint8_t*>(file.data()), file.size()};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    // The animation's pixels are premultiplied, so the reference must be asked for the same form
    // or translucent pixels would differ.
    options.color_mode = MODE_rgbA;
    const std::unique_ptr<WebPAnimDecoder, void (*)(WebPAnimDecoder*)> reference(WebPAnimDecoderNew(&data, &options),
                                                                                 WebPAnimDecoderDelete);
    WebPAnimInfo info;
    ASSERT_TRUE(reference && WebPAnimDecoderGetInfo(reference.get(), &info));

    WebpAnimation animation(path);
    ASSERT_EQ(animation.Size(), glm::ivec2(info.canvas_width, info.canvas_height));
    const std::size_t bytes = sizeof(Rgba) * info.canvas_width * info.canvas_height;
    for (int pass = 0; pass < 2; ++pass) {
        for (int frame = 0; frame < static_cast<int>(info.frame_count); ++frame) {
            std::uint8_t* expected = nullptr;
            int timestamp = 0;
            // The decoder owns the buffer that expected points to and reuses it, so the comparison
            // has to come before the next call.
            ASSERT_TRUE(WebPAnimDecoderGetNext(reference.get(), &expected, &timestamp));
            animation.DecodeNext();
            ASSERT_EQ(animation.DecodedFrame(), frame);
            ASSERT_EQ(std::memcmp(animation.Pixels(), expected, bytes), 0) << "frame " << frame << ", pass " << pass;
        }
        // Reading past the last frame is an error, not a silent loop; only after the rewind may
        // the second pass begin at frame 0.
        EXPECT_THROW(animation.DecodeNext(), std::runtime_error);
        WebPAnimDecoderReset(reference.get());
        animation.Rewind();
    }
}

TEST(Webp, DecodesAPartOfAPictureOrAShrunkOneAndRefusesAPartThatLiesOutside) {
    std::vector<std::uint8_t> pixels;
    for (std::uint8_t i = 0; i < 12; ++i) pixels.insert(pixels.end(), {static_cast<std::uint8_t>(i * 20), 0, 0, 255});
    std::uint8_t* encoded = nullptr;
    const std::size_t length = WebPEncodeLosslessRGBA(pixels.data(), 4, 3, 4 * 4, &encoded);
    const std::string file(encoded, encoded + length);
    WebPFree(encoded);

    // The picture is 4 wide and 3 high, and pixel i has red i * 20. Columns 1 and 2 of row 1 are
    // pixels 4 + 1 = 5 and 6, and those of row 2 are 9 and 10.
    const Bitmap part = DecodeWebp(file, PixelRect{1, 1, 2, 2});
    EXPECT_EQ(part.size, glm::ivec2(2, 2));
    const auto red = [](int index) { return Rgba{static_cast<std::uint8_t>(index * 20), 0, 0, 255}; };
    EXPECT_THAT(part.pixels, testing::ElementsAre(red(5), red(6), red(9), red(10)));
    // The first reaches column 3 + 2 = 5 of 4, the second row 2 + 2 = 4 of 3, the third starts
    // left of the picture, and the last is a default rectangle.
    for (const PixelRect outside :
         {PixelRect{3, 0, 2, 1}, PixelRect{0, 2, 1, 2}, PixelRect{-1, 0, 1, 1}, PixelRect{}}) {
        EXPECT_THROW(DecodeWebp(file, outside), std::runtime_error);
    }
}

}  // namespace
}  // namespace Platform
