// The thin layer over OpenGL ES 3 that the render files share. Nothing else includes it.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>

#include <GLES3/gl3.h>

#include "engine/render/damage.h"
#include "engine/render/material.h"

namespace pelora {

/// Makes sure there is a context; false when the machine cannot draw.
bool BeginGl();

class Program;

/// All that one draw call takes besides its vertices: the program, the values of its uniforms, the pictures
/// that it reads and how it meets what is drawn already. A drawing step describes each of its draw calls in
/// one, adds that to its fingerprint and draws with nothing else, so that whatever reaches its pixels is
/// in its fingerprint too. A uniform that the call does not set is zero, whatever the one before it set.
class DrawCall {
 public:
  enum class Cull : uint8_t { kNone, kBack, kFront };
  enum class Stencil : uint8_t { kIgnore, kWrite, kInside, kOutside };

  /// Laid out without gaps, for its bytes are the fingerprint's.
  struct Switches {
    bool blend = true, depthTest = false, depthWrite = false, clockwise = false;
    Cull cull = Cull::kNone;
    Stencil stencil = Stencil::kIgnore;
    uint8_t stencilValue = 0;
    bool clipped = false;
    Rect clip;  ///< In pixels, when clipped.
  };

  /// Starts again with `program`, which may be none when it does not compile; keeps the room of the last.
  void Begin(Program* program, const Switches& switches);
  void Set(std::string_view name, float value) { Put(name, 1, 1, &value); }
  void Set(std::string_view name, Vec2 value) { Put(name, 2, 1, &value.x); }
  void Set(std::string_view name, Vec3 value) { Put(name, 3, 1, &value.x); }
  void Set(std::string_view name, Vec4 value) { Put(name, 4, 1, &value.x); }
  void Set(std::string_view name, const Mat4& value) { Put(name, 16, 1, &value[0].x, Kind::kMatrix); }
  void Set(std::string_view name, std::span<const Vec4> values) {
    Put(name, 4, GLsizei(values.size()), &values.data()->x);
  }
  /// A material's named properties, its pictures on the units from 1, and for a shader of its own the game's
  /// time as `time`.
  void SetProperties(const Material& material);
  /// Plain white for no texture. A picture read `whole` is one of which nobody knows how large it is shown.
  void Bind(int unit, Texture* texture, bool whole = false);

  /// The program, every value, each picture and the switches.
  void AddTo(Fingerprint& print) const;
  /// Makes it current, for the caller to draw; false when there is no program.
  bool Apply();

 private:
  friend class Program;

  enum class Kind : uint16_t { kFloats, kMatrix, kUnit };
  struct Uniform {
    GLint location;
    Kind kind;
    uint16_t size;  ///< Floats in each.
    GLsizei count;
    uint32_t first;  ///< Of `values`.
  };
  struct Picture {
    int unit;
    bool whole;
    Texture* texture;
  };

  void Put(std::string_view name, int size, GLsizei count, const float* data, Kind kind = Kind::kFloats);
  static void Send(const Uniform& uniform, const float* data);

  Program* program = nullptr;
  Switches switches;
  std::vector<Uniform> uniforms;
  std::vector<float> values;
  std::vector<Picture> pictures;
};

/// Compiles and links the shaders of assets/shaders into `handle`; throws, saying why, when they do not. Any
/// thread with a context may call it.
void BuildProgram(GLuint handle, const std::string& vertex, const std::string& fragment, unsigned features);

class Program {
 public:
  /// Ways in which a program's source is varied, by `#ifdef`.
  enum Feature : unsigned { kSkinned = 1, kTextured = 2, kOutline = 4 };

  /// Compiles it on first use. One that does not compile is logged once and gives none.
  static Program* Find(std::string_view vertex, std::string_view fragment, unsigned features = 0);
  /// The program of the last draw call applied, by what it was made from.
  static void Current(std::string& vertex, std::string& fragment, unsigned& features);

  Program(GLuint handle, std::string_view vertex, std::string_view fragment, unsigned features)
      : handle(handle), vertex(vertex), fragment(fragment), features(features) {}
  Program(const Program&) = delete;
  ~Program() {
    glDeleteProgram(handle);
    glDeleteProgram(successor);
  }

  GLint Location(std::string_view name);
  /// For what draws off the screen, and so outside its fingerprints: the warm-up.
  GLuint OffScreenHandle() const { return handle; }
  /// For the warm-up: links the program again, into a handle that nothing else draws with until
  /// `TakeSuccessor`. Answers 0 when it does not link.
  GLuint MakeSuccessor();
  /// Draws with the successor from now on.
  void TakeSuccessor();

 private:
  friend class DrawCall;

  GLuint handle, successor = 0;
  std::string vertex, fragment;
  unsigned features = 0;
  std::map<std::string, GLint, std::less<>> locations;
  /// The uniforms that the last draw call with it set, which the next one must not inherit.
  std::vector<DrawCall::Uniform> lastSet;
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
  /// Colour, depth and stencil, sample by sample, within `pixels`, into another multisampled framebuffer of
  /// the same size and samples. Only where `CopiesSamples`.
  void CopySamplesTo(const Framebuffer& destination, const Rect& pixels) const;
  /// Whether the context can: a blit may not write into a multisampled buffer, so it takes OpenGL ES 3.2.
  static bool CopiesSamples();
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

}  // namespace pelora
