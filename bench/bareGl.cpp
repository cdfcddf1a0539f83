/*
 * Draws textured, tinted quads with direct OpenGL ES calls. Preparation leaves a program, a
 * texture, two buffers and the blend state bound in the current context, and drawing relies on
 * those bindings staying in place. It must therefore run first, with a list of at least one
 * command, and later draws may bring no more vertices than that list had, because the indices are
 * written only once.
 */
#include "bareGl.hpp"

#include "engine/render/texture.hpp"

#include <GLES2/gl2.h>
#include <fmt/core.h>

namespace tilepop {
namespace {

void useProgram(Vec2 screen) {
    // The screen size is written into the shader text, so another size needs another program.
    // Pixels count downwards from the top left: on 750 by 1334, (0, 0) becomes (-1, 1) and (750,
    // 1334) becomes (1, -1).
    const std::pair<GLenum, std::string> shaders[]{
        {GL_VERTEX_SHADER,
         fmt::format("attribute vec2 p, t; attribute vec4 c; varying vec2 uv; varying lowp vec4 tint; void main() {{"
                     "uv = t; tint = c; gl_Position = vec4(p / vec2({}, -{}) * 2.0 + vec2(-1, 1), 0, 1); }}",
                     screen.x, screen.y)},
        {GL_FRAGMENT_SHADER,
         "uniform sampler2D s; varying highp vec2 uv; varying lowp vec4 tint;"
         "void main() { gl_FragColor = texture2D(s, uv) * tint; }"},
    };
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : shaders) {
        const GLuint shader = glCreateShader(kind);
        const char* text = source.c_str();
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // Locations take effect at linking, so they are bound before it. The numbers 0, 1 and 2 are
    // the ones that useBuffers describes.
    for (GLuint i = 0; const char* name : {"p", "t", "c"}) {
        glBindAttribLocation(program, i, name);
        glEnableVertexAttribArray(i++);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

void useTexture(const Bitmap& pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.bytes.data());
    // The default filter reads mipmaps, and with level 0 alone the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
}

void useBuffers(std::size_t vertexCount) {
    std::vector<GLushort> indices;
    for (std::size_t first = 0; first < vertexCount; first += 4) {
        // Two triangles for each quad: the second quad, from vertex 4, gets 4, 5, 6 and 4, 6, 7.
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(first + corner));
    }
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span{indices}.size_bytes(), indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    glVertexAttribPointer(0, 2, GL_FLOAT, false, sizeof(Vertex), nullptr);
    // NOLINTBEGIN(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer.
    glVertexAttribPointer(1, 2, GL_FLOAT, false, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    // Normalised, so that a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    // NOLINTEND(performance-no-int-to-ptr)
}

}  // namespace

void prepareBareGl(const DrawList& list) {
    useProgram(list.pixelSize());
    useTexture(*list.commands().front().texture->pixels());
    useBuffers(list.vertices().size());
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

void drawWithBareGl(std::span<const Vertex> vertices) {
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    // Six indices for four vertices: 3600 vertices make 900 quads and 5400 indices. The null
    // pointer is offset 0 in the bound index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace tilepop
