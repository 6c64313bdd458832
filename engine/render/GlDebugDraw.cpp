/*
 * Collects debug lines and bitmap text as CPU vertices and draws them with two shader programs.
 * Initialise sets the limits, sizes the buffers and builds the font atlas; the add calls then
 * append vertices and raise a changed flag, and the next draw uploads only when that flag is up.
 * Content stays and is drawn again until Clear. Before Initialise the limits are zero, so lines
 * and glyphs are dropped and the draws return 0.
 */
#include "engine/render/GlDebugDraw.h"

#include "engine/render/DebugFont.h"
#include "engine/render/GlQuadBuffer.h"
#include "engine/render/GlShaders.h"
#include "engine/render/GlVertexArray.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <epoxy/gl.h>

namespace Engine {

namespace {

constexpr int kFloatsPerLineVertex = 7; // position 3, colour 4
constexpr int kFloatsPerTextVertex = 8; // pixel 2, uv 2, colour 4
constexpr int kQuadsPerGlyph = 2;       // its shadow, then itself
constexpr int kMaxScale = 16;

} // namespace

// A call while ready returns at once and keeps the earlier limits. _ready is set last, so after a
// shader failure the draws stay off and a later call starts over.
bool GlDebugDraw::Initialise(int maxLines, int maxGlyphs) {
    if (_ready) return true;
    if (!_lineProgram.Build("debug lines", GlShaders::kDebugLineVertex, GlShaders::kDebugLineFragment) ||
        !_textProgram.Build("debug text", GlShaders::kWindowPixelVertex, GlShaders::kDebugTextFragment))
        return false;
    _lineViewProjection = _lineProgram.Uniform("uViewProjection");
    _lineTestSceneDepth = _lineProgram.Uniform("uTestSceneDepth");
    _lineSceneDepth = _lineProgram.Uniform("uSceneDepth");
    _textViewport = _textProgram.Uniform("uViewport");
    _textFont = _textProgram.Uniform("uFont");
    _maxLines = std::max(maxLines, 0);
    _maxGlyphs = std::max(maxGlyphs, 0);
    // Reserving every line up front keeps AddLine from reallocating; 100 lines take 100 * 2 * 7 =
    // 1400 floats. The GPU buffer below is sized from the same capacity, so uploading the whole
    // vector fits.
    _lineVertices.reserve(static_cast<std::size_t>(_maxLines) * 2 * kFloatsPerLineVertex);
    _textVertices.reserve(static_cast<std::size_t>(_maxGlyphs) * kQuadsPerGlyph * 4 * kFloatsPerTextVertex);

    // the buffers hold the full capacity from the start: a frame only updates them
    CreateVertexArray(_lineVao, _lineVbo, nullptr);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_lineVertices.capacity() * sizeof(float)), nullptr,
                 GL_STREAM_DRAW);
    SetFloatAttributes({3, 4});

    // A quad has 4 vertices and 6 indices, so 10 glyphs need 20 quads and 120 indices.
    const std::size_t quads = static_cast<std::size_t>(_maxGlyphs) * kQuadsPerGlyph;
    std::vector<std::uint32_t> indices;
    WriteQuadIndices(quads, indices);
    CreateVertexArray(_textVao, _textVbo, &_textIbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_textVertices.capacity() * sizeof(float)), nullptr,
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    SetFloatAttributes({2, 2, 4});
    glBindVertexArray(0);

    // the atlas: every glyph side by side in one row
    constexpr int atlasWidth = DebugFont::kGlyphCount * DebugFont::kGlyphWidth;
    std::vector<std::uint8_t> atlas(static_cast<std::size_t>(atlasWidth) * DebugFont::kGlyphHeight, 0);
    for (int g = 0; g < DebugFont::kGlyphCount; ++g)
        for (int y = 0; y < DebugFont::kGlyphHeight; ++y)
            for (int x = 0; x < DebugFont::kGlyphWidth; ++x)
                if (DebugFont::IsSet(g, x, y))
                    atlas[static_cast<std::size_t>(y * atlasWidth + g * DebugFont::kGlyphWidth + x)] = 255;
    glGenTextures(1, &_font);
    glBindTexture(GL_TEXTURE_2D, _font);
    // Rows are one byte per texel, so their length need not be a multiple of the default alignment
    // of 4; without this they could be read skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlasWidth, DebugFont::kGlyphHeight, 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Nearest filtering returns whole texels, so the shader's 0.5 cut gives hard edges and
    // neighbouring glyphs do not bleed in.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _ready = true;
    return true;
}

void GlDebugDraw::Release() {
    DeleteVertexArray(_lineVao, _lineVbo, nullptr);
    DeleteVertexArray(_textVao, _textVbo, &_textIbo);
    glDeleteTextures(1, &_font);
    _font = 0;
    _ready = false;
}

void GlDebugDraw::AddLine(glm::vec3 a, glm::vec3 b, glm::vec4 color) {
    if (_lineCount >= _maxLines) return;
    const float vertices[2 * kFloatsPerLineVertex] = {a.x, a.y, a.z, color.r, color.g, color.b, color.a,
                                                      b.x, b.y, b.z, color.r, color.g, color.b, color.a};
    _lineVertices.insert(_lineVertices.end(), std::begin(vertices), std::end(vertices));
    ++_lineCount;
    _linesChanged = true;
}

