#pragma once

#include "engine/render/GlProgram.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

// The debug lines and text of the GL renderer. Both are kept, as vertices
// ready to upload, in buffers of a fixed capacity reserved when it starts;
// what does not fit is dropped. Needs a current GL context for Initialise,
// Release and the draws.
class GlDebugDraw {
public:
    GlDebugDraw() = default;
    GlDebugDraw(const GlDebugDraw &) = delete;
    GlDebugDraw &operator=(const GlDebugDraw &) = delete;

    // False, with a log line, when a shader does not build.
    bool Initialise(int maxLines, int maxGlyphs);
    // Frees the device objects (the context must still be current).
    void Release();

    void AddLine(glm::vec3 a, glm::vec3 b, glm::vec4 color);
    // x, y: window pixels of the top-left of the first glyph.
    void AddText(int x, int y, std::string_view text, glm::vec4 color, int scale);
    void Clear();
    int LineCount() const { return _lineCount; }
    int GlyphCount() const { return _glyphCount; } // spaces and line breaks take none

    // Into the bound framebuffer, over what is there. sceneDepth is a depth
    // texture of the scene drawn with the same view to hide lines behind
    // surfaces, or 0 to test against the bound depth buffer. Both answer the
    // draws issued.
    int DrawLines(const glm::mat4 &viewProjection, std::uint32_t sceneDepth);
    int DrawText(int viewportWidth, int viewportHeight);

private:
    void AppendQuad(float x, float y, float w, float h, float u0, float u1, glm::vec4 color);

    bool _ready = false;
    int _maxLines = 0;
    int _maxGlyphs = 0;
    std::vector<float> _lineVertices; // two vertices per line: position 3, colour 4
    int _lineCount = 0;
    bool _linesChanged = false;       // since the last upload
    std::vector<float> _textVertices; // per glyph a shadow quad, then the glyph quad
    int _glyphCount = 0;
    bool _textChanged = false;

    GlProgram _lineProgram;
    GlProgram _textProgram;
    int _lineViewProjection = -1, _lineTestSceneDepth = -1, _lineSceneDepth = -1;
    int _textViewport = -1, _textFont = -1;
    std::uint32_t _lineVao = 0, _lineVbo = 0;
    std::uint32_t _textVao = 0, _textVbo = 0, _textIbo = 0;
    std::uint32_t _font = 0; // the glyph atlas, one row of glyphs
};

} // namespace Engine
