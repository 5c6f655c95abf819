// Lays a tinted stamp over a copy of the target. Textures are premultiplied.

#include "cover.glsl"

#ifdef FRAGMENT
uniform sampler2D _BlendTex;
uniform sampler2D _RenderTex;
// The stamp's offset from the middle and its size, as fractions of the target.
uniform vec4 _Texture_ST;
uniform vec4 _Color;

void main() {
    vec2 uv = (vUv - 0.5 - _Texture_ST.xy) / _Texture_ST.zw;
    vec4 stamp = texture(_RenderTex, uv + 0.5) * vec4(_Color.rgb * _Color.a, _Color.a);
    if (!all(lessThanEqual(abs(uv), vec2(0.5)))) stamp = vec4(0.0);
    fragColor = stamp + texture(_BlendTex, vUv) * (1.0 - stamp.a);
}
#endif
