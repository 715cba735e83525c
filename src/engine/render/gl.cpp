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
  std::unique_ptr<Program> program;
};

struct State {
  std::optional<bool> canDraw;
  std::vector<Compiled> programs;
  size_t current = 0;
  Texture white{Bitmap(1, 1, {255, 255, 255, 255})};
  std::optional<Rect> limit;
};
RunStatic<State> state;

void Attach(GLuint program, GLenum stage, const std::string& file, unsigned features) {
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
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("{} does not compile: {}", file, problem));
}

std::unique_ptr<Program> Compile(const Compiled& wanted) {
  const GLuint handle = glCreateProgram();
  auto program = std::make_unique<Program>(handle);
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

Program* Program::Use(std::string_view vertex, std::string_view fragment, unsigned features) {
  auto& programs = state->programs;
  auto found = std::ranges::find_if(programs, [&](const Compiled& compiled) {
    return compiled.features == features && compiled.vertex == vertex && compiled.fragment == fragment;
  });
  if (found == programs.end()) {
    found = programs.insert(found, {std::string(vertex), std::string(fragment), features});
    found->program = Compile(*found);
  }
  state->current = size_t(found - programs.begin());
  if (found->program) glUseProgram(found->program->handle);
  return found->program.get();
}

void Program::Current(std::string& vertex, std::string& fragment, unsigned& features) {
  if (state->current >= state->programs.size()) return;
  const Compiled& current = state->programs[state->current];
  std::tie(vertex, fragment, features) = std::tie(current.vertex, current.fragment, current.features);
}

GLint Program::Location(std::string_view name) {
  auto found = locations.find(name);
  if (found == locations.end()) {
    found = locations.emplace(name, -1).first;
    found->second = glGetUniformLocation(handle, found->first.c_str());
  }
  return found->second;
}

void Program::SetProperties(const Material& material) {
  // What the previous material set must not show through on one that does not name it.
  for (const auto& [location, single] : lastProperties) {
    single ? glUniform1f(location, 0) : glUniform4f(location, 0, 0, 0, 0);
  }
  lastProperties.clear();

  int unit = 0;
  for (const auto& [name, value] : material.properties) {
    if (const auto* texture = std::get_if<TexturePtr>(&value)) {
      BindWholeTexture(texture->get(), ++unit);
      glUniform1i(Location(name), unit);
      continue;
    }
    const float* single = std::get_if<float>(&value);
    single ? Set(name, *single) : Set(name, std::get<Vec4>(value));
    lastProperties.emplace_back(Location(name), single != nullptr);
  }
  if (!material.shader.empty()) Set("time", float(std::fmod(Time::Now(), 3600)));
}

Framebuffer::Framebuffer(Int2 size, int samples) : size(size) {
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &handle);
  glBindFramebuffer(GL_FRAMEBUFFER, handle);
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

Bitmap Framebuffer::Read() const {
  Bitmap bitmap(size.x, size.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, handle);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  for (Pixel& pixel : bitmap.pixels) {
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
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  GLuint location = 0;
  for (const VertexAttribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.normalized, GLsizei(stride),
                          reinterpret_cast<const void*>(attribute.offset));
  }
}

void LimitDrawing(std::optional<Rect> pixels) {
  state->limit = pixels;
  Scissor(std::nullopt);
}

std::optional<Rect> DrawingLimit() { return state->limit; }

void Scissor(const std::optional<Rect>& pixels) {
  std::optional<Rect> within = pixels;
  if (within) within = Rect{glm::round(within->min), glm::round(within->max)};
  if (state->limit) within = within ? within->Intersection(*state->limit) : state->limit;
  Switch(GL_SCISSOR_TEST, within.has_value());
  if (!within) return;
  const Int2 from(within->min), size = glm::max(Int2(within->max) - from, 0);
  glScissor(from.x, from.y, size.x, size.y);
}

void BindWholeTexture(Texture* texture, int unit) {
  if (texture) texture->NoteShownAt(Texture::kAnySize);
  BindTexture(texture, unit);
}

void BindTexture(Texture* texture, int unit) { (texture ? *texture : state->white).Bind(unit); }

}  // namespace pelora
