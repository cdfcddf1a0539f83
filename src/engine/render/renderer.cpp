/*
 * Draws a `DrawList` with OpenGL ES 2, using one program, one vertex buffer refilled each frame
 * and one fixed index buffer. All three stay bound from the constructor on, and later calls rely
 * on that. `draw` clears every canvas, uploads all vertices and then runs the commands in order,
 * each changing only the state that differs from the one before. The context must be current
 * whenever an object of this class is made, used or destroyed.
 */
#include "engine/render/renderer.hpp"

#include "engine/render/drawList.hpp"
#include "engine/render/texture.hpp"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace tilepop {
namespace {

constexpr const char* vertexShader = R"(
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
uniform vec4 projection;
varying vec2 pointInTexture;
varying lowp vec4 tint;
void main() {
    pointInTexture = uv;
    tint = color;
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
})";

// The bias keeps a picture on its sharpest level until it is shrunk to less than half its size.
constexpr const char* fragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 pointInTexture;
varying lowp vec4 tint;
void main() {
    gl_FragColor = texture2D(picture, pointInTexture, -0.6) * tint;
})";

struct Attribute {
    const char* name;
    GLint size;
    GLenum type;
    std::size_t offset;
};

// The position in this array is also the attribute's location: `buildProgram` binds it and
// `pointAttributesAt` uses it, so both follow a change of order here.
constexpr std::array<Attribute, 3> attributes{{
    {"position", 2, GL_FLOAT, offsetof(Vertex, position)},
    {"uv", 2, GL_FLOAT, offsetof(Vertex, uv)},
    {"color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
}};

// Two triangles that share the diagonal from top left to bottom right, given the corner order of
// `Corners`.
constexpr std::array<GLushort, 6> quadIndices{0, 1, 2, 0, 2, 3};
constexpr std::size_t verticesInQuad = 4;

// The compile status is not asked for, since a shader that failed makes the link fail, which
// `buildProgram` checks. Deleting an attached shader only marks it; it lives as long as the
// program holds it.
void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentShader);
    // Locations take effect at the next link, so they must be bound before it.
    for (GLuint i = 0; i < attributes.size(); ++i) glBindAttribLocation(program, i, attributes[i].name);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    throw std::runtime_error{std::string{"the graphics driver refused the shaders: "} + reason.data()};
}

void fillIndexBuffer() {
    std::vector<GLushort> indices;
    // Quad 1 gets 4, 5, 6, 4, 6, 7. The last of the 16384 quads ends at index 65535, the highest a
    // `GLushort` holds.
    for (std::size_t quad = 0; quad < DrawList::mostQuadsInCommand; ++quad) {
        for (const GLushort corner : quadIndices)
            indices.push_back(static_cast<GLushort>(quad * verticesInQuad + corner));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span{indices}.size_bytes(), indices.data(), GL_STATIC_DRAW);
}

// ES 2 cannot add a base vertex to the indices, so each command shifts the attributes to its first
// quad and uses the index buffer from the start.
void pointAttributesAt(std::size_t firstQuad) {
    for (GLuint i = 0; i < attributes.size(); ++i) {
        const Attribute& attribute = attributes[i];
        const std::size_t offset = firstQuad * verticesInQuad * sizeof(Vertex) + attribute.offset;
        // The colour bytes are normalised, so 255 reaches the shader as 1; floats pass unchanged.
        glVertexAttribPointer(i, attribute.size, attribute.type, attribute.type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr): GL's offset
    }
}

// The factors expect premultiplied colours. Take a source of 0.25 with alpha 0.5 over 0.8:
// multiply gives 0.25 * 0.8 + 0.8 * 0.5 = 0.6, and screen gives 0.25 + 0.8 * 0.75 = 0.85. Alpha is
// blended the normal way in every mode, so a target gathers the right coverage.
void setBlend(Blend blend) {
    const GLenum source = blend == Blend::multiply ? GL_DST_COLOR : GL_ONE;
    const GLenum destination = blend == Blend::screen ? GL_ONE_MINUS_SRC_COLOR : GL_ONE_MINUS_SRC_ALPHA;
    glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GLint whole(float value) {
    return static_cast<GLint>(std::lround(value));
}

}  // namespace

