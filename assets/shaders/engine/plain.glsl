vec4 shade() {
#if TEXTURED
  return texture(u_texture, v_uv) * v_color;
#else
  return v_color;
#endif
}
