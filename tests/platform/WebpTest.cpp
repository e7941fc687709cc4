#include <gmock/gmock.h>
#include <webp/encode.h>

#include "platform/webp/Webp.h"
#include "platform/webp/WebpAnimation.h"

namespace Platform {
namespace {

TEST(Webp, DecodesToPremultipliedPixelsAndRefusesADamagedFile) {
    const std::uint8_t pixels[] = {255, 0, 0, 255, 255, 255, 255, 128};
    std::uint8_t* encoded = nullptr;
    const std::size_t length = WebPEncodeLosslessRGBA(pixels, 2, 1, sizeof pixels, &encoded);
    const std::string file(encoded, encoded + length);
    WebPFree(encoded);

    EXPECT_THAT(DecodeWebp(file).pixels, testing::ElementsAre(Rgba{255, 0, 0, 255}, Rgba{128, 128, 128, 128}));
    EXPECT_THROW(DecodeWebp(file.substr(0, length - 8)), std::runtime_error);
    EXPECT_THROW(DecodeWebp(""), std::runtime_error);
    EXPECT_THROW(WebpAnimation("not a picture"), std::runtime_error);
}

}  // namespace
}  // namespace Platform
