// Light is worked out for each vertex: on a software renderer the pixels are what costs.

#include "common.glsl"

uniform vec3 _ToLight;
uniform vec3 _LightColor;
uniform vec3 _SkyColor;
uniform vec3 _GroundColor;

// The colour of a surface of this colour, at this place and with this normal in the world.
vec3 Shade(vec3 albedo, vec3 position, vec3 normal) {
    vec3 ambient = mix(_GroundColor, _SkyColor, normal.y * 0.5 + 0.5);
    return albedo * (ambient + _LightColor * max(dot(normal, _ToLight), 0.0));
}
