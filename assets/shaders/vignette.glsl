// A ring along the edges of the screen. Texture coordinates are 0 on its outside and 1 on its inside.

#include "common.glsl"

// From the middle of the screen to this point and to the inside of the ring, in widths of the ring.
VARYING vec2 vPoint;
flat VARYING vec2 vHole;

#ifdef VERTEX
uniform float _Ratio;
uniform float _Vertical;
uniform float _Width;
uniform float _Distance;

void main() {
    vec2 band = clamp(_Width * mix(vec2(1.0 / _Ratio, 1.0), vec2(1.0, _Ratio), _Vertical), 1e-3, 1.0);
    vec2 point = aPosition.xy * (1.0 - band * aUv0.x);
    vPoint = point / band;
    vHole = 1.0 / band - 1.0;
    // Other cameras that see its layer must not draw it.
    bool ownCamera = distance((_View * vec4(ToWorld(vec3(0.0)), 1.0)).xyz, vec3(0.0, 0.0, _Distance)) < 0.05;
    gl_Position = vec4(point * float(ownCamera), 0.0, 1.0);
}
#else
uniform vec4 _Tint;
uniform float _Transparency;
#ifdef TEXTURED
uniform sampler2D _MainTex;
#endif

void main() {
    // Measured as a distance, so that the corners come out round.
    float outwards = length(max(abs(vPoint) - vHole, 0.0));
#ifdef TEXTURED
    vec4 shade = texture(_MainTex, vec2(1.0 - outwards));
    shade.rgb /= max(shade.a, 1e-3);
#else
    vec4 shade = vec4(1.0, 1.0, 1.0, outwards * outwards);
#endif
    fragColor = min(shade * vec4(_Tint.rgb, _Tint.a * _Transparency), 1.0);
}
#endif
