// A surface that rolls up and down the shore, with drifting glints. WaterProperties sets its values.

#include "lighting.glsl"

uniform vec4 _WaterNoiseScale;
uniform float _WaterLevel;
uniform float _WavesHeight;
uniform float _WavesSpeed;
uniform float _NoiseHeight;
uniform float _NoiseSpeed;

VARYING vec3 vColor;
VARYING vec2 vNoiseUv;

#ifdef VERTEX
void main() {
    vec3 position = ToWorld(aPosition);
    float wave = sin(_Time * WaveSpeed(_WavesSpeed) + position.x * 0.25 + position.z * 0.6);
    position.y += _WaterLevel + _WavesHeight * (1.0 + wave);
    position.z -= _WavesHeight * wave * 4.0;
    vNoiseUv = position.xz * _WaterNoiseScale.xy + DriftSpeed(_WaterNoiseScale.zw * _NoiseSpeed) * _Time;
    vColor = Finish(aColor.rgb * (1.0 + 0.03 * wave), position);
    gl_Position = _ViewProjection * vec4(position, 1.0);
}
#else
uniform sampler2D _WaterNoiseTex;

void main() {
    fragColor = vec4(vColor + _NoiseHeight * texture(_WaterNoiseTex, vNoiseUv).r, 1.0);
}
#endif
