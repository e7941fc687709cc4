/*
 * Measures one frame of a scrolling list, from the step of the world to the draw list, on a
 * renderer without a window. ListScreen pastes copies of Row into a canvas as markup, Templates
 * builds the objects from it, and CanvasFrame gives each RawImage a still texture before it times
 * the frames. The renderer has to be provided first, because the textures are created through it.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/assets/Templates.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/drawing/CanvasRenderer.h"
#include "engine/scene/World.h"
#include "platform/display/HeadlessRenderer.h"

// A frame of the engine alone, on a list of ten rows that mix sprites, outlined texts and a video each.

namespace {

using namespace Engine;

constexpr int RowCount = 10;

// The text's own sprite tags are written with an escaped bracket, so that the markup's parser
// takes them as text and not as a nested element.
constexpr std::string_view Row = R"(
<Object name="Row" size="896 326">
  <Object name="Base" size="928 358"><Image sprite="Common/row-base"/></Object>
  <Object name="Video" stretch="3 3 3 126"><RawImage/></Object>
  <Object name="Frame" size="928 358"><Image sprite="Common/row-frame"/></Object>
  <Object name="Plate" size="260 60" position="-321 136"><Image sprite="Common/nameplate"/>
    <Object name="Name" stretch="0"><Text text="Barber Shop"/></Object></Object>
  <Object name="Disc" size="124" position="-380 -98"><Image sprite="Common/disc-blue"/>
    <Object name="Icon" size="84"><Image sprite="Common/business-3"/></Object></Object>
  <Object name="Revenue" size="440 50" position="-90 -74"><Image sprite="Common/bar-track"/>
    <Object name="Fill" stretch="5 5 150 5"><Image sprite="Common/bar-fill-green"/></Object>
    <Object name="Amount" stretch="12 0 12 0"><Text text="&lt;sprite=0> 2.94M" align="left"/></Object>
    <Object name="Time" stretch="12 0 12 0"><Text text="00:00:11" size="30" align="right"/></Object></Object>
  <Object name="Customers" size="440 44" position="-90 -126"><Image sprite="Common/bar-track"/>
    <Object name="Fill" stretch="5 5 90 5"><Image sprite="Common/bar-fill-blue"/></Object>
    <Object name="Count" stretch="12 0 12 0"><Text text="&lt;sprite=6> 78/100" size="30" align="left"/></Object></Object>
  <Object name="Buy" size="298 108" position="285 -102"><Image sprite="Common/button-green"/>
    <Object name="Head" size="82 108" position="-108 0"><Image sprite="Common/count-head-cool"/>
      <Object name="Step" stretch="0"><Text text="+10"/></Object></Object>
    <Object name="Price" stretch="82 0 0 0"><Text text="&lt;sprite=0> 18.6M" size="40"/></Object></Object>
  <Object name="Bubble" size="190 92" position="340 50"><Image sprite="Common/bubble"/>
    <Object name="Amount" stretch="0 0 0 20"><Text text="&lt;sprite=0> 9.3M"/></Object></Object>
</Object>)";

// Answers with the same texture each time it is asked, so the picture of a video is drawn without
// the cost of decoding or uploading new ones.
class PausedVideo : public TextureSource {
    const Platform::Texture* TextureToDraw() override { return _texture.get(); }

    // Created together with the object through the renderer in use, so a renderer must be provided
    // before a PausedVideo is made. The source owns the texture and lends out a plain pointer.
    std::unique_ptr<Platform::Texture> _texture = Platform::Use<Platform::Renderer>().CreateTexture({445, 98});
};

// The rows go in as an argument of the format and not as part of it, so braces inside Row would do
// no harm. Ten rows of 326, nine gaps of 20 and a padding of 12 at both ends add up to 3464.
std::string ListScreen() {
    std::string rows;
    for (int row = 0; row < RowCount; ++row) rows += Row;
    return fmt::format(R"(
<Object name="Canvas"><RootCanvas/>
  <Object name="Wall" stretch="0"><Image sprite="Common/tile-brick" type="Tiled"/></Object>
  <Object name="List" stretch="0 330 140 160"><ScrollRect content="Content"/><RectMask/>
    <Object name="Content" anchorMin="top-left" anchorMax="top-right" pivot="top">
      <VerticalLayoutGroup padding="12" spacing="20" childAlignment="top"/><ContentSizeFitter vertical="true"/>{}
    </Object>
  </Object>
</Object>)",
                       rows);
}

/// The argument is the height of a window 540 wide.
void CanvasFrame(benchmark::State& state) {
    // Declared before the world, so it is destroyed after it and outlives the textures that the
    // scene's videos hold.
    Platform::Provided<Platform::Renderer, Platform::HeadlessRenderer> renderer(glm::ivec2(540, state.range(0)));
    World world;
    const Object& canvas = world.Persistent().Adopt(Templates::Instance().Build(ListScreen()));
    // Each row gets a source of its own and with it a texture of its own, so the ten videos do not
    // share one.
    for (RawImage* video : canvas.GetComponentsInChildren<RawImage>()) {
        video->SetTexture(std::make_shared<PausedVideo>());
    }

    // The order matters: the world moves on by a sixtieth of a second, the renderer begins its
    // frame, and then the canvas draws what that step left.
    const auto frame = [&] {
        world.Step(1.0 / 60);
        renderer.BeginFrame();
        CanvasRenderer::Instance().Draw();
    };
    // One frame runs untimed, so that work done only once after building the scene stays out of
    // the result.
    frame();
    for ([[maybe_unused]] auto iteration : state) frame();
    // Read after the loop, so it describes the last frame and not a sum over all of them.
    state.counters["draw_calls"] = static_cast<double>(renderer.DrawCalls().size());
}
BENCHMARK(CanvasFrame)->Arg(960)->Arg(1280)->Unit(benchmark::kMicrosecond);

}  // namespace
