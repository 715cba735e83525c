#include "engine/render/warm_up.h"

#include <chrono>
#include <compare>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include <GLES3/gl31.h>
#include <sys/resource.h>

#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/pace.h"
#include "engine/platform.h"
#include "engine/render/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/scene/scenes.h"

namespace pelora::WarmUp {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kList = "shaders/warm_up.txt";
/// Of a frame, what the warm-up may take, besides the way under way when it runs out; and no more than brings
/// the frame to `kFrame`, two frames at 60 a second. Under a cover it takes `kLeast` even of a longer frame,
/// so that a slow machine's covers still see the warm-up through.
constexpr auto kShare = std::chrono::milliseconds(12), kFrame = std::chrono::milliseconds(33),
               kLeast = std::chrono::milliseconds(2);
constexpr int kTargetSize = 8;
/// After the first picture, before the warm-up begins.
constexpr auto kQuietStart = std::chrono::milliseconds(500);
/// How long the rasteriser's cache may take to write what was compiled, which it does on a thread of its own.
constexpr auto kWriting = std::chrono::milliseconds(250);
/// The nice value of the thread that compiles ahead.
constexpr int kPoliteness = 10;

/// What a program's sampler reads: all that the rasteriser compiles into the program about a texture.
struct Sampled {
  std::string name;
  int unit = 0;
  bool bound = false, wideIsPowerOfTwo = false, highIsPowerOfTwo = false, mipmapped = false;
  int format = 0, minFilter = 0, wrapS = 0, wrapT = 0;

  auto operator<=>(const Sampled&) const = default;
};

/// A program with the state that it is drawn with. What does not matter while a test is off is left 0.
struct Way {
  std::string vertex, fragment;
  unsigned features = 0;
  int samples = 0, blend = 0, depthTest = 0, depthWrite = 0, depthFunc = 0, stencilTest = 0, stencilFunc = 0,
      stencilPass = 0;
  std::vector<Sampled> textures;

  auto operator<=>(const Way&) const = default;
};

struct Listed {
  std::string scene;
  int level = 0;
  Way way;
};

// A line: the scene, the quality level, the programs, their features, the samples, blend, depth (test,
// writing, function), stencil (test, function, what passing does), then each texture as name=unit, and
// for a bound one its format, the powers of two across and up, mipmapped, its filter for shrinking and its
// wraps.
std::string Line(const Listed& listed) {
  const Way& way = listed.way;
  std::string line =
      fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {}", listed.scene, listed.level, way.vertex,
                  way.fragment, way.features, way.samples, way.blend, way.depthTest, way.depthWrite,
                  way.depthFunc, way.stencilTest, way.stencilFunc, way.stencilPass);
  for (const Sampled& s : way.textures) {
    line += fmt::format(" {}={}", s.name, s.unit);
    if (s.bound) {
      line += fmt::format(",{},{},{},{},{},{},{}", s.format, int(s.wideIsPowerOfTwo), int(s.highIsPowerOfTwo),
                          int(s.mipmapped), s.minFilter, s.wrapS, s.wrapT);
    }
  }
  return line;
}

std::optional<Listed> Parse(const std::string& line) {
  std::istringstream in(line);
  Listed listed;
  Way& way = listed.way;
  in >> listed.scene >> listed.level >> way.vertex >> way.fragment >> way.features >> way.samples >>
      way.blend >> way.depthTest >> way.depthWrite >> way.depthFunc >> way.stencilTest >> way.stencilFunc >>
      way.stencilPass;
  if (!in) return std::nullopt;
  for (std::string texture; in >> texture;) {
    Sampled& s = way.textures.emplace_back();
    const size_t equals = texture.find('=');
    if (equals == std::string::npos) return std::nullopt;
    s.name = texture.substr(0, equals);
    std::istringstream values(texture.substr(equals + 1));
    char comma = 0;
    int wide = 0, high = 0, mipmapped = 0;
    values >> s.unit;
    if (values >> comma >> s.format >> comma >> wide >> comma >> high >> comma >> mipmapped >> comma >>
        s.minFilter >> comma >> s.wrapS >> comma >> s.wrapT) {
      s.bound = true;
      std::tie(s.wideIsPowerOfTwo, s.highIsPowerOfTwo, s.mipmapped) = std::tuple(wide, high, mipmapped);
    }
    if (s.unit < 0 || s.unit > 15) return std::nullopt;
  }
  return listed;
}

