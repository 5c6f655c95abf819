// A sky that runs from the ground's colour through the horizon's to the zenith's.

#include "cover.glsl"

#ifdef FRAGMENT
#include "grading.glsl"

uniform mat4 _InverseViewProjection;
uniform vec3 _Zenith;
uniform vec3 _Horizon;
uniform vec3 _Nadir;

void main() {
    vec4 near = _InverseViewProjection * vec4(vUv * 2.0 - 1.0, -1.0, 1.0);
    vec4 far = _InverseViewProjection * vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
    float height = normalize(far.xyz / far.w - near.xyz / near.w).y;
    fragColor = vec4(Grade(mix(_Horizon, height > 0.0 ? _Zenith : _Nadir, sqrt(abs(height)))), 1.0);
}
#endif
