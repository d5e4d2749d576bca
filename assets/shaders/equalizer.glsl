// The wall of lamps behind the stage, one lamp to each unit of v_uv: columns that jump to the music.
uniform float beatsPerSecond;
uniform float energy;  // 0 between dances, 1 during one.
uniform float rows;

vec4 shade() {
  vec2 lamp = floor(v_uv);
  vec2 inLamp = abs(fract(v_uv) - 0.5) * 2.0;
  float beat = u_time * beatsPerSecond;
  float wave = sin(lamp.x * 1.7 + beat * 1.57) * sin(lamp.x * 0.45 - beat * 0.785);
  float level = 0.55 + 0.3 * wave + mix(0.08, 0.3, energy) * (1.0 - fract(beat));

  float height = lamp.y / rows;
  vec3 colour = mix(mix(vec3(0.15, 0.9, 1.0), vec3(0.75, 0.4, 1.0), min(height * 2.5, 1.0)),
                    vec3(1.0, 0.35, 0.6), clamp(height * 2.5 - 1.0, 0.0, 1.0));
  vec3 dark = vec3(0.09, 0.05, 0.24);
  float glow = (height < level ? 1.0 : 0.12) * (1.0 - smoothstep(0.6, 0.9, max(inLamp.x - 0.1, inLamp.y)));
  return vec4(mix(dark, colour, glow), 1.0);
}
