#include "cover.glsl"

#ifdef FRAGMENT
uniform sampler2D _MainTex;

void main() {
    fragColor = texture(_MainTex, vUv);
}
#endif