/// What the warm-up draws with, while it has any left.
struct Scratch {
  Scratch() {
    const MeshVertex vertex;
    triangle = std::make_unique<Mesh>("warm-up", std::vector<MeshVertex>(3, vertex),
                                      std::vector<uint32_t>{0, 1, 2}, std::vector<Mesh::Part>{{0, 3}});
    Painter::MakeVertexArray(quadArray, quadBuffers, 1);
    // Room for a quad of the painter's vertices, which are smaller.
    FillBuffer(GL_ARRAY_BUFFER, std::vector<uint8_t>(4 * 64), GL_STATIC_DRAW);
  }
  Scratch(const Scratch&) = delete;
  ~Scratch() {
    glDeleteVertexArrays(1, &quadArray);
    glDeleteBuffers(2, quadBuffers.data());
    for (const auto& [kind, texture] : textures) glDeleteTextures(1, &texture);
  }

  Framebuffer& Target(int samples) {
    auto& target = targets[samples];
    if (!target) target = std::make_unique<Framebuffer>(Int2(kTargetSize), samples);
    return *target;
  }

  GLuint Texture(const Sampled& s) {
    GLuint& texture = textures[{s.format, s.wideIsPowerOfTwo, s.highIsPowerOfTwo, s.mipmapped, s.minFilter,
                                s.wrapS, s.wrapT}];
    if (texture) return texture;
    // Three levels each way, as either size has them.
    const int wide = s.wideIsPowerOfTwo ? 4 : 6, high = s.highIsPowerOfTwo ? 4 : 6;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, s.mipmapped ? 3 : 1, GLenum(s.format), wide, high);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, s.minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, s.wrapS);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, s.wrapT);
    return texture;
  }

  std::unique_ptr<Mesh> triangle;
  GLuint quadArray = 0;
  std::array<GLuint, 2> quadBuffers{};
  std::map<int, std::unique_ptr<Framebuffer>> targets;
  std::map<std::tuple<int, bool, bool, bool, int, int, int>, GLuint> textures;
};

GLint Get(GLenum what) {
  GLint value = 0;
  glGetIntegerv(what, &value);
  return value;
}

bool IsPowerOfTwo(GLint n) { return n > 0 && (n & (n - 1)) == 0; }

/// Draws a triangle with `program` the way `way` says, into a target of the scratch's own.
void Draw(const Way& way, GLuint program, Scratch& scratch) {
  glUseProgram(program);
  scratch.Target(way.samples).Bind();
  Switch(GL_BLEND, way.blend != 0);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Switch(GL_DEPTH_TEST, way.depthTest != 0);
  if (way.depthTest) glDepthFunc(GLenum(way.depthFunc));
  glDepthMask(GLboolean(way.depthWrite != 0));
  Switch(GL_STENCIL_TEST, way.stencilTest != 0);
  if (way.stencilTest) {
    glStencilFunc(GLenum(way.stencilFunc), 1, 255);
    glStencilOp(GL_KEEP, GL_KEEP, GLenum(way.stencilPass));
  }
  glDisable(GL_CULL_FACE);
  for (const Sampled& s : way.textures) {
    glUniform1i(glGetUniformLocation(program, s.name.c_str()), s.unit);
    glActiveTexture(GL_TEXTURE0 + s.unit);
    glBindTexture(GL_TEXTURE_2D, s.bound ? scratch.Texture(s) : 0);
  }
  if (way.vertex == "mesh") {
    scratch.triangle->Draw(0);
  } else {
    glBindVertexArray(scratch.quadArray);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
  }
}

/// The rasteriser keeps what it compiles on disk, and what one context compiled another then reads back
/// in a fraction of the time. So a thread of its own compiles each way first, where it holds up no frame,
/// and the game's own context follows it under the covers, or while a room rests.
struct Ahead {
  std::mutex lock;
  std::vector<Listed> pending;                ///< In the order to warm them.
  std::set<Way> compiled;                     ///< By the thread.
  std::set<std::pair<int, Way>> order;        ///< What the thread has compiled for each level.
  std::map<int, Clock::time_point> finished;  ///< The levels that the thread is done with, and when.
  bool running = false;
  /// There is no context for the thread, and the game's own compiles everything.
  bool alone = false;
  std::jthread thread;
};

