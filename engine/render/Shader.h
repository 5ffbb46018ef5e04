#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"

namespace engine {

/// A GLSL ES 1.00 program. Its sources are kept until the back end first draws with it, so shaders are made and
/// set up without a GL context. Vertices come as `a_position` (points), `a_texCoord` and `a_color`; `u_transform`
/// takes points to clip space as a_position * u_transform.xy + u_transform.zw. The standard vertex shader feeds
/// the fragment shader `v_color` (premultiplied) and `v_texCoord`; the picture is `u_texture`.
class Shader : public Ref {
 public:
  static Shader* create(std::string vertexSource, std::string fragmentSource);
  /// With the standard vertex shader.
  static Shader* createWithFragment(std::string fragmentSource);
  /// Reads the fragment shader from a file; null and one log line when it is missing.
  static Shader* createWithFragmentFile(std::string_view path);

  /// Shared programs: textured (the default), grey (luma of BT.601), and a fresh blur with the uniforms
  /// "blurSize" (a texel step) and "substract" (a colour taken off the result).
  static Shader* textured();
  static Shader* grey();
  static Shader* createBlur();
  static const char* standardVertexSource();

  const std::string& vertexSource() const { return vertex_; }
  const std::string& fragmentSource() const { return fragment_; }

  /// Uniforms of up to four floats, applied whenever the program draws.
  void setUniform(const std::string& name, float x) { setUniform(name, {x, 0, 0, 0}, 1); }
  void setUniform(const std::string& name, float x, float y) { setUniform(name, {x, y, 0, 0}, 2); }
  void setUniform(const std::string& name, float x, float y, float z, float w) { setUniform(name, {x, y, z, w}, 4); }
  struct Uniform {
    std::array<float, 4> value;
    int count;
  };
  const std::map<std::string, Uniform>& uniforms() const { return uniforms_; }

  uint32_t deviceHandle() const { return handle_; }
  void setDeviceHandle(uint32_t handle) { handle_ = handle; }
  /// Set by the back end when the program does not compile, so that it is tried once only.
  bool failed() const { return failed_; }
  void setFailed() { failed_ = true; }

 protected:
  Shader() = default;
  ~Shader() override;

 private:
  void setUniform(const std::string& name, std::array<float, 4> value, int count);

  std::string vertex_;
  std::string fragment_;
  std::map<std::string, Uniform> uniforms_;
  uint32_t handle_ = 0;
  bool failed_ = false;
};

}  // namespace engine
