/*
 * Holds the GLSL sources of the built-in programs and makes shader objects that carry source text
 * and uniform values, with no compiling here. The factories all end in create, which hands out an
 * autoreleased object; the shared programs take an extra reference to outlast that. Uniforms are
 * stored by name, and the destructor gives the program back to the device if it has a handle.
 */
#include "engine/render/Shader.h"

#include "engine/base/Log.h"
#include "engine/base/Missing.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderDevice.h"

namespace engine {

namespace {

constexpr const char* kVertex = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform vec4 u_transform;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
  gl_Position = vec4(a_position * u_transform.xy + u_transform.zw, 0.0, 1.0);
  v_color = a_color;
  v_texCoord = a_texCoord;
}
)";

constexpr const char* kTextured = R"(
precision mediump float;
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }
)";

// The weights add up to 1, so white stays white, and because they apply to premultiplied colour
// the grey comes out premultiplied as well.
constexpr const char* kGrey = R"(
precision mediump float;
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
  vec4 c = texture2D(u_texture, v_texCoord) * v_color;
  float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  gl_FragColor = vec4(g, g, g, c.a);
}
)";

// A 5 x 5 box around each texel; `blurSize` is the step between taps in texture coordinates.
constexpr const char* kBlur = R"(
precision mediump float;
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec2 blurSize;
uniform vec4 substract;
void main() {
  vec4 sum = vec4(0.0);
  for (int i = -2; i <= 2; ++i) {
    for (int j = -2; j <= 2; ++j) {
      sum += texture2D(u_texture, v_texCoord + vec2(float(i), float(j)) * blurSize);
    }
  }
  gl_FragColor = (sum / 25.0 - substract) * v_color;
}
)";

// Balances the pending autorelease, without which the static pointers below would dangle.
Shader* kept(Shader* shader) {
  shader->retain();
  return shader;
}

}  // namespace

// A caller that wants the shader beyond the current autorelease pool must retain it.
Shader* Shader::create(std::string vertexSource, std::string fragmentSource) {
  auto* shader = new Shader();
  shader->vertex_ = std::move(vertexSource);
  shader->fragment_ = std::move(fragmentSource);
  return static_cast<Shader*>(shader->autorelease());
}

Shader* Shader::createWithFragment(std::string fragmentSource) { return create(kVertex, std::move(fragmentSource)); }

Shader* Shader::createWithFragmentFile(std::string_view path) {
  auto source = FileUtils::shared().read(path);
  if (!source) {
    Missing::record(Missing::Kind::File, path);
    return nullptr;
  }
  return createWithFragment(std::move(*source));
}

// The shared programs live as long as the process.
Shader* Shader::textured() {
  // Made on the first call and then handed to each caller, so a uniform set on it affects all of
  // its users.
  static Shader* shader = kept(create(kVertex, kTextured));
  return shader;
}

Shader* Shader::grey() {
  static Shader* shader = kept(create(kVertex, kGrey));
  return shader;
}

Shader* Shader::createBlur() {
  Shader* shader = create(kVertex, kBlur);
  // With a zero step all 25 taps read the same texel, so the picture is unblurred until a step is
  // set.
  shader->setUniform("blurSize", 0, 0);
  shader->setUniform("substract", 0, 0, 0, 0);
  return shader;
}

const char* Shader::standardVertexSource() { return kVertex; }

void Shader::setUniform(const std::string& name, std::array<float, 4> value, int count) {
  // Setting a name again replaces both value and count.
  uniforms_[name] = {value, count};
}

Shader::~Shader() {
  // Without a current device, or with handle 0 for a shader that was never given one, there is
  // nothing to release.
  if (RenderDevice* device = RenderDevice::current(); device && handle_) device->releaseShader(*this);
}

}  // namespace engine