Renderer::Renderer() : program_{buildProgram()}, projection_{glGetUniformLocation(program_, "projection")} {
    glUseProgram(program_);
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
    for (GLuint i = 0; i < attributes.size(); ++i) glEnableVertexAttribArray(i);

    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    fillIndexBuffer();
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteProgram(program_);
}

void Renderer::draw(const DrawList& list) {
    textures_.startFrame();
    clearCanvases(list);
    glBufferData(GL_ARRAY_BUFFER, list.vertices().size_bytes(), list.vertices().data(), GL_STREAM_DRAW);

    const DrawCommand* previous = nullptr;
    // `exchange` passes the command before this one, or null for the first, which makes `run` set
    // all state afresh each frame.
    for (const DrawCommand& command : list.commands()) run(command, std::exchange(previous, &command), list);
}

void Renderer::rehearse(std::span<const std::shared_ptr<const Bitmap>> firstPictures) {
    constexpr VertexColor white{255, 255, 255, 255};
    constexpr std::array<Vertex, verticesInQuad> quad{{
        {{0, 0}, {0, 0}, white},
        {{0, 1}, {0, 1}, white},
        {{1, 1}, {1, 1}, white},
        {{1, 0}, {1, 0}, white},
    }};
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad.data(), GL_STREAM_DRAW);
    pointAttributesAt(0);
    // Maps the quad's 0 to 1 onto -1 to 1, so it covers the whole viewport while the scissor below
    // lets a single pixel through.
    glUniform4f(projection_, 2, 2, -1, -1);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);  // The first frame clears what is left over.
    setBlend(Blend::normal);
    for (const auto& pixels : firstPictures) {
        textures_.uploadAhead(pixels);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadIndices.size()), GL_UNSIGNED_SHORT, nullptr);
    }
}

void Renderer::clearCanvases(const DrawList& list) {
    // `glClear` obeys the scissor, so a box left from the last frame would limit the clearing.
    glDisable(GL_SCISSOR_TEST);
    // All targets are cleared before any command runs. Drawing may leave a canvas for a nested
    // target and come back, and clearing on each switch would wipe what it already holds.
    for (const auto& target : list.targets()) {
        textures_.prepareTarget(target);
        glBindFramebuffer(GL_FRAMEBUFFER, textures_.framebufferOf(*target));
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
}

// OpenGL counts the screen's rows from the bottom. A target keeps ours, so that it is sampled like any picture.
void Renderer::run(const DrawCommand& command, const DrawCommand* previous, const DrawList& list) {
    const Texture* target = command.target;
    const Vec2 size = target ? target->size() : list.pixelSize();
    const bool newCanvas = !previous || previous->target != target;
    if (newCanvas) {
        const float down = target ? 1 : -1;
        glBindFramebuffer(GL_FRAMEBUFFER, target ? textures_.framebufferOf(*target) : 0);
        glViewport(0, 0, whole(size.x), whole(size.y));
        // On a screen 100 pixels high, y = 0 lands at 1 and y = 100 at -1, so the top is up. In a
        // target the sign turns and y = 0 lands at -1, its first row.
        glUniform4f(projection_, 2 / size.x, 2 * down / size.y, -1, -down);
    }
    // A new canvas needs the scissor set even for an equal clip, because the first row depends on
    // the canvas's height and direction.
    if (newCanvas || previous->clip != command.clip) {
        const Rect& clip = command.clip;
        // On a screen 800 high, a clip from 100 to 300 starts at row 500 from the bottom.
        const GLint firstRow = target ? whole(clip.top) : whole(size.y) - whole(clip.bottom);
        // Sizes come from the rounded edges, so clips that share an edge meet without a gap: 10.4
        // to 20.6 becomes 10 to 21, 11 wide.
        glScissor(whole(clip.left), firstRow, whole(clip.right) - whole(clip.left),
                  whole(clip.bottom) - whole(clip.top));
    }
    if (!previous || previous->blend != command.blend) setBlend(command.blend);
    // This may skip the command, but only after canvas, clip and blend are set: the next command
    // compares itself with this one and would otherwise trust state that was never applied.
    if (!textures_.bind(command.texture, command.shrinks)) return;

    pointAttributesAt(command.firstQuad);
    // Six indices for each quad; the limit in `DrawList::add` keeps the count within the index
    // buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.quadCount * quadIndices.size()), GL_UNSIGNED_SHORT,
                   nullptr);
}

}  // namespace tilepop
