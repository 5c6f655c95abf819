// Vertex colours times the object's tint, lit.
//
// With the keyword SWAY the vertices swing along `_Sway`. Their texture coordinates 3 say how far (x), how fast (y, in
// radians a second, rounded to whole turns in the period of _Time) and with what offset (z, which VertexAnimationShifter
// sets).

#include "lighting.glsl"

VARYING vec3 vColor;

#ifdef VERTEX
uniform vec3 _Sway;

void main() {
    vec3 position = ToWorld(aPosition);
#ifdef SWAY
    position += _Sway * aUv3.x * sin(_Time * WaveSpeed(aUv3.y) + aUv3.z);
#endif
    vColor = Shade(aColor.rgb * iTint.rgb, position, NormalToWorld(aNormal));
    gl_Position = _ViewProjection * vec4(position, 1.0);
}
#else
void main() {
    fragColor = vec4(vColor, 1.0);
}
#endif
