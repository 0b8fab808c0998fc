#include "Support/Device/OffscreenCanvas.h"

#include "Platform/Render/PinLoadedLibraries.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <cstdlib>

using namespace Platform;

namespace {

/// Tests run side by side, so the software rasteriser draws on the calling thread instead of starting threads of its
/// own for every canvas. Its threads also share memory in ways that a thread checker cannot follow.
EGLDisplay OpenDisplay() {
    [[maybe_unused]] static const int setOnce = setenv("LP_NUM_THREADS", "0", 1);
    return eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
/// The driver is loaded at run time, so each thread's variables of its own live in blocks that the C library takes
/// from the heap. The address sanitizer's runtime guesses the extent of such a block from a header that this C library
/// no longer writes: for a block that happens to start 16 bytes into a page, it takes the heap's own bookkeeping for
/// that extent, and the leak check at exit scans from a wild address and dies. Without the guess nothing is lost,
/// since the C library's table of the blocks is itself on the heap and the leak check follows it.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

OffscreenCanvas::OffscreenCanvas(PixelSize size) : size_(size), display_(OpenDisplay()) {
    // clang-format off
    const std::array<EGLint, 13> wanted{
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
        EGL_RED_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_STENCIL_SIZE, 8, EGL_NONE};
    // clang-format on
    const std::array<EGLint, 5> extent{EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};
    const std::array<EGLint, 3> version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};

    EGLConfig config = nullptr;
    EGLint configCount = 0;
    if (eglInitialize(display_, nullptr, nullptr) &&
        eglChooseConfig(display_, wanted.data(), &config, 1, &configCount)) {
        surface_ = eglCreatePbufferSurface(display_, config, extent.data());
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version.data());
    }
    if (!context_ || !eglMakeCurrent(display_, surface_, surface_, context_)) {
        throw std::runtime_error("There is no offscreen OpenGL ES 3.0");
    }
    renderer_.emplace();
}

OffscreenCanvas::~OffscreenCanvas() {
    renderer_.reset();
    PinLoadedLibraries();
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglDestroySurface(display_, surface_);
    eglTerminate(display_);
    eglReleaseThread();
}

void OffscreenCanvas::Draw(const DrawList& list, Vec2 screenSize) {
    renderer_->Draw(list, screenSize, {{}, size_.ToVec2()});
    glFinish();
}

DecodedPicture OffscreenCanvas::ReadPixels() const {
    const std::size_t stride = 4 * static_cast<std::size_t>(size_.width);
    DecodedPicture picture{size_, std::vector<std::uint8_t>(stride * size_.height)};
    for (int row = 0; row < size_.height; ++row) {
        glReadPixels(0, size_.height - 1 - row, size_.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &picture.pixels[row * stride]);
    }
    return picture;
}
