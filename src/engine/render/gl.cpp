/*
 * Compiles and keeps shader programs, replays recorded draw calls, and makes framebuffers and
 * vertex arrays for OpenGL ES. A draw call is begun with a program from Program::Find, filled with
 * uniforms and pictures, and only then applied, so that its fingerprint can be taken before or
 * instead of drawing. A program remembers what was last set on it, and Apply zeroes what the next
 * call leaves out. The drawing limit is shared state that Scissor lays over the clip of each call.
 */
#include "engine/render/gl.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "engine/platform.h"

namespace pelora {
namespace {

struct Compiled {
  std::string vertex, fragment;
  unsigned features;
  // Null after a failed build. Held by pointer, so that a Program stays in place while the list
  // grows.
  std::unique_ptr<Program> program;
};

struct State {
  std::optional<bool> canDraw;
  std::vector<Compiled> programs;
  const Program* current = nullptr;  ///< Of the last draw call applied.
  Texture white{Bitmap(1, 1, {255, 255, 255, 255})};
  std::optional<Rect> limit;
  std::vector<float> zeros;
};
RunStatic<State> state;

void Attach(GLuint program, GLenum stage, const std::string& file, unsigned features) {
  // The version has to come first, so the switches follow it; #line then starts the count anew, so
  // that an error names the line in the shader's own file.
  const std::string source =
      fmt::format("#version 300 es\nprecision highp float;\n{}{}{}#line 1\n{}",
                  features & Program::kSkinned ? "#define SKINNED\n" : "",
                  features & Program::kTextured ? "#define TEXTURED\n" : "",
                  features & Program::kOutline ? "#define OUTLINE\n" : "", Assets::Read("shaders/" + file));
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  char problem[1024] = "";
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  glGetShaderInfoLog(shader, sizeof problem, nullptr, problem);
  glAttachShader(program, shader);
  // This only marks the shader, which OpenGL keeps as long as it is attached. Done before the
  // throw, so that one that fails to compile goes with its program too.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("{} does not compile: {}", file, problem));
}

std::unique_ptr<Program> Compile(const Compiled& wanted) {
  const GLuint handle = glCreateProgram();
  auto program = std::make_unique<Program>(handle, wanted.vertex, wanted.fragment, wanted.features);
  const bool sound =
      Guard("a shader", [&] { BuildProgram(handle, wanted.vertex, wanted.fragment, wanted.features); });
  return sound ? std::move(program) : nullptr;
}

GLuint AttachBuffer(GLenum attachment, GLenum format, Int2 size, int samples) {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

}  // namespace

void BuildProgram(GLuint handle, const std::string& vertex, const std::string& fragment, unsigned features) {
  Attach(handle, GL_VERTEX_SHADER, vertex + ".vert", features);
  Attach(handle, GL_FRAGMENT_SHADER, fragment + ".frag", features);
  glLinkProgram(handle);
  GLint linked = 0;
  char problem[1024] = "";
  glGetProgramiv(handle, GL_LINK_STATUS, &linked);
  glGetProgramInfoLog(handle, sizeof problem, nullptr, problem);
  if (!linked) throw std::runtime_error(fmt::format("{} does not link: {}", fragment, problem));
}

bool BeginGl() {
  if (!state->canDraw) state->canDraw = GetPlatform().host->BeginDrawing();
  return *state->canDraw;
}

Program* Program::Find(std::string_view vertex, std::string_view fragment, unsigned features) {
  auto& programs = state->programs;
  auto found = std::ranges::find_if(programs, [&](const Compiled& compiled) {
    return compiled.features == features && compiled.vertex == vertex && compiled.fragment == fragment;
  });
  if (found == programs.end()) {
    // Entered before it is compiled and left there if that fails, so a broken shader is tried
    // once. Later calls get the same null, with which a draw call records no uniforms and Apply
    // answers false.
    found = programs.insert(found, {std::string(vertex), std::string(fragment), features});
    found->program = Compile(*found);
  }
  return found->program.get();
}

void Program::Current(std::string& vertex, std::string& fragment, unsigned& features) {
  const auto found = std::ranges::find_if(
      state->programs, [](const Compiled& compiled) { return compiled.program.get() == state->current; });
  // Failed programs are null in the list, so a null current could match one of them and is ruled
  // out by itself. The arguments then keep what the caller put in them.
  if (!state->current || found == state->programs.end()) return;
  std::tie(vertex, fragment, features) = std::tie(found->vertex, found->fragment, found->features);
}

GLuint Program::MakeSuccessor() {
  // A successor that was never taken is deleted here; OpenGL ignores 0. If the build fails, the
  // program in use stays as it was.
  glDeleteProgram(std::exchange(successor, glCreateProgram()));
  if (!Guard("a shader", [&] { BuildProgram(successor, vertex, fragment, features); })) {
    glDeleteProgram(std::exchange(successor, 0));
  }
  return successor;
}

void Program::TakeSuccessor() {
  if (!successor) return;
  glDeleteProgram(std::exchange(handle, std::exchange(successor, 0)));
  // A new link may place uniforms elsewhere, so the known names are looked up again. A draw call
  // filled before this still holds the old locations and has to be filled again before it is
  // applied.
  for (auto& [name, location] : locations) location = glGetUniformLocation(handle, name.c_str());
  // A new link starts every uniform at zero.
  lastSet.clear();
}

GLint Program::Location(std::string_view name) {
  auto found = locations.find(name);
  if (found == locations.end()) {
    // Entered first because OpenGL needs a terminated string, which the map's key is and a
    // string_view need not be. A name that the shader lacks is kept as -1, where OpenGL ignores
    // what is set.
    found = locations.emplace(name, -1).first;
    found->second = glGetUniformLocation(handle, found->first.c_str());
  }
  return found->second;
}

// AddTo fingerprints the raw bytes of the switches. Bytes between members could differ in equal
// switches, and an unchanged step would then count as changed.
static_assert(sizeof(DrawCall::Switches) == 8 + sizeof(Rect), "switches with gaps between them");

void DrawCall::Begin(Program* newProgram, const Switches& newSwitches) {
  program = newProgram;
  switches = newSwitches;
  // A leftover rectangle that clips nothing would still alter the fingerprint.
  if (!switches.clipped) switches.clip = {};
  uniforms.clear();
  values.clear();
  pictures.clear();
}

void DrawCall::Put(std::string_view name, int size, GLsizei count, const float* data, Kind kind) {
  if (!program) return;
  // The offset is taken before the values are added, and is an index because the vector may move
  // as it grows: after a Vec4 and a float, the next uniform starts at 5.
  uniforms.push_back({program->Location(name), kind, uint16_t(size), count, uint32_t(values.size())});
  values.insert(values.end(), data, data + size_t(size) * size_t(count));
}

void DrawCall::SetProperties(const Material& material) {
  int unit = 0;
  for (const auto& [name, value] : material.properties) {
    if (const auto* texture = std::get_if<TexturePtr>(&value)) {
      // Units are handed out from 1 up, in the order of the properties. The number travels as a
      // float among the values, and Send turns it back into an integer, as a sampler needs.
      Bind(++unit, texture->get(), true);
      const auto asFloat = float(unit);
      Put(name, 1, 1, &asFloat, Kind::kUnit);
    } else if (const float* single = std::get_if<float>(&value)) {
      Set(name, *single);
    } else {
      Set(name, std::get<Vec4>(value));
    }
  }
  // Wrapped so that a float keeps fine steps: near 3600 they are about 0.0002, near 86400 about
  // 0.008. As time is among the values, the fingerprint changes whenever the clock moves.
  if (!material.shader.empty()) Set("time", float(std::fmod(Time::Now(), 3600)));
}

void DrawCall::Bind(int unit, Texture* texture, bool whole) { pictures.push_back({unit, whole, texture}); }

// What Apply sends has to be mixed in here, or a change in it would leave old pixels standing. The
// program counts by its address, which stays the same across TakeSuccessor.
void DrawCall::AddTo(Fingerprint& print) const {
  print.Add(reinterpret_cast<uintptr_t>(program)).Add(switches);
  print.AddBytes(uniforms.data(), uniforms.size() * sizeof(Uniform));
  print.AddBytes(values.data(), values.size() * sizeof(float));
  for (const Picture& picture : pictures) print.Add(picture.unit).Add(picture.whole).Add(picture.texture);
}

void DrawCall::Send(const Uniform& uniform, const float* data) {
  if (uniform.kind == Kind::kUnit) return glUniform1i(uniform.location, GLint(*data));
  if (uniform.kind == Kind::kMatrix)
    return glUniformMatrix4fv(uniform.location, uniform.count, GL_FALSE, data);
  switch (uniform.size) {
    case 1: return glUniform1fv(uniform.location, uniform.count, data);
    case 2: return glUniform2fv(uniform.location, uniform.count, data);
    case 3: return glUniform3fv(uniform.location, uniform.count, data);
    default: return glUniform4fv(uniform.location, uniform.count, data);
  }
}

bool DrawCall::Apply() {
  if (!program) return false;
  glUseProgram(program->handle);
  state->current = program;
  // What the call before set and this one does not is put back to zero.
  for (const Uniform& left : program->lastSet) {
    if (std::ranges::find(uniforms, left.location, &Uniform::location) != uniforms.end()) continue;
    std::vector<float>& zeros = state->zeros;
    zeros.resize(std::max(zeros.size(), size_t(left.size) * size_t(left.count)));
    Send(left, zeros.data());
  }
  program->lastSet.clear();
  for (const Uniform& uniform : uniforms) {
    Send(uniform, &values[uniform.first]);
    // Sampler units are not noted, so they keep their last value instead of being zeroed.
    if (uniform.kind != Kind::kUnit) program->lastSet.push_back(uniform);
  }
  for (const Picture& picture : pictures) {
    if (picture.whole && picture.texture) picture.texture->NoteShownAt(Texture::kAnySize);
    (picture.texture ? *picture.texture : state->white).Bind(picture.unit);
  }

  Switch(GL_BLEND, switches.blend);
  Switch(GL_DEPTH_TEST, switches.depthTest);
  glDepthMask(switches.depthWrite);
  glFrontFace(switches.clockwise ? GL_CW : GL_CCW);
  Switch(GL_CULL_FACE, switches.cull != Cull::kNone);
  glCullFace(switches.cull == Cull::kFront ? GL_FRONT : GL_BACK);
  Switch(GL_STENCIL_TEST, switches.stencil != Stencil::kIgnore);
  if (switches.stencil != Stencil::kIgnore) {
    const bool writes = switches.stencil == Stencil::kWrite;
    // Writing passes everywhere and stores stencilValue; kInside draws where that value stands,
    // the remaining case where it does not.
    glStencilFunc(writes                                 ? GL_ALWAYS
                  : switches.stencil == Stencil::kInside ? GL_EQUAL
                                                         : GL_NOTEQUAL,
                  switches.stencilValue, 255);
    glStencilOp(GL_KEEP, GL_KEEP, writes ? GL_REPLACE : GL_KEEP);
  }
  // Called even without a clip, since the drawing limit may still apply.
  Scissor(switches.clipped ? std::optional(switches.clip) : std::nullopt);
  return true;
}

Framebuffer::Framebuffer(Int2 size, int samples) : size(size) {
  GLint previous = 0;
  // Bound again at the end, so that a framebuffer can be made in the middle of drawing into
  // another.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &handle);
  glBindFramebuffer(GL_FRAMEBUFFER, handle);
  // With samples no texture is made, so BindTexture and Read are for a framebuffer without them.
  if (samples > 0) {
    colorBuffer = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  } else {
    glGenTextures(1, &colorTexture);
    glBindTexture(GL_TEXTURE_2D, colorTexture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
  }
  depthBuffer = AttachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

Framebuffer::~Framebuffer() {
  glDeleteFramebuffers(1, &handle);
  glDeleteTextures(1, &colorTexture);
  glDeleteRenderbuffers(1, &colorBuffer);
  glDeleteRenderbuffers(1, &depthBuffer);
}

void Framebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, handle);
  glViewport(0, 0, size.x, size.y);
}

void Framebuffer::BindTexture(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, colorTexture);
}

// Leaves the read and draw bindings changed, so whoever draws next must bind its own. Nothing is
// scaled: 10,20 to 30,40 with an offset of 5,0 lands on 15,20 to 35,40. OpenGL ES copies a
// multisampled source only to the same place, so an offset needs one without samples.
void Framebuffer::CopyTo(GLuint destination, Int2 offset, const std::optional<Rect>& pixels) const {
  const Int2 from = pixels ? Int2(pixels->min) : Int2(0), to = pixels ? Int2(pixels->max) : size;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, handle);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  glBlitFramebuffer(from.x, from.y, to.x, to.y, offset.x + from.x, offset.y + from.y, offset.x + to.x,
                    offset.y + to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Framebuffer::CopyTo(const Framebuffer& destination, const std::optional<Rect>& pixels) const {
  if (!pixels) return CopyTo(destination.handle);
  const Int2 from(pixels->min), to(pixels->max);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, handle);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination.handle);
  glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

namespace {

using CopyImage = void (*)(GLuint, GLenum, GLint, GLint, GLint, GLint, GLuint, GLenum, GLint, GLint, GLint,
                           GLint, GLsizei, GLsizei, GLsizei);

/// Looked up rather than linked, so that a library of OpenGL ES 3.0 loads the game too.
CopyImage CopyImageFunction() {
  // Worked out once, on the first call, which needs a current context. Version 3.1 gives 31 and no
  // function; 3.2 gives 32 and the lookup.
  static const CopyImage copy = [] {
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    if (major * 10 + minor < 32) return CopyImage(nullptr);
    return reinterpret_cast<CopyImage>(GetPlatform().host->GlFunction("glCopyImageSubData"));
  }();
  return copy;
}

}  // namespace

bool Framebuffer::CopiesSamples() { return CopyImageFunction() != nullptr; }

// To be called only if CopiesSamples answers true, or the function is null. Samples are copied one
// for one, not averaged, so both framebuffers need the same number of them; unlike a blit, this
// ignores the scissor.
void Framebuffer::CopySamplesTo(const Framebuffer& destination, const Rect& pixels) const {
  const Int2 from(glm::round(pixels.min)), span = Int2(glm::round(pixels.max)) - from;
  if (span.x <= 0 || span.y <= 0) return;
  // The depth buffer holds the stencil too.
  for (const auto& [source, target] :
       {std::pair(colorBuffer, destination.colorBuffer), std::pair(depthBuffer, destination.depthBuffer)}) {
    CopyImageFunction()(source, GL_RENDERBUFFER, 0, from.x, from.y, 0, target, GL_RENDERBUFFER, 0, from.x,
                        from.y, 0, span.x, span.y, 1);
  }
}

Bitmap Framebuffer::Read() const {
  Bitmap bitmap(size.x, size.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, handle);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  for (Pixel& pixel : bitmap.pixels) {
    // Undoes premultiplied alpha: 64 at alpha 128 becomes 127. Alpha 0 would divide by zero, 255
    // changes nothing, and a channel above its alpha is held at 255.
    if (pixel.a == 0 || pixel.a == 255) continue;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
      *channel = uint8_t(std::min(*channel * 255 / pixel.a, 255));
  }
  return bitmap;
}

void CreateVertexArray(GLuint& array, std::array<GLuint, 2>& buffers, size_t stride,
                       std::initializer_list<VertexAttribute> attributes) {
  glGenVertexArrays(1, &array);
  glGenBuffers(2, buffers.data());
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  // The vertex array remembers this binding itself, but the one above only through
  // glVertexAttribPointer, so both must be bound before the loop.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  // Locations count up in the order of the list, so the shaders must declare theirs to match.
  GLuint location = 0;
  for (const VertexAttribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.normalized, GLsizei(stride),
                          reinterpret_cast<const void*>(attribute.offset));
  }
}

void LimitDrawing(std::optional<Rect> pixels) {
  state->limit = pixels;
  // Takes effect at once, so that a clear before the next draw call is limited too.
  Scissor(std::nullopt);
}

std::optional<Rect> DrawingLimit() { return state->limit; }

void Scissor(const std::optional<Rect>& pixels) {
  std::optional<Rect> within = pixels;
  // Edges are rounded before the limit cuts them: 10.4 to 50.6 becomes 10 to 51, then 10 to 40
  // under a limit that ends at 40.
  if (within) within = Rect{glm::round(within->min), glm::round(within->max)};
  if (state->limit) within = within ? within->Intersection(*state->limit) : state->limit;
  Switch(GL_SCISSOR_TEST, within.has_value());
  if (!within) return;
  // Rectangles that do not meet may give a negative size, which glScissor refuses; with a size of
  // 0 nothing is drawn.
  const Int2 from(within->min), size = glm::max(Int2(within->max) - from, 0);
  glScissor(from.x, from.y, size.x, size.y);
}

}  // namespace pelora
