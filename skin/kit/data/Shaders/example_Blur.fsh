// A Gaussian blur of 9 x 9 taps, `blurSize` apart in texture coordinates, less a colour.
precision mediump float;
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec2 blurSize;
uniform vec4 substract;

void main() {
  vec4 sum = vec4(0.0);
  float total = 0.0;
  for (int i = -4; i <= 4; ++i) {
    for (int j = -4; j <= 4; ++j) {
      vec2 tap = vec2(float(i), float(j));
      float weight = exp(-dot(tap, tap) / 8.0);
      sum += texture2D(u_texture, v_texCoord + tap * blurSize) * weight;
      total += weight;
    }
  }
  gl_FragColor = (sum / total - substract) * v_color;
}
