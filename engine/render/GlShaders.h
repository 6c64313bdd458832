#pragma once

#include <cstddef>

// GLSL 3.30 sources of the GL renderer. Lighting is done in linear colour;
// authored colours (materials, vertices, textures) are display colours and
// are linearised on read.

namespace Engine::GlShaders {

// A source joined from pieces at compile time, so a function several programs
// share is written once and each program still gets one string.
template <std::size_t Size> struct GlslSource {
    char text[Size] = {};
    constexpr operator const char *() const { return text; }
};

template <std::size_t... Sizes> consteval auto JoinGlsl(const char (&...pieces)[Sizes]) {
    GlslSource<(Sizes + ...) - sizeof...(Sizes) + 1> joined;
    std::size_t at = 0;
    const auto append = [&](const char *piece, std::size_t length) {
        for (std::size_t i = 0; i < length; ++i) joined.text[at++] = piece[i];
    };
    (append(pieces, Sizes - 1), ...);
    return joined;
}

// The filmic curve of every pass that turns linear colour into display colour.
inline constexpr char kToneMap[] = R"(uniform float uExposure;
vec3 Aces(vec3 x) { return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0); }
vec3 ToneMap(vec3 c) { return Aces(c * uExposure); }
)";

// After kToneMap in a pass that draws straight to the screen when there is no
// post pass after it (uEncode): it tone maps and encodes its colour itself.
inline constexpr char kEncode[] = R"(uniform bool uEncode;
vec3 Encode(vec3 c) { return uEncode ? pow(ToneMap(c), vec3(1.0 / 2.2)) : c; }
)";

inline constexpr const char *kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uShadowNormalOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec4 vLight;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(uNormalMatrix * aNormal);
    // linearised here once per vertex: the product of linearised factors is
    // the linearised product, so the fragments only multiply
    vColor = vec4(pow(max(aColor.rgb, vec3(0.0)), vec3(2.2)), aColor.a);
    vUv = aUv;
    // pushing the lookup along the normal keeps lit faces free of acne
    vLight = uLightViewProjection * vec4(world.xyz + vNormal * uShadowNormalOffset, 1.0);
    gl_Position = uViewProjection * world;
}
)";

inline constexpr auto kLitFragment = JoinGlsl(R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec4 vLight;
out vec4 oColor;
uniform vec4 uColor; // linear rgb
uniform float uSpecularPower; // from the smoothness
uniform float uSpecularScale; // 0 for a matte surface
uniform vec3 uEmission;
uniform bool uHasTexture;
uniform sampler2D uTexture;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform float uAmbient;
uniform float uFogDensity;
uniform vec3 uFogColor;
uniform vec3 uCameraPosition;
uniform bool uReceiveShadows;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform int uPointCount;
uniform vec4 uPointPositionRange[8];
uniform vec3 uPointColor[8];
)",
                                              kToneMap, kEncode, R"(
vec3 ToLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }

float Shadow() {
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
    // four hardware-filtered taps a texel apart: soft edges about two texels wide
    float z = p.z - 0.0008;
    float lit = texture(uShadowMap, vec3(p.xy + vec2(-0.75, -0.75) * uShadowTexel, z));
    lit += texture(uShadowMap, vec3(p.xy + vec2(0.75, -0.75) * uShadowTexel, z));
    lit += texture(uShadowMap, vec3(p.xy + vec2(-0.75, 0.75) * uShadowTexel, z));
    lit += texture(uShadowMap, vec3(p.xy + vec2(0.75, 0.75) * uShadowTexel, z));
    return lit * 0.25;
}

void main() {
    vec4 base = uColor * vColor;
    if (uHasTexture) {
        vec4 t = texture(uTexture, vUv);
        base *= vec4(ToLinear(t.rgb), t.a);
    }
    vec3 albedo = base.rgb;
    vec3 n = normalize(vNormal);
    vec3 fromEye = vWorld - uCameraPosition;
    float eyeDistance = length(fromEye);

    float sun = max(dot(n, uToSun), 0.0);
    if (uReceiveShadows && sun > 0.0) sun *= Shadow();
    float highlight = 0.0;
    if (uSpecularScale > 0.0 && sun > 0.0) {
        vec3 toEye = -fromEye / max(eyeDistance, 1e-4);
        highlight = pow(max(dot(n, normalize(uToSun + toEye)), 0.0), uSpecularPower) * uSpecularScale;
    }
    vec3 light = uSunColor * sun * (albedo + vec3(highlight));
    light += albedo * mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5) * uAmbient;
