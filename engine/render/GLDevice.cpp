/*
 * Draws a Renderer's recorded commands with OpenGL ES 2, to the window or into a texture, and
 * keeps the GL copies of textures and shaders. Each drawing call binds a framebuffer, describes it
 * as a Target, clears it where asked and hands the list to replay(), which sets clip, program,
 * blending and texture for each command before drawing its quads. Textures and programs not yet on
 * the GPU are made when first bound or used, so GL objects can appear in the middle of a replay.
 * Their handles are kept on the Texture and Shader objects, with linked programs also held in a
 * map here. All of it needs the GL context to be current.
 */
#include "engine/render/GLDevice.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <optional>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Used only to mark the stencil buffer, with colour writes off, so what counts is which pixels are
// discarded. The test reads the picture's own alpha, before v_color, so a faded vertex colour does
// not change the shape of the clip.
constexpr const char* kStencilFragment = R"(
precision mediump float;
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
void main() {
  vec4 c = texture2D(u_texture, v_texCoord);
  if (c.a <= u_alphaThreshold) discard;
  gl_FragColor = c * v_color;
}
)";

// 16-bit indices reach 65,536 corners, so longer runs are drawn in pieces of this many quads.
constexpr uint32_t kQuadsPerDraw = 16384;

// The return after the switch covers a value outside the enum.
GLenum factor(BlendFactor f) {
  switch (f) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::One: return GL_ONE;
    case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DstAlpha: return GL_DST_ALPHA;
    case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
    case BlendFactor::DstColor: return GL_DST_COLOR;
  }
  return GL_ONE;
}

