// The swell at the back of a tube's surface. v_uv.x drifts, and repeats at every whole number.
vec4 shade() {
  float crest = 0.8 + 0.09 * sin((v_uv.x + u_time * 2.0) * 3.14159265);
  float cover = clamp((crest - v_uv.y) / fwidth(v_uv.y), 0.0, 1.0);
  return v_color * 0.55 * cover;
}
