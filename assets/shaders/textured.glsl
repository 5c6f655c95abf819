// A texture times vertex colours and the object's tint, lit. The texture is premultiplied.

#include "lighting.glsl"

VARYING vec4 vColor;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vec3 position = ToWorld(aPosition);
    vColor = vec4(Shade(aColor.rgb * iTint.rgb, position, NormalToWorld(aNormal)), 1.0) * aColor.a * iTint.a;
    vUv = aUv0.xy;
    gl_Position = _ViewProjection * vec4(position, 1.0);
}
#else
uniform sampler2D _MainTex;

void main() {
    fragColor = texture(_MainTex, vUv) * vColor;
}
#endif
