// A ring along the edges of the screen. Texture coordinates are 0 on its outside and 1 on its inside.

#include "common.glsl"

VARYING float vInwards;

#ifdef VERTEX
uniform float _Ratio;
uniform float _Vertical;
uniform float _Width;
uniform float _Distance;

void main() {
    vec2 band = _Width * mix(vec2(1.0 / _Ratio, 1.0), vec2(1.0, _Ratio), _Vertical);
    vInwards = aUv0.x;
    // Other cameras that see its layer must not draw it.
    bool ownCamera = distance((_View * vec4(ToWorld(vec3(0.0)), 1.0)).xyz, vec3(0.0, 0.0, _Distance)) < 0.05;
    gl_Position = vec4(aPosition.xy * (1.0 - min(band, 1.0) * vInwards) * float(ownCamera), 0.0, 1.0);
}
#else
uniform vec4 _Tint;
uniform float _Transparency;
#ifdef TEXTURED
uniform sampler2D _MainTex;
#endif

void main() {
#ifdef TEXTURED
    vec4 shade = texture(_MainTex, vec2(vInwards));
    shade.rgb /= max(shade.a, 1e-3);
#else
    vec4 shade = vec4(1.0, 1.0, 1.0, (1.0 - vInwards) * (1.0 - vInwards));
#endif
    fragColor = shade * vec4(_Tint.rgb, _Tint.a * _Transparency);
}
#endif
