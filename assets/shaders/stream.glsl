// A running stream. v_uv.x goes from -1 to 1 across it, and v_uv.y from 0 at the lip to 1 at the surface.
vec4 shade() {
  float run = v_world.y * 5.0 + u_time * 34.0;
  float width = 0.92 + 0.08 * sin(run) * v_uv.y;
  float across = v_uv.x / width;
  float cover = clamp((1.0 - abs(across)) / fwidth(across), 0.0, 1.0);
  float glint = clamp(1.0 - abs(across + 0.3) * 2.6, 0.0, 1.0) * (0.3 + 0.18 * sin(run * 0.7));
  return vec4(mix(v_color.rgb * (1.0 - 0.16 * across * across), vec3(1.0), glint), 1.0) * cover;
}