/// The rasteriser keys what it compiles for a program by the program's code, and compiling a way for it
/// changes that code for good; finding a way already compiled does not. So the thread compiles each way
/// with a program of its own, that has compiled nothing before; and a program that has compiled nothing
/// finds every one of them. The game's own programs have compiled the ways of its first frames, so each is
/// followed by a successor, linked anew, that finds its ways while nothing else draws with it, and then
/// takes over.
struct Follower {
  Program* program = nullptr;
  std::vector<Way> ways;
  GLuint successor = 0;
  size_t met = 0;
  bool linked = false;
};

struct State {
  bool loaded = false, recording = false, requested = false, started = false;
  std::optional<Clock::time_point> firstShown;
  Ahead ahead;
  std::set<Way> warmed;
  /// Scenes whose ways go first, the latest first; and how many of them are already put first.
  std::vector<std::string> preferred;
  size_t preferredApplied = 0;
  std::unique_ptr<Scratch> scratch;
  std::vector<Follower> followers;
  std::optional<int> followedLevel, blitLevel;
  std::set<std::tuple<std::string, int, Way>> recorded;
  std::thread::id recorder;

  ~State() {
    if (ahead.thread.joinable()) {
      ahead.thread.request_stop();
      ahead.thread.join();
    }
  }
};
RunStatic<State> state;
/// While the game's thread draws a way of the warm-up's own, which is not to be recorded.
bool warming = false;

/// The present level's ways first, then the others', so that a change of level finds them compiled too.
void CompileAhead(const std::stop_token& stop, Ahead& ahead, std::vector<int> levels,
                  const std::shared_ptr<Host>& host) {
  // Behind the game's frames, and so are the rasteriser's threads that its context starts.
  setpriority(PRIO_PROCESS, 0, kPoliteness);
  const std::shared_ptr<void> context = host->BeginDrawingOnThisThread();
  if (context) {
    Scratch scratch;
    for (const int level : levels) {
      while (!stop.stop_requested()) {
        std::optional<Way> next;
        {
          const std::scoped_lock locked(ahead.lock);
          for (const Listed& listed : ahead.pending) {
            if (listed.level != level || ahead.order.contains({level, listed.way})) continue;
            // One compiled for the other level serves this one.
            if (ahead.compiled.contains(listed.way)) {
              ahead.order.insert({level, listed.way});
              continue;
            }
            next = listed.way;
            break;
          }
        }
        if (!next) break;
        // A program for each way: see `Follower`.
        const GLuint program = glCreateProgram();
        try {
          BuildProgram(program, next->vertex, next->fragment, next->features);
        } catch (const std::exception&) {
          // The game's own context says why, when it meets the program.
        }
        Draw(*next, program, scratch);
        glFinish();
        glDeleteProgram(program);
        const std::scoped_lock locked(ahead.lock);
        ahead.compiled.insert(*next);
        ahead.order.insert({level, *next});
      }
      if (stop.stop_requested()) break;
      const std::scoped_lock locked(ahead.lock);
      ahead.finished[level] = Clock::now();
    }
  }
  const std::scoped_lock locked(ahead.lock);
  ahead.running = false;
  ahead.alone = !context;
}

Way Current() {
  Way way;
  Program::Current(way.vertex, way.fragment, way.features);
  way.samples = Get(GL_SAMPLES);
  way.blend = glIsEnabled(GL_BLEND);
  way.depthTest = glIsEnabled(GL_DEPTH_TEST);
  way.depthWrite = way.depthTest ? Get(GL_DEPTH_WRITEMASK) : 0;
  way.depthFunc = way.depthTest ? Get(GL_DEPTH_FUNC) : 0;
  way.stencilTest = glIsEnabled(GL_STENCIL_TEST);
  way.stencilFunc = way.stencilTest ? Get(GL_STENCIL_FUNC) : 0;
  way.stencilPass = way.stencilTest ? Get(GL_STENCIL_PASS_DEPTH_PASS) : 0;

  const GLuint program = GLuint(Get(GL_CURRENT_PROGRAM));
  const GLint active = Get(GL_ACTIVE_TEXTURE);
  GLint uniforms = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &uniforms);
  for (GLuint index = 0; index < GLuint(uniforms); ++index) {
    char name[128] = "";
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, index, sizeof name, nullptr, &size, &type, name);
    if (type != GL_SAMPLER_2D) continue;
    Sampled& s = way.textures.emplace_back();
    s.name = name;
    glGetUniformiv(program, glGetUniformLocation(program, name), &s.unit);
    glActiveTexture(GL_TEXTURE0 + s.unit);
    if (Get(GL_TEXTURE_BINDING_2D) == 0) continue;
    GLint wide = 0, high = 0, levels = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &wide);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &high);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &s.format);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_IMMUTABLE_LEVELS, &levels);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &s.minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &s.wrapS);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &s.wrapT);
    s.bound = true;
    s.wideIsPowerOfTwo = IsPowerOfTwo(wide);
    s.highIsPowerOfTwo = IsPowerOfTwo(high);
    s.mipmapped = levels > 1;
  }
  glActiveTexture(GLenum(active));
  std::ranges::sort(way.textures);
  return way;
}

