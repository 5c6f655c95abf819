// Light, fog and the colour grade are worked out for each vertex: on a software renderer the pixels are what costs.
// Light sets the sun and the ambient colours, LightSettings the rest.

#include "common.glsl"
#include "grading.glsl"

uniform vec3 _ToLight;
uniform vec3 _LightColor;
uniform vec3 _SkyColor;
uniform vec3 _GroundColor;
uniform float _UseCustomSpecDir;
uniform vec3 _SpecDir;
uniform vec4 _FogTopColor;
uniform vec4 _FogBottomColor;
uniform float _FogStart;
uniform float _FogLength;
// Of the material: how bright its highlight is.
uniform float _Gloss;

// The fog's colour at this place in the world, and in alpha how much it hides.
vec4 FogAt(vec3 position) {
#ifdef SCREENSPACE_FOG
    vec4 point = vec4(position, 1.0);
    vec4 clip = _ViewProjection * point;
    vec4 fog = mix(_FogBottomColor, _FogTopColor, clamp(clip.y / max(clip.w, 1e-4) * 0.5 + 0.5, 0.0, 1.0));
    return vec4(fog.rgb, fog.a * clamp(((_View * point).z - _FogStart) / max(_FogLength, 1e-4), 0.0, 1.0));
#else
    return vec4(0.0);
#endif
}

// Fog and grade alone, for what is lit in some other way.
vec3 Finish(vec3 color, vec3 position) {
    vec4 fog = FogAt(position);
    return Grade(mix(color, fog.rgb, fog.a));
}

float Highlight(vec3 position, vec3 normal) {
    vec3 halfway = normalize(mix(_ToLight, _SpecDir, _UseCustomSpecDir) + normalize(_CameraPosition - position));
    // The sixteenth power: a tighter highlight would fall between the vertices.
    float facing = max(dot(normal, halfway), 0.0);
    facing *= facing;
    facing *= facing;
    facing *= facing;
    return facing * facing;
}

// The final colour of a surface of this colour, at this place and with this normal in the world.
vec3 Shade(vec3 albedo, vec3 position, vec3 normal, float gloss) {
    vec3 ambient = mix(_GroundColor, _SkyColor, normal.y * 0.5 + 0.5);
    vec3 lit = albedo * (ambient + _LightColor * max(dot(normal, _ToLight), 0.0));
    return Finish(lit + _LightColor * (gloss * Highlight(position, normal)), position);
}

vec3 Shade(vec3 albedo, vec3 position, vec3 normal) {
    return Shade(albedo, position, normal, _Gloss);
}