#ifdef POINT_LIGHTS
    for (int i = 0; i < uPointCount; ++i) {
        vec3 d = uPointPositionRange[i].xyz - vWorld;
        float distance = max(length(d), 1e-4);
        float fade = clamp(1.0 - distance / uPointPositionRange[i].w, 0.0, 1.0);
        light += albedo * uPointColor[i] * max(dot(n, d / distance), 0.0) * fade * fade;
    }
#endif
    light += uEmission;
    float fog = exp(-uFogDensity * eyeDistance);
    light = mix(uFogColor, light, fog);
    oColor = vec4(Encode(light), base.a);
}
)");

// Renders depth as seen from the light, with the same matrix order as kLitVertex but without its
// normal offset. It reads just the position at location 0, so a vertex layout made for the lit
// shader also feeds this one.
inline constexpr const char *kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

// No colour is written; the rasteriser stores the depth by itself. As nothing is discarded, a
// surface with a see-through texture still casts a solid shadow.
inline constexpr const char *kDepthFragment = R"(#version 330 core
void main() {}
)";

// One triangle covering the screen, from the vertex index alone.
inline constexpr const char *kFullScreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Into the quarter-size bloom image: four bilinear taps average the 4x4
// texels under each of its pixels, so small bright things are not skipped.
inline constexpr const char *kBrightFragment = R"(#version 330 core
in vec2 vUv;
out vec4 oColor;
uniform sampler2D uSource;
uniform vec2 uSourceTexel;
uniform float uThreshold;
const float kBloomStore = 0.25;
vec3 Bright(vec2 at) {
    vec3 c = texture(uSource, at).rgb;
    float brightness = max(c.r, max(c.g, c.b));
    return c * (max(brightness - uThreshold, 0.0) / max(brightness, 1e-4));
}
void main() {
    vec3 c = Bright(vUv + uSourceTexel * vec2(-1.0, -1.0)) + Bright(vUv + uSourceTexel * vec2(1.0, -1.0)) +
             Bright(vUv + uSourceTexel * vec2(-1.0, 1.0)) + Bright(vUv + uSourceTexel * vec2(1.0, 1.0));
    // the glow is kept in 8-bit images, a quarter of its strength, so up to
    // 4x the threshold fits: unpacking 8-bit texels costs a software
    // rasteriser far less than packed floats
    oColor = vec4(c * (0.25 * kBloomStore), 1.0);
}
)";

// Blurs along uStep only, so a round blur takes one pass across and one down. With a step of one
// texel, the read at 1.3846 lands between texels 1 and 2, and linear filtering mixes them about
// 0.615 to 0.385, giving the weights 0.195 and 0.122 from one fetch; with nearest filtering the
// folding breaks. The five weights add up to 1, so an evenly lit area keeps its brightness.
inline constexpr const char *kBlurFragment = R"(#version 330 core
in vec2 vUv;
out vec4 oColor;
uniform sampler2D uSource;
uniform vec2 uStep;
void main() {
    // 9 taps of a Gaussian folded into 5 bilinear reads
    vec3 c = texture(uSource, vUv).rgb * 0.2270270;
    c += texture(uSource, vUv + uStep * 1.3846154).rgb * 0.3162162;
    c += texture(uSource, vUv - uStep * 1.3846154).rgb * 0.3162162;
    c += texture(uSource, vUv + uStep * 3.2307692).rgb * 0.0702703;
    c += texture(uSource, vUv - uStep * 3.2307692).rgb * 0.0702703;
    oColor = vec4(c, 1.0);
}
)";

inline constexpr auto kCompositeFragment = JoinGlsl(R"(#version 330 core
in vec2 vUv;
out vec4 oColor;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform bool uBloomOn;
uniform float uBloomIntensity;
uniform float uVignette;
const float kBloomStore = 0.25; // as the bright pass stores it
)",
                                                    kToneMap, R"(void main() {
    vec3 c = texture(uScene, vUv).rgb;
    if (uBloomOn) c += texture(uBloom, vUv).rgb * (uBloomIntensity / kBloomStore);
    c = ToneMap(c);
    float edge = length(vUv - 0.5) * 1.41421;
    c *= 1.0 - uVignette * smoothstep(0.35, 1.0, edge);
    oColor = vec4(pow(c, vec3(1.0 / 2.2)), 1.0);
}
)");