void Load() {
  if (std::exchange(state->loaded, true)) return;
  std::string list;
  if (!Guard("the list of ways to warm up", [&] { list = Assets::Read(kList); })) return;
  std::istringstream lines(list);
  const std::scoped_lock locked(state->ahead.lock);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line.starts_with('#')) continue;
    if (auto listed = Parse(line)) {
      state->ahead.pending.push_back(std::move(*listed));
    } else {
      EngineLog::Warning("{} has a line that does not read: {}", kList, line);
    }
  }
}

void PutPreferredFirst() {
  auto& preferred = state->preferred;
  auto& pending = state->ahead.pending;
  for (; state->preferredApplied < preferred.size(); ++state->preferredApplied) {
    const std::string& scene = preferred[state->preferredApplied];
    std::ranges::stable_partition(pending, [&](const Listed& listed) { return listed.scene == scene; });
  }
}

/// A follower for each program that the thread compiled ways for, once it is done.
void LineUpFollowers(const Ahead& ahead, int level) {
  state->followers.clear();
  for (const auto& [compiledFor, way] : ahead.order) {
    if (compiledFor != level) continue;
    auto follower = std::ranges::find_if(state->followers, [&](const Follower& f) {
      const Way& first = f.ways.front();
      return first.vertex == way.vertex && first.fragment == way.fragment && first.features == way.features;
    });
    if (follower == state->followers.end()) follower = state->followers.insert(follower, Follower{});
    follower->ways.push_back(way);
  }
}

/// Takes the next steps of the followers, one program after another, until `end`.
void Follow(const Clock::time_point end) {
  for (Follower& follower : state->followers) {
    if (Clock::now() >= end) return;
    if (follower.met == follower.ways.size()) continue;
    if (!follower.linked) {
      const Way& first = follower.ways.front();
      follower.linked = true;
      follower.program = Program::Find(first.vertex, first.fragment, first.features);
      if (follower.program) follower.successor = follower.program->MakeSuccessor();
      // One that does not link draws nothing, and has nothing to wait for.
      if (!follower.successor) follower.program = nullptr;
    }
    while (follower.program && follower.met < follower.ways.size() && Clock::now() < end) {
      Draw(follower.ways[follower.met++], follower.successor, *state->scratch);
    }
    if (!follower.program) follower.met = follower.ways.size();
    if (follower.met < follower.ways.size()) return;
    if (follower.program) follower.program->TakeSuccessor();
    for (const Way& way : follower.ways) state->warmed.insert(way);
  }
}

/// Without a thread, warms the ways in the order of the list with the game's own programs, until `end`.
void WarmAlone(const Clock::time_point end) {
  for (const Listed& listed : state->ahead.pending) {
    if (Clock::now() >= end) return;
    if (listed.level != Application::QualityLevel() || !state->warmed.insert(listed.way).second) continue;
    if (const Program* program = Program::Find(listed.way.vertex, listed.way.fragment, listed.way.features)) {
      Draw(listed.way, program->OffScreenHandle(), *state->scratch);
    }
  }
}

/// The rasteriser compiles what a blit takes too, in each context and for no cache: the picture drawn with
/// samples is copied into one without, as the game does at the end of a smooth frame. What it compiles for a
/// copy depends on whether the picture's sides are powers of two, so these have the screen's.
void Blit(int level) {
  std::set<int> samples;
  for (const Listed& listed : state->ahead.pending) {
    if (listed.level == level && listed.way.samples > 0) samples.insert(listed.way.samples);
  }
  const auto side = [](float screen) { return IsPowerOfTwo(GLint(screen)) ? kTargetSize : kTargetSize - 2; };
  const Int2 size(side(Screen::Size().x), side(Screen::Size().y));
  const Framebuffer single(size, 0);
  for (const int count : samples) Framebuffer(size, count).CopyTo(single);
}

