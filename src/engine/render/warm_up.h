// The software rasteriser, and many a graphics driver, compiles a program anew for each way that it is drawn:
// its blending, depth and stencil, the kinds of texture that it reads and the samples of its target. The
// first frame that draws a new way waits for that. This draws each way that the scenes draw once, off screen,
// while something covers the screen, so that no scene meets one for the first time. A scene at rest, with
// room in its frames, takes its share too.
//
// The ways are listed in assets/shaders/warm_up.txt, by scene; `pelora-bench --record-ways` writes it.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace pelora::WarmUp {

/// Something covers the screen in this frame (the logos, the age gate, a curtain), and `nextScene`'s ways,
/// when named, are to come before the rest.
void Request(std::string_view nextScene = {});
/// After a frame that began at `frameBegan` has been shown: if a cover asked for it, or the scene rests and
/// the ways were compiled on the thread, draws a few of the ways still cold, in what is left of the frame.
void Step(std::chrono::steady_clock::time_point frameBegan);
/// Whether every listed way of `scene`, at the present quality level, is drawn; or the warm-up has not
/// begun and will not hold anything up.
bool Ready(std::string_view scene);
/// How many of the listed ways, at the present quality level, are not yet drawn.
size_t Left();

/// For the render files: notes the way of the draw about to be made, while recording.
void NoteDraw();
/// Records every way drawn from now on, with the scene that drew it, in place of warming any.
void Record();
/// What was recorded, as lines of the list, each way once a scene.
std::vector<std::string> Recorded();

}  // namespace pelora::WarmUp
