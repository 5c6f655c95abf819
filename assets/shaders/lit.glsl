// Vertex colours times the object's tint, lit.

#include "lighting.glsl"

VARYING vec3 vColor;

#ifdef VERTEX
void main() {
    vec3 position = ToWorld(aPosition);
    vColor = Shade(aColor.rgb * iTint.rgb, position, NormalToWorld(aNormal));
    gl_Position = _ViewProjection * vec4(position, 1.0);
}
#else
void main() {
    fragColor = vec4(vColor, 1.0);
}
#endif