/// Warms what it can from `start` until `end`: behind the thread once it is done, or alone.
void WarmSome(const Clock::time_point start, const Clock::time_point end) {
  const GLint framebuffer = Get(GL_FRAMEBUFFER_BINDING);
  const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);
  if (!state->scratch) state->scratch = std::make_unique<Scratch>();

  warming = true;
  // The copy compiles for longer than a frame lasts, and so has a frame of its own, one with its share whole.
  if (const int level = Application::QualityLevel(); state->blitLevel != level && end - start >= kShare) {
    state->blitLevel = level;
    Blit(level);
  } else if (state->ahead.alone) {
    WarmAlone(end);
  } else {
    Follow(end);
  }
  warming = false;
  std::erase_if(state->ahead.pending,
                [](const Listed& listed) { return state->warmed.contains(listed.way); });

  glDisable(GL_STENCIL_TEST);
  Switch(GL_SCISSOR_TEST, scissored);
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
}

size_t LeftAt(int level) {
  return size_t(std::ranges::count_if(state->ahead.pending, [&](const Listed& listed) {
    return listed.level == level && !state->warmed.contains(listed.way);
  }));
}

}  // namespace

void Request(std::string_view nextScene) {
  state->requested = true;
  auto& preferred = state->preferred;
  if (!nextScene.empty() && std::ranges::find(preferred, nextScene) == preferred.end()) {
    preferred.emplace_back(nextScene);
  }
}

void Step(const Clock::time_point frameBegan) {
  const auto now = Clock::now();
  if (!state->firstShown) state->firstShown = now;
  const bool covered = std::exchange(state->requested, false);
  if (state->recording) return;
  // The first pictures go out without sharing the processor with any of it. The thread then starts at once,
  // cover or not, since it holds up no frame: the sooner it is done, the less a first cover has to wait.
  if (now - *state->firstShown < kQuietStart) return;
  Load();
  Ahead& ahead = state->ahead;
  std::unique_lock locked(ahead.lock);
  PutPreferredFirst();
  const int level = Application::QualityLevel();
  state->started = true;
  if (!ahead.running && !ahead.alone && !ahead.finished.contains(level) && LeftAt(level) > 0) {
    ahead.running = true;
    const std::vector levels = {level, level == 0 ? 1 : 0};
    ahead.thread = std::jthread(CompileAhead, std::ref(ahead), levels, GetPlatform().host);
  }
  // A resting scene has room in its frames for following the thread, which finds what it compiled; alone,
  // the game's context compiles each way itself, for longer than a frame, and waits for a cover.
  const bool room = covered || (Pace::IsResting() && !ahead.alone);
  if (!room || LeftAt(level) == 0) return;
  if (!ahead.alone) {
    // The game's context follows the thread once it is done with the level, and its cache has written what
    // it compiled.
    const auto finished = ahead.finished.find(level);
    if (finished == ahead.finished.end() || now - finished->second < kWriting) return;
    if (state->followedLevel != level) {
      state->followedLevel = level;
      LineUpFollowers(ahead, level);
    }
  }
  const auto end = std::min(now + kShare, std::max(frameBegan + kFrame, covered ? now + kLeast : now));
  if (end <= now) return;
  WarmSome(now, end);
  if (LeftAt(level) == 0) state->scratch.reset();
}

bool Ready(std::string_view scene) {
  if (!state->started || state->recording) return true;
  const std::scoped_lock locked(state->ahead.lock);
  const int level = Application::QualityLevel();
  return std::ranges::none_of(state->ahead.pending, [&](const Listed& listed) {
    return listed.level == level && listed.scene == scene && !state->warmed.contains(listed.way);
  });
}

size_t Left() {
  Load();
  const std::scoped_lock locked(state->ahead.lock);
  return LeftAt(Application::QualityLevel());
}

void NoteDraw() {
  // Only what the game's thread draws: the warm-up's own thread is not asked.
  if (warming || !state->recording || std::this_thread::get_id() != state->recorder) return;
  state->recorded.emplace(Scenes::Active().name, Application::QualityLevel(), Current());
}

void Record() {
  state->recording = true;
  state->recorder = std::this_thread::get_id();
}

std::vector<std::string> Recorded() {
  std::vector<std::string> lines;
  for (const auto& [scene, level, way] : state->recorded) lines.push_back(Line({scene, level, way}));
  return lines;
}

}  // namespace pelora::WarmUp
