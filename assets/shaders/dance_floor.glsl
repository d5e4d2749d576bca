// Lit tiles, one to each unit of v_uv. Rings of colour run out from the stage, a tile to the beat.
uniform float beatsPerSecond;
uniform float energy;  // 0 between dances, 1 during one.

vec4 shade() {
  vec2 tile = floor(v_uv);
  vec2 inTile = abs(fract(v_uv) - 0.5) * 2.0;
  float beat = u_time * beatsPerSecond * mix(0.5, 1.0, energy);
  float ring = tile.y - abs(tile.x - 1.5) + 0.5 + floor(beat);

  float hue = mod(ring, 4.0);
  vec3 colour = hue < 1.0 ? vec3(1.0, 0.27, 0.66)
              : hue < 2.0 ? vec3(0.55, 0.36, 1.0)
              : hue < 3.0 ? vec3(0.16, 0.82, 1.0)
                          : vec3(1.0, 0.76, 0.24);
  float chequer = mod(tile.x + tile.y + floor(beat * energy), 2.0);
  float lit = mix(0.68, 0.84, chequer) + mix(0.08, 0.3, energy) * (1.0 - fract(beat));
  // A dim tile leans toward violet, as plain darkening would turn the amber ones brown.
  vec3 glass = colour * min(vec3(lit * 1.25, lit, lit * 1.2), 1.0) + 0.2 * (1.0 - min(dot(inTile, inTile), 1.0)) * lit;
  return vec4(mix(glass, vec3(0.13, 0.07, 0.3), smoothstep(0.86, 0.95, max(inTile.x, inTile.y))), 1.0);
}
