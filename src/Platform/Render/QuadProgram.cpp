#include "Platform/Render/QuadProgram.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <stdexcept>

namespace Platform {
namespace {

constexpr const char* vertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 sourceIn;
layout(location = 2) in vec4 tintIn;
out vec2 source;
out vec4 tint;
void main() {
    source = sourceIn;
    tint = tintIn;
    gl_Position = vec4(position, 0.0, 1.0);
})";

constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 source;
in vec4 tint;
out vec4 color;
void main() {{
    color = {};
    {}
}})";

const char* ColorExpression(Quad::Fill fill) {
    switch (fill) {
    case Quad::Fill::Picture:
        // The bias picks the mipmap that is shrunk, never the one that is enlarged and looks soft.
        return "tint * texture(picture, source, -0.5)";
    case Quad::Fill::Glyph:
        return "tint * texture(picture, source).r";
    case Quad::Fill::ColorGlyph:
        return "tint * texture(picture, source)";
    case Quad::Fill::Solid:
        break;
    }
    return "tint";
}

const char* EdgeStatement(QuadProgram::Edge edge) {
    switch (edge) {
    case QuadProgram::Edge::Cut:
        return "if (color.a < 0.001) discard;";
    case QuadProgram::Edge::Feathered:
        // Measured in the picture rather than the quad, or the seams between slices would show.
        return "vec2 pixels = min(source, 1.0 - source) / max(fwidth(source), 1e-6);"
               "color *= clamp(min(pixels.x, pixels.y), 0.0, 1.0);";
    case QuadProgram::Edge::Plain:
        break;
    }
    return "";
}

void Attach(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

QuadProgram::QuadProgram(Quad::Fill fill, Edge edge) : id_(glCreateProgram()) {
    Attach(id_, GL_VERTEX_SHADER, vertexShader);
    Attach(id_, GL_FRAGMENT_SHADER, fmt::format(fragmentShader, ColorExpression(fill), EdgeStatement(edge)).c_str());
    glLinkProgram(id_);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        glDeleteProgram(id_);
        throw std::runtime_error("The graphics driver cannot run OpenGL ES 3.0 shaders.");
    }
}

QuadProgram::~QuadProgram() {
    glDeleteProgram(id_);
}

void QuadProgram::Use() const {
    glUseProgram(id_);
}

} // namespace Platform