// The corners go round the edge in order, as the 0 1 2, 0 2 3 pattern of WriteQuadIndices needs;
// another order would break the quad. v spans the full texture because the atlas has a single row.
void GlDebugDraw::AppendQuad(float x, float y, float w, float h, float u0, float u1, glm::vec4 color) {
    // clockwise from the top-left; v runs down the atlas like y
    const float corners[4][4] = {
        {x, y, u0, 0.0f}, {x + w, y, u1, 0.0f}, {x + w, y + h, u1, 1.0f}, {x, y + h, u0, 1.0f}};
    for (const auto &c : corners) {
        const float vertex[kFloatsPerTextVertex] = {c[0], c[1], c[2], c[3], color.r, color.g, color.b, color.a};
        _textVertices.insert(_textVertices.end(), std::begin(vertex), std::end(vertex));
    }
}

void GlDebugDraw::AddText(int x, int y, std::string_view text, glm::vec4 color, int scale) {
    const int s = std::clamp(scale, 1, kMaxScale);
    const glm::vec4 shadow{0.0f, 0.0f, 0.0f, color.a * 0.75f};
    const float glyphW = static_cast<float>(DebugFont::kGlyphWidth * s);
    const float glyphH = static_cast<float>(DebugFont::kGlyphHeight * s);
    constexpr float atlasWidth = DebugFont::kGlyphCount * DebugFont::kGlyphWidth;
    int penX = x, penY = y;
    for (char c : text) {
        if (c == '\n') {
            penX = x;
            penY += DebugFont::kLineHeight * s;
            continue;
        }
        const int glyph = DebugFont::GlyphIndex(c);
        // Glyph 0 counts as blank: it takes no quads and no budget, but the pen still advances
        // below.
        if (glyph != 0) {
            // The limit counts a glyph and its shadow as one, so neither is stored without the
            // other. Once it is reached the rest of the text is dropped, later lines included.
            if (_glyphCount >= _maxGlyphs) return;
            const float u0 = static_cast<float>(glyph * DebugFont::kGlyphWidth) / atlasWidth;
            const float u1 = static_cast<float>((glyph + 1) * DebugFont::kGlyphWidth) / atlasWidth;
            const float fx = static_cast<float>(penX), fy = static_cast<float>(penY);
            // a drop shadow one font pixel down-right keeps it legible on bright ground
            AppendQuad(fx + static_cast<float>(s), fy + static_cast<float>(s), glyphW, glyphH, u0, u1, shadow);
            AppendQuad(fx, fy, glyphW, glyphH, u0, u1, color);
            ++_glyphCount;
            _textChanged = true;
        }
        penX += DebugFont::kAdvance * s;
    }
}

// The vectors keep their capacity, so refilling does not allocate. The changed flags need no
// update: the draws stop at a zero count, and the next add raises them.
void GlDebugDraw::Clear() {
    _lineVertices.clear();
    _textVertices.clear();
    _lineCount = 0;
    _glyphCount = 0;
}

int GlDebugDraw::DrawLines(const glm::mat4 &viewProjection, std::uint32_t sceneDepth) {
    if (!_ready || _lineCount == 0) return 0;
    glBindVertexArray(_lineVao);
    if (_linesChanged) {
        UpdateVertexBuffer(_lineVbo, _lineVertices.data(), _lineVertices.size());
        _linesChanged = false;
    }
    _lineProgram.Use();
    glUniformMatrix4fv(_lineViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(_lineTestSceneDepth, sceneDepth ? 1 : 0);
    glUniform1i(_lineSceneDepth, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneDepth);
    // With a depth texture the fragment shader discards hidden pixels itself, so the fixed test is
    // off; otherwise the bound depth buffer decides, and equal depth passes.
    if (sceneDepth) {
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    }
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends by source alpha, while the last two factors leave the target's own alpha
    // unchanged.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDrawArrays(GL_LINES, 0, _lineCount * 2);
    // Later draws get back the less-than test, depth writes and no blending; the depth test switch
    // and face culling stay as set above.
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    return 1;
}

int GlDebugDraw::DrawText(int viewportWidth, int viewportHeight) {
    if (!_ready || _glyphCount == 0) return 0;
    glBindVertexArray(_textVao);
    if (_textChanged) {
        UpdateVertexBuffer(_textVbo, _textVertices.data(), _textVertices.size());
        _textChanged = false;
    }
    _textProgram.Use();
    glUniform2f(_textViewport, static_cast<float>(viewportWidth), static_cast<float>(viewportHeight));
    glUniform1i(_textFont, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _font);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Five glyphs draw 5 * 2 * 6 = 60 indices. With no depth test, index order alone puts each
    // glyph over its shadow.
    glDrawElements(GL_TRIANGLES, _glyphCount * kQuadsPerGlyph * 6, GL_UNSIGNED_INT, nullptr);
    glDisable(GL_BLEND);
    return 1;
}

} // namespace Engine
