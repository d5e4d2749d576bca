// The frame around every material's shade(); engine/render/material.hpp describes what it offers.
#if PLAIN && TEXTURED
centroid in vec2 v_uv;  // As the vertex shader says.
#else
in vec2 v_uv;
#endif
in vec4 v_color;
in vec3 v_world;
in vec2 v_maskUv;

uniform sampler2D u_texture;
uniform sampler2D u_mask;
uniform mat4 u_model;
uniform mat4 u_inverseModel;
uniform float u_time;

out vec4 o_color;

vec4 shade();

void main() {
  o_color = shade();
#if MASKED
  vec2 inside = step(abs(v_maskUv - 0.5), vec2(0.5));
  o_color *= texture(u_mask, v_maskUv).a * inside.x * inside.y;
#endif
}
