// The scene's shader source and its variants: each switch is a preprocessor flag, so a variant carries
// only the work (and the interpolated values) its shapes use.
#include "engine/gles/scene_shaders.h"

#include <string>

namespace engine::gles {
namespace {

const char* const kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in vec4 aColor;
layout(location = 8) in mat3 aNormalMatrix;
uniform mat4 uViewProjection;
uniform vec2 uTiling;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
flat out vec4 vColor;
#if FOG
out vec3 vWorld;
#endif
#if LIT && FLAT_FACES
flat out vec3 vLight;
#elif LIT
out vec3 vNormal;
#endif
#if TEXTURED
out vec2 vUv;
#endif
void main() {
  vColor = aColor;
  vec4 world = aModel * vec4(aPosition, 1.0);
#if FOG
  vWorld = world.xyz;
#endif
#if LIT && FLAT_FACES
  float lambert = max(dot(normalize(aNormalMatrix * aNormal), -uLightDirection), 0.0);
  vLight = uAmbient + uLightColor * lambert;
#elif LIT
  vNormal = aNormalMatrix * aNormal;
#endif
#if TEXTURED
  vUv = aUv * uTiling;
#endif
  gl_Position = uViewProjection * world;
}
)";

// Lambert per pixel (per vertex on flat faces, where it is the same): the light's colour on faces turned
// to it, the ambient light everywhere; then linear fog by the distance from the eye. Particles are unlit but fogged like everything else.
const char* const kFragmentShader = R"(
precision highp float;
flat in vec4 vColor;
#if FOG
in vec3 vWorld;
#endif
#if LIT && FLAT_FACES
flat in vec3 vLight;
#elif LIT
in vec3 vNormal;
#endif
#if TEXTURED
in vec2 vUv;
#endif
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
  vec4 albedo = vColor;
#if TEXTURED
  albedo *= texture(uTexture, vUv);
#endif
  vec3 color = albedo.rgb;
#if LIT && FLAT_FACES
  color *= vLight;
#elif LIT
  float lambert = max(dot(normalize(vNormal), -uLightDirection), 0.0);
  color *= uAmbient + uLightColor * lambert;
#endif
#if FOG
  float distanceToEye = distance(vWorld, uEye);
  float clear = clamp((uFogRange.y - distanceToEye) / max(uFogRange.y - uFogRange.x, 0.0001), 0.0, 1.0);
  color = mix(uFogColor, color, clear);
#endif
  fragColor = vec4(color, albedo.a);
}
)";

std::string withFlags(const char* body, const SceneShaderKey& key) {
  // The version line must come first; the flags follow it.
  return std::string("#version 300 es\n") + "#define TEXTURED " + (key.textured ? "1" : "0") + "\n#define LIT " +
         (key.lit ? "1" : "0") + "\n#define FOG " + (key.fog ? "1" : "0") + "\n#define FLAT_FACES " +
         (key.flatFaces ? "1" : "0") + "\n" + body;
}

}  // namespace

SceneProgram& SceneShaders::get(const SceneShaderKey& key) {
  SceneProgram& built = programs_[key.index()];
  if (built.program) return built;
  built.program = std::make_unique<GlProgram>(withFlags(kVertexShader, key).c_str(),
                                              withFlags(kFragmentShader, key).c_str(), "scene");
  built.tiling = built.program->uniform("uTiling");
  if (built.program->valid()) {
    built.program->use();
    glUniform1i(built.program->uniform("uTexture"), 0);
  }
  return built;
}

}  // namespace engine::gles
