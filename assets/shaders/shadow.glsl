// Multiplies what is below by `_Shade`, as much as the vertices' alpha says. With the keyword BLOB it fades instead
// from the middle of a unit square to its edges.

#include "common.glsl"

VARYING vec3 vShape;

#ifdef VERTEX
void main() {
    vShape = vec3(aPosition.xz * 2.0, aColor.a * iTint.a);
    gl_Position = _ViewProjection * vec4(ToWorld(aPosition), 1.0);
}
#else
uniform vec3 _Shade;

void main() {
    float darkness = vShape.z;
#ifdef BLOB
    darkness *= max(1.0 - dot(vShape.xy, vShape.xy), 0.0);
#endif
    fragColor = vec4(mix(vec3(1.0), _Shade, darkness), 1.0);
}
#endif