// Returns 0 after logging the driver's message, cut to fit 512 bytes; link() takes 0 as failure.
GLuint compile(GLenum kind, const std::string& source) {
  GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    logf("shader does not compile: %s", log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// An id of 0 means the build failed. A location stays -1 when the shader has no such uniform, and
// GL ignores a glUniform call on -1, so those can be set without a check.
struct Program {
  GLuint id = 0;
  GLint transform = -1, texture = -1, alphaThreshold = -1;
};

/// Where a list's space lands in the framebuffer being drawn.
struct Target {
  // The size in the list's own units; width and height below are in pixels, and the two may
  // differ, in which case the drawing is stretched.
  Size space;
  int width, height;
  bool topDown;  // texture targets keep the top row first, like every other texture
};

class GLDevice final : public RenderDevice {
 public:
  GLDevice() {
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
    std::vector<uint16_t> index(kQuadsPerDraw * 6);
    for (uint32_t q = 0; q < kQuadsPerDraw; ++q) {
      // The last quad starts at 16383 * 4 = 65532 and its last corner is 65535, the largest value
      // a 16-bit index holds. Raising kQuadsPerDraw would make these casts wrap.
      const auto base = static_cast<uint16_t>(q * 4);
      // Two triangles, 0-1-2 and 2-1-3, sharing the edge between corners 1 and 2; the four
      // vertices of a Quad must be stored in that order.
      const uint16_t quad[6] = {base,
                                static_cast<uint16_t>(base + 1),
                                static_cast<uint16_t>(base + 2),
                                static_cast<uint16_t>(base + 2),
                                static_cast<uint16_t>(base + 1),
                                static_cast<uint16_t>(base + 3)};
      std::copy(quad, quad + 6, index.begin() + q * 6);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(index.size() * 2), index.data(), GL_STATIC_DRAW);
    // Bound for commands without a picture: sampling it gives 1 in every channel, so a shader that
    // multiplies by the vertex colour yields that colour alone.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    setSampling();
  }

  ~GLDevice() override {
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
    glDeleteTextures(1, &white_);
    // Frees only what the device itself holds; a texture's GL objects go through releaseTexture().
    for (auto& [shader, program] : programs_) glDeleteProgram(program.id);
    if (stencilProgram_) glDeleteProgram(stencilProgram_->id);
  }

  void drawFrame(const Renderer& list, Size design, Size pixels) override {
    // Framebuffer 0 is the window's, whose first row is at the bottom, hence topDown is false.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Target target{design, static_cast<int>(pixels.width), static_cast<int>(pixels.height), false};
    clearAll(target, {0, 0, 0, 1});
    replay(list, target);
  }

  void drawToTexture(Texture& texture, const Renderer& list, std::optional<Color4F> clear) override {
    if (!bindTarget(texture)) return;
    const Target target{texture.size(), texture.width(), texture.height(), true};
    // Without a clear colour the list is drawn over what the texture already holds.
    if (clear) clearAll(target, *clear);
    replay(list, target);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }

  std::vector<uint8_t> readTexture(Texture& texture) override {
    if (!texture.isTarget()) return readPicture(texture);
    // A target never drawn into is made here, so it reads as transparent rather than as undefined
    // contents.
    if (!bindTarget(texture)) return {};
    std::vector<uint8_t> pixels = readBound(texture);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return pixels;
  }

  std::vector<uint8_t> renderToPixels(const Renderer& list, Size design, int width, int height) override {
    RefPtr<Texture> target = Texture::createTarget(width, height);
    if (!target || !bindTarget(*target)) return {};
    // The space is the design size, not the pixel size, so a list laid out for 800 x 600 fills a
    // 400 x 300 result at half scale.
    const Target where{design, width, height, true};
    clearAll(where, {0, 0, 0, 1});
    replay(list, where);
    // readTexture() binds the target again and leaves framebuffer 0 bound, so nothing here has to
    // restore it.
    std::vector<uint8_t> pixels = readTexture(*target);
    releaseTexture(*target);
    return pixels;
  }

  void upload(Texture& texture) override {
    // A picture begun in bands gets its remaining rows in one go, since asking for the full height
    // always reaches the end.
    if (texture.partlyOnGpu()) {
      uploadRows(texture, texture.height());
      return;
    }
    if (texture.isTarget() || texture.deviceHandle()) return;
    copyToGpu(texture);
    // Read ahead for a screen about to show: as recent as the latest drawn, so that trimming keeps it.
    texture.setLastDrawn(++binds_);
  }

  // Copies the next band and returns true once the whole picture is across. With a height of 300
  // and 128 rows a call, the bands are 0-128, 128-256 and 256-300, and the calls return false,
  // false, true. Targets and pictures already complete return true at once.
  bool uploadRows(Texture& texture, int rows) override {
    if (texture.isTarget() || (texture.deviceHandle() && !texture.partlyOnGpu())) return true;
    if (!texture.deviceHandle()) {
      texture.setDeviceHandle(makeEmptyTexture(texture));
      texture.setRowsOnGpu(0);
      // As recent as the latest drawn from its first band, as a picture copied whole is: trimming keeps it.
      texture.setLastDrawn(++binds_);
    } else {
      // Only a later band needs this bind, as makeEmptyTexture() leaves the new texture bound.
      glBindTexture(GL_TEXTURE_2D, texture.deviceHandle());
    }
    const int from = texture.rowsOnGpu();
    // At least one row is copied each time, so a caller that repeats until true gets to the end
    // even with rows of 0.
    const int to = std::min(texture.height(), from + std::max(rows, 1));
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, from, texture.width(), to - from, GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.pixels().data() + static_cast<std::size_t>(from) * texture.width() * 4);
    texture.setRowsOnGpu(to);
    if (to < texture.height()) return false;
    // Told only after the last band, because until then each band is still read from pixels().
    texture.uploaded();
    texture.setLastDrawn(++binds_);
    return true;
  }

  void writeTexture(Texture& texture, int x, int y, int width, int height, const uint8_t* rgba) override {
    // A picture with no GPU copy is skipped: its first upload takes its contents from pixels().
    // The rgba rows must be tightly packed, width * 4 bytes each.
    if (texture.isTarget() || !texture.deviceHandle()) return;
    glBindTexture(GL_TEXTURE_2D, texture.deviceHandle());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  }

  void releaseTexture(Texture& texture) override {
    GLuint handle = texture.deviceHandle(), framebuffer = texture.deviceFramebuffer(),
           stencil = texture.deviceStencil();
    if (handle) glDeleteTextures(1, &handle);
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (stencil) glDeleteRenderbuffers(1, &stencil);
    // With the handles at zero, a later bindTexture() or bindTarget() makes the GL objects anew
    // instead of using deleted names.
    texture.setDeviceHandle(0);
    texture.setDeviceFramebuffer(0, 0);
  }

  void releaseShader(Shader& shader) override {
    if (auto it = programs_.find(&shader); it != programs_.end()) {
      glDeleteProgram(it->second.id);
      programs_.erase(it);
    }
    shader.setDeviceHandle(0);
  }

 private:
  // Acts on the texture bound at the time. GL's default minifying filter expects mipmaps, and a
  // texture without them would sample as black; ES 2 also asks for clamping when the sides are not
  // powers of two.
  static void setSampling() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }

  static Program link(const std::string& vertexSource, const std::string& fragmentSource) {
    Program program;
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vertex || !fragment) {
      // One of the two may have compiled and must be freed; GL ignores a delete of 0.
      glDeleteShader(vertex);
      glDeleteShader(fragment);
      return program;
    }
    program.id = glCreateProgram();
    glAttachShader(program.id, vertex);
    glAttachShader(program.id, fragment);
    // These numbers match the attribute pointers set in replay(), and they take effect only if
    // bound before the link.
    glBindAttribLocation(program.id, 0, "a_position");
    glBindAttribLocation(program.id, 1, "a_texCoord");
    glBindAttribLocation(program.id, 2, "a_color");
    glLinkProgram(program.id);
    // Still attached, so GL only marks them for deletion and frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[512] = {};
      glGetProgramInfoLog(program.id, sizeof log, nullptr, log);
      logf("shader does not link: %s", log);
      glDeleteProgram(program.id);
      return {};
    }
    program.transform = glGetUniformLocation(program.id, "u_transform");
    program.texture = glGetUniformLocation(program.id, "u_texture");
    program.alphaThreshold = glGetUniformLocation(program.id, "u_alphaThreshold");
    return program;
  }

  /// The program of a shader, built the first time; the default one when it does not build.
  const Program& programFor(Shader* shader) {
    if (!shader || shader->failed()) shader = Shader::textured();
    auto it = programs_.find(shader);
    if (it != programs_.end()) return it->second;
    Program program = link(shader->vertexSource(), shader->fragmentSource());
    if (!program.id) {
      // Marked so that the next use goes straight to the default shader rather than compiling and
      // logging again on every command.
      shader->setFailed();
      return programFor(Shader::textured());
    }
    shader->setDeviceHandle(program.id);
    // The reference stays good while other shaders are added, since an unordered_map does not move
    // its elements when it grows; it ends when releaseShader() erases the entry.
    return programs_.emplace(shader, program).first->second;
  }

  // Leaves the texture ready to sample, first finishing or making its GPU copy if needed. The
  // ++binds_ stamp orders textures by last use: a higher number was bound or uploaded more
  // recently.
  void bindTexture(Texture* texture) {
    if (!texture) {
      glBindTexture(GL_TEXTURE_2D, white_);
      return;
    }
    if (texture->partlyOnGpu()) uploadRows(*texture, texture->height());
    if (!texture->deviceHandle()) copyToGpu(*texture);
    glBindTexture(GL_TEXTURE_2D, texture->deviceHandle());
    texture->setLastDrawn(++binds_);
  }

  /// The pixels of the framebuffer bound, which holds the texture.
  static std::vector<uint8_t> readBound(const Texture& texture) {
    std::vector<uint8_t> pixels(static_cast<std::size_t>(texture.width()) * texture.height() * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }

  /// A picture's pixels: those in memory while it has them, else the GPU's copy read through a framebuffer of its
  /// own, which keeps the texture's top row first.
  static std::vector<uint8_t> readPicture(const Texture& texture) {
    // Also the way out when there is neither a memory nor a GPU copy, giving an empty result.
    if (!texture.pixels().empty() || !texture.deviceHandle()) return texture.pixels();
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // ES 2 has no call that reads a texture directly, so it is attached to a temporary framebuffer
    // and read with glReadPixels. Deleting that framebuffer leaves the texture itself alone.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.deviceHandle(), 0);
    std::vector<uint8_t> pixels;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) pixels = readBound(texture);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    return pixels;
  }

  void copyToGpu(Texture& texture) {
    if (texture.isTarget()) {
      makeTarget(texture);
      return;
    }
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
    setSampling();
    texture.setDeviceHandle(handle);
    // Marks every row as present, so that the picture is not taken for one still being copied in
    // bands.
    texture.setRowsOnGpu(texture.height());
    texture.uploaded();
  }

  /// A new texture of the texture's size, bound, its contents left to the driver.
  static GLuint makeEmptyTexture(const Texture& texture) {
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    setSampling();
    return handle;
  }

  /// A target's texture and frame buffer, cleared to transparent through the frame buffer rather than copied from
  /// zeros in memory, since GL leaves a new texture's contents undefined. What the clearing changes (the frame buffer
  /// bound, viewport, scissor, write masks) is put back after: a target may be made where it is first drawn from, in
  /// the middle of drawing another.
  void makeTarget(Texture& texture) {
    const GLuint handle = makeEmptyTexture(texture);
    // Set before makeFramebuffer(), which attaches whatever deviceHandle() returns.
    texture.setDeviceHandle(handle);
    texture.setRowsOnGpu(texture.height());
    GLint bound = 0, viewport[4] = {}, stencilMask = 0;
    GLboolean colorMask[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_STENCIL_WRITEMASK, &stencilMask);
    glGetBooleanv(GL_COLOR_WRITEMASK, colorMask);
    // clearAll() turns the scissor test off, so it is enough to remember whether to turn it on
    // again.
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    makeFramebuffer(texture);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
      clearAll({texture.size(), texture.width(), texture.height(), true}, {0, 0, 0, 0});
    } else {
      // Not drawable into here, yet drawn from: transparent all the same.
      const std::vector<uint8_t> clear(texture.bytes(), 0);
      glBindTexture(GL_TEXTURE_2D, handle);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                      clear.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glColorMask(colorMask[0], colorMask[1], colorMask[2], colorMask[3]);
    glStencilMask(static_cast<GLuint>(stencilMask));
    if (scissored) glEnable(GL_SCISSOR_TEST);
    glBindTexture(GL_TEXTURE_2D, handle);
  }

  /// Binds a target's frame buffer, made with a stencil buffer the first time.
  static void makeFramebuffer(Texture& texture) {
    if (texture.deviceFramebuffer()) {
      glBindFramebuffer(GL_FRAMEBUFFER, texture.deviceFramebuffer());
      return;
    }
    GLuint framebuffer = 0, stencil = 0;
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    // GL requires the stencil buffer and the colour texture to have matching sizes for the
    // framebuffer to be complete in ES 2.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture.width(), texture.height());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.deviceHandle(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      // Some drivers refuse a lone stencil buffer: draw without stencil clipping rather than not at all.
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
      glDeleteRenderbuffers(1, &stencil);
      // Recorded as 0 so that releaseTexture() does not delete it twice. GL passes every stencil
      // test when there is no stencil buffer, so clipped pictures are drawn whole.
      stencil = 0;
    }
    texture.setDeviceFramebuffer(framebuffer, stencil);
  }

  // On success the target's framebuffer stays bound for the caller to draw or read; on failure
  // framebuffer 0 is bound.
  bool bindTarget(Texture& texture) {
    if (!texture.isTarget()) return false;
    if (!texture.deviceHandle()) makeTarget(texture);
    // Needed even just after makeTarget(), which puts the previously bound framebuffer back.
    makeFramebuffer(texture);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      // A static initialiser runs once, so the message is logged once per process and not on every
      // frame.
      static const bool logged = (logLine("render textures are not supported by this GL driver"), true);
      (void)logged;
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      return false;
    }
    return true;
  }

  static void clearAll(const Target& target, Color4F color) {
    glViewport(0, 0, target.width, target.height);
    // glClear obeys the scissor and the write masks, so all are opened first; otherwise state left
    // by an earlier command could keep part of the buffer from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    // Premultiplied like the rest of the drawing: (1, 0.5, 0, 0.5) clears to (0.5, 0.25, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }

  static void applyClip(const ClipState& clip, const Target& target) {
    if (clip.scissored) {
      // Design points stretched to the framebuffer: the exact-fit mapping.
      const float sx = static_cast<float>(target.width) / target.space.width;
      const float sy = static_cast<float>(target.height) / target.space.height;
      // Flipped to match the flipped drawing in useProgram(): in a space 100 high, a clip from y
      // 10 to 30 starts at 100 - 30 = 70.
      const float y0 = target.topDown ? target.space.height - clip.scissor.maxY() : clip.scissor.minY();
      const int x = static_cast<int>(std::lround(clip.scissor.minX() * sx));
      const int y = static_cast<int>(std::lround(y0 * sy));
      // The edges are rounded, not the width, so that neighbouring clips meet without gap or
      // overlap. At a scale of 1.5, a clip from 1 to 4 covers pixels 2 to 6, and one starting at 4
      // begins at 6.
      const int w = static_cast<int>(std::lround(clip.scissor.maxX() * sx)) - x;
      const int h = static_cast<int>(std::lround((y0 + clip.scissor.size.height) * sy)) - y;
      glEnable(GL_SCISSOR_TEST);
      glScissor(x, y, std::max(0, w), std::max(0, h));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    if (clip.stencilMask) {
      glEnable(GL_STENCIL_TEST);
      glStencilFunc(GL_EQUAL, clip.stencilRef, clip.stencilMask);
    } else {
      glDisable(GL_STENCIL_TEST);
    }
  }

  void useProgram(const Program& program, const Target& target, const Shader* shader) {
    glUseProgram(program.id);
    // Scale and offset that take the space to GL's -1 to 1: for a width of 800, sx is 0.0025, so x
    // = 0 gives -1 and x = 800 gives 1. For a top-down target y is negated, which puts the highest
    // y in the first row.
    const float sx = 2 / target.space.width, sy = 2 / target.space.height;
    if (target.topDown) {
      glUniform4f(program.transform, sx, -sy, -1, 1);
    } else {
      glUniform4f(program.transform, sx, sy, -1, -1);
    }
    glUniform1i(program.texture, 0);
    if (!shader) return;
    for (const auto& [name, uniform] : shader->uniforms()) {
      const GLint at = glGetUniformLocation(program.id, name.c_str());
      // The program has no active uniform of this name, as can happen when the default program
      // stands in for a shader that failed.
      if (at < 0) continue;
      const float* v = uniform.value.data();
      switch (uniform.count) {
        case 1: glUniform1f(at, v[0]); break;
        case 2: glUniform2f(at, v[0], v[1]); break;
        case 3: glUniform3f(at, v[0], v[1], v[2]); break;
        default: glUniform4f(at, v[0], v[1], v[2], v[3]); break;
      }
    }
  }

  void replay(const Renderer& list, const Target& target) {
    glViewport(0, 0, target.width, target.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    const auto& quads = list.quads();
    for (const Renderer::Command& command : list.commands()) {
      if (command.kind == Renderer::Command::Kind::ClearStencil) {
        // The previous command's scissor may still be on and would limit the clear. The mask
        // confines it to this command's bit, so the bits of other clips survive.
        glDisable(GL_SCISSOR_TEST);
        glStencilMask(command.stencilBit);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        continue;
      }
      applyClip(command.clip, target);
      if (command.kind == Renderer::Command::Kind::WriteStencil) {
        // applyClip() turns the test off when there is no outer clip, and GL writes no stencil
        // while the test is off.
        glEnable(GL_STENCIL_TEST);
        // Only the outer clip's bits are compared, while REPLACE writes the new one through the
        // mask. With outer bit 1 and new bit 2, the reference is 3 and the compare mask 1: pixels
        // holding 1 become 3, and those outside the outer clip stay as they are.
        glStencilFunc(GL_EQUAL, command.clip.stencilRef | command.stencilBit, command.clip.stencilMask);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glStencilMask(command.stencilBit);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        const Program& stencil = stencilProgram();
        useProgram(stencil, target, nullptr);
        // At a threshold of 1 or more, -1 is sent instead: no alpha is that low, so nothing is
        // discarded and the whole quad is marked. At 0.5, pixels with an alpha of 0.5 or less are
        // left out.
        glUniform1f(stencil.alphaThreshold, command.alphaThreshold >= 1 ? -1.f : command.alphaThreshold);
      } else {
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        // Ordinary drawing is tested against the stencil but must not change it, or later commands
        // under the same clip would be cut wrongly.
        glStencilMask(0);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        useProgram(programFor(command.shader), target, command.shader);
        glBlendFunc(factor(command.blend.source), factor(command.blend.destination));
      }
      // This may make a target and clear it in mid-replay; makeTarget() restores the framebuffer,
      // viewport, scissor and masks set above.
      bindTexture(command.texture);
      // A run of 40,000 quads goes out as 16,384, 16,384 and 7,232. Each piece is loaded at the
      // start of the vertex buffer, so the same indices from 0 serve them all.
      for (uint32_t done = 0; done < command.quadCount; done += kQuadsPerDraw) {
        const uint32_t count = std::min(kQuadsPerDraw, command.quadCount - done);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Quad)), &quads[command.firstQuad + done],
                     GL_STREAM_DRAW);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, r)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
      }
    }
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
  }

  /// Built at the first clipping by a picture, since many screens never clip so and it is dear to build on a
  /// software renderer.
  const Program& stencilProgram() {
    // A failed build is kept too, with an id of 0, so it is not tried again at each clip.
    if (!stencilProgram_) stencilProgram_ = link(Shader::standardVertexSource(), kStencilFragment);
    return *stencilProgram_;
  }

  GLuint vertices_ = 0, indices_ = 0, white_ = 0;
  uint64_t binds_ = 0;
  std::optional<Program> stencilProgram_;
  // Keyed by address, so releaseShader() must be called before a shader goes away; a new one at
  // the same address would otherwise get the old program.
  std::unordered_map<const Shader*, Program> programs_;
};

}  // namespace

// The constructor already creates GL buffers and a texture, so the context must be current before
// this call.
std::unique_ptr<RenderDevice> makeGLDevice() { return std::make_unique<GLDevice>(); }

}  // namespace engine
