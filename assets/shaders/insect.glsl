// A jointed model, posed here so that a whole army is one draw.
//
// aUv0 is the origin of a vertex's joint and the joint's number, aUv1.x its phase, aUv1.y how high it hovers and aUv1.z how many times
// the usual size the model is. iCustom is the motion's number, its
// time in cycles, and a number of the individual's own. Models are about one and a half units long and face +Z.

#include "lighting.glsl"

VARYING vec3 vColor;

#ifdef VERTEX
const float Turn = 6.2831853;
const float Head = 1.0, Tail = 2.0, Leg = 3.0, Feeler = 4.0, Jaw = 5.0, Wing = 6.0, Arm = 7.0;
const float Stay = 0.0, Walk = 1.0, Eat = 2.0, Attack = 3.0, Death = 4.0, Victory = 5.0;

// About X, Y and Z. Positive pitch lowers the nose; positive roll raises the right side.
mat3 Rotation(vec3 angles) {
    vec3 s = sin(angles), c = cos(angles);
    return mat3(c.y, 0.0, -s.y, 0.0, 1.0, 0.0, s.y, 0.0, c.y) * mat3(1.0, 0.0, 0.0, 0.0, c.x, s.x, 0.0, -s.x, c.x) *
           mat3(c.z, s.z, 0.0, -s.z, c.z, 0.0, 0.0, 0.0, 1.0);
}

float Is(float number, float wanted) {
    return step(abs(number - wanted), 0.5);
}

void main() {
    // A bigger model moves in proportion, about a higher middle.
    float stature = aUv1.z > 0.0 ? aUv1.z : 1.0;
    vec3 middle = vec3(0.0, 0.36 * stature, 0.0);
    float motion = iCustom.x, time = iCustom.y, joint = aUv0.w;
    float stay = Is(motion, Stay), walk = Is(motion, Walk), eat = Is(motion, Eat), cheer = Is(motion, Victory);
    float side = aUv0.x < 0.0 ? -1.0 : 1.0;

    // The two sides are half a cycle apart, which with alternating phases is an insect's tripod gait.
    float beat = time * Turn, own = beat + (aUv1.x + side * 0.25) * Turn;
    vec4 waves = sin(vec4(beat, beat * 2.0, own, own + Turn / 4.0));
    float sway = waves.x, bob = waves.y, swing = waves.z, lift = max(waves.w, 0.0);
    // An attack rears up, and strikes at half time.
    float struck = smoothstep(0.35, 0.5, time);
    float rear = Is(motion, Attack) * smoothstep(0.0, 0.3, time) * (1.0 - struck);
    float strike = Is(motion, Attack) * struck * (1.0 - smoothstep(0.55, 1.0, time));
    float dead = Is(motion, Death) * smoothstep(0.0, 0.55, time);
    float twitch = dead * (1.0 - time) * sin(own * 4.0);
    float nod = eat * (0.16 + 0.14 * bob) + stay * 0.04 * bob - 0.25 * rear + 0.25 * strike;

    vec3 bend = Is(joint, Leg) * side * vec3(0.0, -0.42 * walk * swing + 0.3 * twitch, 0.3 * walk * lift + 0.25 * cheer * swing - 0.6 * dead);
    bend += Is(joint, Tail) * vec3(0.05 * stay * sway + 0.2 * (eat + rear) + 0.4 * cheer, (0.12 * walk + 0.1 * eat + 0.3 * cheer) * sway, 0.0);
    bend += Is(joint, Feeler) * vec3(0.22 * swing + 0.3 * eat + 0.6 * dead, 0.15 * waves.w, 0.0);
    bend += Is(joint, Jaw) * vec3(0.0, side * (0.4 * eat * bob + 0.7 * rear - 0.3 * strike), 0.0);
    bend += Is(joint, Wing) * vec3(0.0, 0.0, side * 0.45 * (1.0 - dead) * sin(_Time * WaveSpeed(47.0) + iCustom.z * Turn));
    bend += Is(joint, Arm) * vec3(0.12 * swing + 0.3 * eat * bob - 0.9 * (rear + cheer) + 0.5 * strike, 0.0, 0.0);
    // Feelers and jaws go with the head.
    bend.x += (Is(joint, Head) + Is(joint, Feeler) + Is(joint, Jaw)) * nod;
    mat3 limb = Rotation(bend);

    float planted = 1.0 - Is(joint, Leg);
    mat3 body = Rotation(vec3(0.14 * eat * planted - 0.4 * rear + 0.15 * strike - 0.55 * cheer, 0.05 * walk * sway, dead * Turn / 2.0));
    vec3 shift = vec3(0.0, planted * (0.02 * walk * bob + 0.012 * stay * sway), 0.04 * eat * bob * planted + 0.4 * strike - 0.15 * rear);
    shift.y += 0.12 * rear + cheer * (0.2 + 0.35 * abs(sway)) + 2.4 * dead * (1.0 - dead) - 0.1 * dead;
    shift *= stature;
    // A flyer is posed as if it stood on the ground, then lifted and bobbing; it falls when it dies.
    float hover = aUv1.y;
    shift.y += hover * (1.0 - dead) * (1.0 + 0.1 * sin(_Time * WaveSpeed(5.0) + iCustom.z * Turn));

    vec3 origin = aUv0.xyz - vec3(0.0, hover, 0.0);
    vec3 position = ToWorld(body * (limb * (aPosition - aUv0.xyz) + origin - middle) + middle + shift);
    vColor = Shade(aColor.rgb * iTint.rgb, position, NormalToWorld(body * (limb * aNormal)));
    gl_Position = _ViewProjection * vec4(position, 1.0);
}
#else
void main() {
    fragColor = vec4(vColor, 1.0);
}
#endif
