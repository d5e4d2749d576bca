// Vertices arrive in world space, so that any number of objects can share a draw call.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;

uniform mat4 u_viewProjection;
uniform mat4 u_worldToMask;
uniform vec3 u_skyLight;
uniform vec3 u_groundLight;
uniform vec4 u_lightPlace[MAX_LIGHTS];  // A lamp's position and range, or the way to a sun and 0.
uniform vec3 u_lightColor[MAX_LIGHTS];

// Where multisampling shades a pixel that a triangle only partly covers, the pixel's centre can lie outside it. The
// built-in shade draws pictures that share the atlas with others, so it reads its own at a covered point, from which
// filtering reaches no further than the picture's border.
#if PLAIN && TEXTURED
centroid out vec2 v_uv;
#else
out vec2 v_uv;
#endif
out vec4 v_color;
out vec3 v_world;
out vec2 v_maskUv;

vec3 lightAt(vec3 position, vec3 normal) {
  vec3 light = mix(u_groundLight, u_skyLight, normal.y * 0.5 + 0.5);
  for (int i = 0; i < MAX_LIGHTS; ++i) {
    float range = u_lightPlace[i].w;
    vec3 toLight = u_lightPlace[i].xyz - (range > 0.0 ? position : vec3(0.0));
    float distance = max(length(toLight), 1e-5);
    float reach = range > 0.0 ? 1.0 - smoothstep(0.0, range, distance) : 1.0;
    // The light wraps a little past the edge of the shade, which keeps coarse shapes soft.
    light += u_lightColor[i] * reach * max((dot(normal, toLight) / distance + 0.25) / 1.25, 0.0);
  }
  return light;
}

void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_world = a_position;
  v_maskUv = (u_worldToMask * vec4(a_position, 1.0)).xy;
#if LIT
  if (a_normal != vec3(0.0)) v_color.rgb *= lightAt(a_position, normalize(a_normal));
#endif
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
