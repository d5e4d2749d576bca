// The liquid in a tube. The sprite is the mask of the tube's inside. All levels are heights in the world, so the bands
// stay level however the tube is turned.
uniform sampler2D _ColorTexture1;
uniform sampler2D _ColorTexture2;
uniform sampler2D _ColorTexture3;
uniform sampler2D _ColorTexture4;
uniform vec4 _Levels;   // Where the second, third and fourth bands begin, and the surface.
uniform vec4 _Surface;  // Its middle and half its width, how far we look into it, and its slope while it sloshes.
uniform vec4 _Motion;   // How upright the tube is, how stirred, and how far the shine of completion has climbed.

const vec2 kFrameCorner = vec2(-0.6, -0.3);
const vec2 kFrameSize = vec2(1.2, 4.2);
const float kUnitHeight = 0.75;
const float kHalfWidth = 0.44;
const vec4 kEmptyGlass = vec4(0.07, 0.05, 0.17, 0.55);

float bulge(float across) { return sqrt(max(1.0 - across * across, 0.0)); }

vec4 shade() {
  vec2 local = kFrameCorner + v_uv * kFrameSize;
  float upright = _Motion.x;
  float sharpness = 1.0 / max(fwidth(v_world.y), 0.0001);
  float across = local.x / kHalfWidth;
  float roundness = bulge(across);

  // A colour's mark slides out of sight as the tube tips, rather than be cut by the bands.
  vec2 mark = vec2(max(0.5 + local.x / kUnitHeight - (1.0 - upright) * 1.2, 0.0), fract(local.y / kUnitHeight + 0.09));
  float fromMiddle = v_world.x - _Surface.x;
  float y = v_world.y - fromMiddle * _Surface.w * 0.3 + roundness * _Surface.z * upright;
  vec3 above = clamp((y - _Levels.xyz) * sharpness + 0.5, 0.0, 1.0);

  float ripple = _Motion.y * 0.022 * sin(abs(fromMiddle) * 16.0 - u_time * 15.0);
  float height = v_world.y - _Levels.w - fromMiddle * _Surface.w - ripple;
  float oval = bulge(fromMiddle / _Surface.y) * _Surface.z;
  float wet = clamp((oval - height) * sharpness + 0.5, 0.0, 1.0);
  float onTop = clamp((oval + height) * sharpness + 0.5, 0.0, 1.0);
  mark *= step(onTop, 0.0);
  above = max(above, onTop * step(_Levels.xyz, _Levels.www));

  vec3 color = textureLod(_ColorTexture1, mark, 0.0).rgb;
  color = mix(color, textureLod(_ColorTexture2, mark, 0.0).rgb, above.x);
  color = mix(color, textureLod(_ColorTexture3, mark, 0.0).rgb, above.y);
  color = mix(color, textureLod(_ColorTexture4, mark, 0.0).rgb, above.z);

  // Deeper toward the walls and lit from the left, with a bright line where the liquid climbs the glass.
  vec3 body = mix(color * (0.42 + 0.3 * color), color, min(roundness * (1.0 - 0.3 * across), 1.0));
  float sheen = max(1.0 - abs(across + 0.3) * 2.0, 0.0);
  body = mix(body, vec3(1.0), 0.1 * sheen * sheen + 0.1 * max(1.0 + height * 2.2, 0.0));
  float meniscus = clamp(1.0 - abs(oval + height) * 30.0, 0.0, 1.0);
  vec3 top = mix(color, vec3(1.0), 0.3 - 0.12 * height / _Surface.z);
  color = mix(mix(body, top, onTop), vec3(1.0), 0.3 * meniscus);

  float shine = clamp(1.0 - abs(local.y + 0.6 * local.x + 1.2 - _Motion.z * 6.0) * 1.8, 0.0, 1.0);
  color = mix(color, vec3(1.0), 0.6 * shine * shine);
  return mix(kEmptyGlass, vec4(color, 1.0), wet) * texture(u_texture, v_uv).a * v_color.a;
}
