// What every shader of the world is given.

uniform mat4 _ViewProjection;
uniform mat4 _View;
uniform vec3 _CameraPosition;
uniform vec2 _TargetSize;
uniform float _Time;
// How long _Time runs before it starts again from 0.
uniform float _TimePeriod;

// A motion that makes a whole number of turns in _TimePeriod goes on smoothly where _Time wraps. These round a speed to
// the nearest such: in radians a second for a wave, in lengths of a repeating texture a second for a drift.
float WaveSpeed(float radiansPerSecond) {
    const float Turn = 6.2831853;
    return round(radiansPerSecond * _TimePeriod / Turn) * Turn / _TimePeriod;
}

vec2 DriftSpeed(vec2 lengthsPerSecond) {
    return round(lengthsPerSecond * _TimePeriod) / _TimePeriod;
}

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aUv0;
layout(location = 4) in vec4 aUv1;
layout(location = 5) in vec4 aUv2;
layout(location = 6) in vec4 aUv3;
// For each instance: the rows of its matrix, its tint, and four numbers of its own.
layout(location = 7) in vec4 iRow0;
layout(location = 8) in vec4 iRow1;
layout(location = 9) in vec4 iRow2;
layout(location = 10) in vec4 iTint;
layout(location = 11) in vec4 iCustom;

vec3 ToWorld(vec3 point) {
    return vec4(point, 1.0) * mat3x4(iRow0, iRow1, iRow2);
}

vec3 NormalToWorld(vec3 normal) {
    vec3 x = iRow0.xyz, y = iRow1.xyz, z = iRow2.xyz;
    return normalize(normal * mat3(cross(y, z), cross(z, x), cross(x, y)));
}

#define VARYING out
#else
out vec4 fragColor;

#define VARYING in
#endif
