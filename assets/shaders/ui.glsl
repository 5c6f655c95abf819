// The interface: positions are pixels, colours and textures are premultiplied.

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform vec2 _TargetSize;
out vec4 vColor;
out vec2 vUv;

void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = vec4(aPosition / _TargetSize * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D _MainTex;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;

void main() {
    fragColor = texture(_MainTex, vUv) * vColor;
}
#endif