// Camera-facing particle quads, expanded on the CPU; colour is linear.
inline constexpr const char *kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aCorner;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec2 vCorner;
void main() {
    vColor = aColor;
    vCorner = aCorner;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr auto kParticleFragment = JoinGlsl(R"(#version 330 core
in vec4 vColor;
in vec2 vCorner;
out vec4 oColor;
)",
                                                   kToneMap, kEncode, R"(void main() {
    // a soft disc: full in the middle, gone at the rim
    float falloff = 1.0 - smoothstep(0.2, 1.0, length(vCorner));
    float alpha = vColor.a * falloff;
    if (alpha <= 0.002) discard;
    oColor = vec4(Encode(vColor.rgb), alpha);
}
)");

// The sky behind a screen camera's scene: a gradient by the height of the view
// ray through each pixel. The rays of the three corners come from the inverse
// view-projection; between them they interpolate exactly.
inline constexpr const char *kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vec4 near = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vRay = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr auto kSkyFragment = JoinGlsl(R"(#version 330 core
in vec3 vRay;
out vec4 oColor;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uGround;
)",
                                              kToneMap, kEncode, R"(void main() {
    float h = normalize(vRay).y;
    // a haze band at eye level that deepens quickly upwards, a soft edge below
    vec3 c = h >= 0.0 ? mix(uHorizon, uZenith, sqrt(h)) : mix(uHorizon, uGround, smoothstep(0.0, 0.2, -h));
    oColor = vec4(Encode(c), 1.0);
}
)");

// Trail ribbons, expanded on the CPU; colour is linear, across runs -1 … 1
// from one edge of the ribbon to the other.
inline constexpr const char *kTrailVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in float aAcross;
uniform mat4 uViewProjection;
out vec4 vColor;
out float vAcross;
void main() {
    vColor = aColor;
    vAcross = aAcross;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr auto kTrailFragment = JoinGlsl(R"(#version 330 core
in vec4 vColor;
in float vAcross;
out vec4 oColor;
)",
                                                kToneMap, kEncode, R"(void main() {
    // a slightly soft rim so the ribbon does not shimmer at its edges
    float alpha = vColor.a * (1.0 - smoothstep(0.75, 1.0, abs(vAcross)));
    if (alpha <= 0.002) discard;
    oColor = vec4(Encode(vColor.rgb), alpha);
}
)");

// Debug lines in display colour, drawn after the post pass. They are tested
// against the scene's depth texture when the scene went through the post pass
// (the screen has none of it then), else against the bound depth buffer.
inline constexpr const char *kDebugLineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    // a little toward the eye: a line along a surface stays on top of it
    gl_Position.z -= 1e-4 * gl_Position.w;
}
)";

// texelFetch reads by whole pixel, without filtering, so the depth texture must match the
// framebuffer pixel for pixel. Only fragments strictly behind the scene are dropped; equal depth
// passes. The vertex stage's shift of 1e-4 in clip space makes 0.00005 in the window depth
// compared here, given the default depth range.
inline constexpr const char *kDebugLineFragment = R"(#version 330 core
in vec4 vColor;
out vec4 oColor;
uniform bool uTestSceneDepth;
uniform sampler2D uSceneDepth;
void main() {
    if (uTestSceneDepth && gl_FragCoord.z > texelFetch(uSceneDepth, ivec2(gl_FragCoord.xy), 0).r) discard;
    oColor = vColor;
}
)";

// Quads in window pixels (y down) with a texture coordinate and a display
// colour: the debug text's glyphs and the interface.
inline constexpr const char *kWindowPixelVertex = R"(#version 330 core
layout(location = 0) in vec2 aPixel;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uViewport;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPixel.x / uViewport.x * 2.0 - 1.0, 1.0 - aPixel.y / uViewport.y * 2.0, 0.0, 1.0);
}
)";

// Cuts the glyph out of the atlas's red channel at one half, so edges are hard and the text
// colour's alpha applies evenly. It pairs with kWindowPixelVertex, which flips y: in an 800 by 600
// viewport, pixel (400, 150) lands at (0, 0.5). The interface uses that vertex stage as well, so
// its attribute locations serve two vertex layouts.
inline constexpr const char *kDebugTextFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
uniform sampler2D uFont;
void main() {
    if (texture(uFont, vUv).r < 0.5) discard;
    oColor = vColor;
}
)";

} // namespace Engine::GlShaders
