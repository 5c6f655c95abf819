// The colour grade of LightSettings. Its table is a row of squares: red runs across each, green up, blue from one
// square to the next.

#ifdef LUT
uniform sampler2D _ColorGrade_LUT;
uniform float _LutColors;
uniform float _LutIntensity;

vec3 Grade(vec3 color) {
    vec3 cell = clamp(color, 0.0, 1.0) * (_LutColors - 1.0);
    float square = min(floor(cell.b), _LutColors - 2.0);
    vec2 uv = vec2((cell.r + 0.5) / _LutColors + square, cell.g + 0.5) / _LutColors;
    vec3 below = textureLod(_ColorGrade_LUT, uv, 0.0).rgb;
    vec3 above = textureLod(_ColorGrade_LUT, uv + vec2(1.0 / _LutColors, 0.0), 0.0).rgb;
    return mix(color, mix(below, above, cell.b - square), _LutIntensity);
}
#else
vec3 Grade(vec3 color) {
    return color;
}
#endif
