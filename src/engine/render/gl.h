// The thin layer over OpenGL ES 3 that the render files share. Nothing else includes it.
#pragma once

#include <array>
#include <map>
#include <optional>

#include <GLES3/gl3.h>

#include "engine/render/material.h"

namespace pelora {

/// Makes sure there is a context; false when the machine cannot draw.
bool BeginGl();

/// Compiles and links the shaders of assets/shaders into `handle`; throws, saying why, when they do not. Any
/// thread with a context may call it.
void BuildProgram(GLuint handle, const std::string& vertex, const std::string& fragment, unsigned features);

class Program {
 public:
  /// Ways in which a program's source is varied, by `#ifdef`.
  enum Feature : unsigned { kSkinned = 1, kTextured = 2, kOutline = 4 };

  /// Compiles it on first use and makes it current. One that does not compile is logged once and gives none.
  static Program* Use(std::string_view vertex, std::string_view fragment, unsigned features = 0);
  /// What the last `Use` asked for.
  static void Current(std::string& vertex, std::string& fragment, unsigned& features);

  explicit Program(GLuint handle) : handle(handle) {}
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(handle); }

  void Set(std::string_view name, float value) { glUniform1f(Location(name), value); }
  void Set(std::string_view name, Vec2 value) { glUniform2fv(Location(name), 1, &value.x); }
  void Set(std::string_view name, Vec3 value) { glUniform3fv(Location(name), 1, &value.x); }
  void Set(std::string_view name, Vec4 value) { glUniform4fv(Location(name), 1, &value.x); }
  void Set(std::string_view name, const Mat4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
  }
  /// Its named properties, and the game's time as `time`. Texture unit 0 is left to the caller.
  void SetProperties(const Material& material);
  GLint Location(std::string_view name);

 private:
  GLuint handle;
  std::map<std::string, GLint, std::less<>> locations;
  std::vector<std::pair<GLint, bool>> lastProperties;  // And whether each is a single number.
};

/// Colour, depth and stencil to draw into. The colour is a texture unless it is multisampled.
class Framebuffer {
 public:
  Framebuffer(Int2 size, int samples);
  Framebuffer(const Framebuffer&) = delete;
  ~Framebuffer();

  const Int2 size;

  void Bind() const;
  void BindTexture(int unit) const;
  /// `destination` 0 is the window. Within `pixels` alone, when there are any, which lie as far from
  /// `offset` there as from the corner here.
  void CopyTo(GLuint destination, Int2 offset = Int2(0),
              const std::optional<Rect>& pixels = std::nullopt) const;
  /// Within `pixels` alone, when there are any.
  void CopyTo(const Framebuffer& destination, const std::optional<Rect>& pixels = std::nullopt) const;
  Bitmap Read() const;

 private:
  GLuint handle = 0, colorTexture = 0, colorBuffer = 0, depthBuffer = 0;
};

struct VertexAttribute {
  int count;
  GLenum type;
  bool normalized;
  size_t offset;
};

/// Makes a vertex array with a vertex buffer and an index buffer, and leaves all three bound.
void CreateVertexArray(GLuint& array, std::array<GLuint, 2>& buffers, size_t stride,
                       std::initializer_list<VertexAttribute> attributes);

template <class T>
void FillBuffer(GLenum target, const std::vector<T>& items, GLenum usage) {
  glBufferData(target, GLsizeiptr(items.size() * sizeof(T)), items.data(), usage);
}

/// Keeps drawing within these pixels of the framebuffer; none is all of it.
void LimitDrawing(std::optional<Rect> pixels);
std::optional<Rect> DrawingLimit();
/// Draws within `pixels`, rounded to whole ones, and within the limit.
void Scissor(const std::optional<Rect>& pixels);

inline void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

/// Binds plain white when there is no texture.
void BindTexture(Texture* texture, int unit);
/// For a use in which nobody knows how large it is shown.
void BindWholeTexture(Texture* texture, int unit);

}  // namespace pelora
