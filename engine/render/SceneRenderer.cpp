#include "engine/render/SceneRenderer.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/base/Commands.h"
#include "engine/base/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/ProcessState.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/TextureResources.h"
#include "engine/input/Screen.h"
#include "engine/physics/Camera.h"
#include "engine/picture/ImageCodec.h"
#include "engine/picture/RenderTarget.h"
#include "engine/picture/Sprite.h"
#include "engine/picture/TargetAhead.h"
#include "engine/picture/Texture2D.h"
#include "engine/render/BandWorkers.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/FrameCache.h"
#include "engine/render/RenderView.h"
#include "engine/render/WorldPass.h"
#include "engine/store/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct State {
  bool presenting = false;
  bool cache = true;
  int threads = 1;
  // The frame cache lends the screen a depth buffer a band at a time: it
  // has one of its own only while something else draws into it.
  std::shared_ptr<RenderTarget> screen;
  TargetAhead coming;  // the screen, made ahead when presenting starts
  long screenFrame = -1;  // frame the screen was last drawn in
  const void* aheadFor = nullptr;  // the scene whose pictures were last decoded ahead
  int aheadIndex = -1;
  std::shared_ptr<RenderTarget> active;
  std::vector<std::string> shots;  // full paths inside the data folder
};
State& S() {
  static State s;
  return s;
}
const bool kReset = ProcessState::Register([] { S() = State{}; });

// Cameras by depth, creation order among equals.
std::vector<Camera*> CamerasByDepth(bool withTarget) {
  std::vector<Camera*> out;
  for (Camera* c : Camera::allCameras())
    if ((c->targetTexture != nullptr) == withTarget) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return out;
}

bool FitsScreen(const std::shared_ptr<RenderTarget>& t) {
  return t && t->width() == engine::Screen::width() && t->height() == engine::Screen::height();
}

RenderTarget& ScreenTarget() {
  State& s = S();
  if (!FitsScreen(s.screen)) s.screen = s.coming.Take(engine::Screen::width(), engine::Screen::height(), !s.cache);
  return *s.screen;
}

// Bands for a target: large screens only, where the rows are many.
int Bands(const RenderTarget& t) {
  int n = S().threads;
  if (n <= 1 || int64_t(t.width()) * t.height() < SceneRenderer::kBandedPixels) return 1;
  return n;
}

constexpr size_t kDecodeThreads = 4;

// Pictures to decode on threads. The threads start on the first ones
// found while the rest are looked for (that takes milliseconds); what is
// left once all are found goes largest first, so that they finish together.
class DecodeQueue {
 public:
  // False when the picture needs no decoding or is queued already.
  bool Add(const std::shared_ptr<Texture2D>& tex) {
    if (!tex || !tex->decodeWaiting()) return false;
    {
      std::lock_guard lock(mutex_);
      if (std::find(found_.begin(), found_.end(), tex) != found_.end()) return false;
      found_.push_back(tex);
    }
    more_.notify_one();
    return true;
  }
  // Every picture found.
  void Close() {
    {
      std::lock_guard lock(mutex_);
      std::stable_sort(found_.begin() + std::ptrdiff_t(next_), found_.end(), [](const auto& a, const auto& b) {
        return int64_t(a->width()) * a->height() > int64_t(b->width()) * b->height();
      });
      all_ = true;
    }
    more_.notify_all();
  }
  // Decodes pictures until none is left.
  void Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      more_.wait(lock, [this] { return next_ < found_.size() || all_; });
      if (next_ == found_.size()) return;
      std::shared_ptr<Texture2D> tex = found_[next_++];
      lock.unlock();
      tex->DecodeNow();
      lock.lock();
    }
  }

 private:
  std::mutex mutex_;
  std::condition_variable more_;
  std::vector<std::shared_ptr<Texture2D>> found_;
  size_t next_ = 0;
  bool all_ = false;  // every picture found
};

std::vector<Canvas*> Overlays(const WorldPass::Scene& scene) {
  std::vector<Canvas*> out;
  for (Canvas* c : scene.canvases) {
    bool over = c->renderMode == Canvas::RenderMode::ScreenSpaceOverlay ||
                (c->renderMode == Canvas::RenderMode::ScreenSpaceCamera && !c->camera());
    if (over) out.push_back(c);
  }
  return out;
}

// Every picture the cameras (drawing into a target shaped as `t`) and the
// overlays are about to draw.
template <class Take>
void ForPicturesDrawn(const WorldPass::Scene& scene, RenderTarget& t, const std::vector<Camera*>& cams,
                      const std::vector<Canvas*>& overlays, Take take) {
  auto takeCanvas = [&take](Canvas& canvas) {
    for (Graphic* g : canvas.gameObject().GetComponentsInChildren<Graphic>())
      if (auto* image = ComponentAs<Image>(g);
          image && image->enabled() && !image->destroyed() && image->color.a > 0 && image->sprite)
        take(image->sprite->texture);
  };
  for (Camera* c : cams) {
    WorldPass::Pass pass;
    if (!WorldPass::Prepare(*c, t, scene, pass)) continue;
    for (const WorldPass::Item& item : pass.items) {
      if (item.canvas) takeCanvas(*item.canvas);
      if (!item.renderer) continue;
      if (auto* sprite = ComponentAs<SpriteRenderer>(item.renderer); sprite && sprite->sprite())
        take(sprite->sprite()->texture);
      for (const auto& m : item.renderer->sharedMaterials())
        if (m)
          for (const auto& [name, property] : m->textures()) take(property.texture);
    }
  }
  for (Canvas* c : overlays) takeCanvas(*c);
}

// The first drawing's pictures, decoding on threads of their own while the
// frame records what it draws (which needs their sizes, not their pixels);
// the bands that read a picture wait for it, or decode it themselves. The
// threads are joined once the frame is drawn.
class FirstDecode {
 public:
  // Closed first: a drawing cut short must not leave a thread waiting.
  ~FirstDecode() {
    queue_.Close();
    Join();
  }
  DecodeQueue& queue() { return queue_; }
  // One more thread on the queue.
  void AddThread() { threads_.emplace_back([this] { queue_.Work(); }); }
  size_t threads() const { return threads_.size(); }
  void Join() {
    for (auto& t : threads_) t.join();
    threads_.clear();
  }

 private:
  DecodeQueue queue_;
  std::vector<std::thread> threads_;
};

// Pictures load undecoded and decode when first read, which in a scene's
// first frame is dozens of them one after another. That frame (and the
// first after frames not drawn) starts decoding what its cameras are about
// to draw side by side on threads (`decode`), while it goes on; what no
// camera draws stays undecoded. Only the time changes, never a pixel.
// Answers whether this is such a frame.
// (Threads of their own: decoded on the band workers, the pictures made
// the living room's later frames slower, 1.8 -> 2.5-3 ms on one core.)
bool DecodeAhead(const WorldPass::Scene& scene, RenderTarget& t, const std::vector<Camera*>& cams,
                 const std::vector<Canvas*>& overlays, FirstDecode& decode) {
  State& s = S();
  const void* active = SceneManager::GetActiveScene();
  int index = SceneManager::activeBuildIndex();
  bool fresh = active != s.aheadFor || index != s.aheadIndex || s.screenFrame != Time::frameCount() - 1;
  if (!fresh) return false;
  s.aheadFor = active;
  s.aheadIndex = index;
  // Meshes first, side by side: what the cameras show is found from their
  // bounds.
  std::vector<std::string> meshes;
  for (Renderer* r : scene.renderers) {
    bool seen = false;
    for (Camera* c : cams) seen = seen || LayerMask::Contains(c->cullingMask, r->gameObject().layer());
    const MeshAsset* asset = nullptr;
    if (auto* skinned = ComponentAs<SkinnedMeshRenderer>(r)) asset = &skinned->sharedMeshAsset();
    else if (auto* filter = ComponentAs<MeshRenderer>(r) ? r->gameObject().GetComponent<MeshFilter>() : nullptr)
      asset = &filter->sharedMeshAsset();
    if (seen && asset)
      if (std::string path = asset->pendingPath(); !path.empty()) meshes.push_back(std::move(path));
  }
  Mesh::LoadAhead(meshes, int(kDecodeThreads));
  ForPicturesDrawn(scene, t, cams, overlays, [&](const std::shared_ptr<Texture2D>& tex) {
    if (decode.queue().Add(tex) && decode.threads() < kDecodeThreads) decode.AddThread();
  });
  decode.queue().Close();
  return true;
}

void DrawScreen(const WorldPass::Scene& scene) {
  RenderTarget& t = ScreenTarget();
  FrameCache::Screen screen;
  screen.cameras = CamerasByDepth(false);
  const std::vector<Camera*>& cams = screen.cameras;
  // Black where no camera clears; skipped when the first one clears it all.
  bool covered = !cams.empty() && cams[0]->rect == Rect{0, 0, 1, 1} &&
                 (cams[0]->clearFlags == CameraClearFlags::SolidColor || cams[0]->clearFlags == CameraClearFlags::Skybox);
  screen.clearFirst = !covered;
  screen.overlays = Overlays(scene);
  // Such a frame draws the whole screen: on the band workers whatever its
  // size (the pixels are the same).
  FirstDecode decode;
  bool whole = DecodeAhead(scene, t, cams, screen.overlays, decode);
  screen.decoding = decode.threads() > 0;
  State& s = S();
  int bands = whole ? s.threads : Bands(t);
  bool cached = s.cache || bands > 1;
  t.SetDepth(cached ? DepthBuffer::Bands : DepthBuffer::Whole);
  if (cached) {
    FrameCache::Draw(t, scene, screen, s.cache, bands);
  } else {
    FrameCache::Forget();
    if (screen.clearFirst) t.Clear(Color32{0, 0, 0, 255});
    for (Camera* c : cams) WorldPass::Draw(*c, t, scene);
    RenderView overlay = RenderView::ForPixels(t);
    for (Canvas* c : screen.overlays) CanvasPainter::Draw(overlay, *c);
  }
  s.screenFrame = Time::frameCount();
  if (decode.threads() > 0) {
    decode.Join();
    // What the threads' own allocator arenas kept of their scratch goes back.
    malloc_trim(0);
  }
}

// Pictures off the screen this long (rooms left, dialogs closed) let go of
// their pixels, looked for twice a second; their files give them again.
constexpr uint32_t kUnusedRounds = 180;
constexpr uint32_t kReleaseEvery = 30;

void ReleaseUnusedPictures() {
  Texture2D::NextRound();
  if (Texture2D::round() % kReleaseEvery != 0) return;
  // Small pictures sit in the middle of the allocators' heaps: only a trim
  // gives their pages back.
  if (TextureResources::ReleaseUnused(kUnusedRounds) > 0) malloc_trim(0);
}

void DrawTargets(const WorldPass::Scene& scene) {
  for (Camera* c : CamerasByDepth(true)) WorldPass::Draw(*c, *c->targetTexture, scene);
}

bool InsideDataFolder(const std::string& path, fs::path& full) {
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  fs::path root = DataFolder::Path().lexically_normal();
  fs::path p(path);
  full = (p.is_absolute() ? p : root / p).lexically_normal();
  fs::path rel = full.lexically_relative(root);
  return !rel.empty() && *rel.begin() != ".." && rel != ".";
}

void WriteShots() {
  State& s = S();
  if (s.shots.empty()) return;
  if (!s.screen || s.screenFrame != Time::frameCount()) SceneRenderer::RenderScreen();
  const RenderTarget& t = *s.screen;
  auto png = ImageCodec::EncodePNG(t.width(), t.height(), t.pixels(), false);
  std::vector<std::string> shots;
  shots.swap(s.shots);
  for (const std::string& path : shots)
    if (png.empty() || !Files::WriteAllBytes(path, png)) Log::Error("screenshot " + path + " could not be written");
}

const int kRenderHook = Runtime::AddHook(FramePhase::Render, [](double) {
  State& s = S();
  bool screen = s.presenting || !s.shots.empty();
  bool targets = false;
  for (Camera* c : Camera::allCameras()) targets = targets || c->targetTexture != nullptr;
  if (!screen && !targets) return;
  WorldPass::Scene scene = WorldPass::Gather();
  DrawTargets(scene);
  if (screen) DrawScreen(scene);
  ReleaseUnusedPictures();
});
const int kAfterRenderHook = Runtime::AddHook(FramePhase::AfterRender, [](double) { WriteShots(); });

// Only a regular file is replaced: the rename below would put the picture
// in place of a device, a link or whatever else holds the name.
void NeedRegularFileOrNothing(const fs::path& path) {
  std::error_code ec;
  fs::file_status st = fs::symlink_status(path, ec);
  if (ec && ec != std::errc::no_such_file_or_directory)
    throw CommandError("cannot write " + path.string() + ": " + ec.message());
  if (st.type() == fs::file_type::not_found || st.type() == fs::file_type::regular) return;
  const char* what = st.type() == fs::file_type::directory ? "a folder"
                     : st.type() == fs::file_type::symlink ? "a link"
                                                            : "not a regular file";
  throw CommandError("screenshot writes only a regular file: " + path.string() + " is " + what);
}

// Whole or nothing: a new temporary file beside the target, renamed over it.
void WriteFileAtomically(const fs::path& path, const std::vector<uint8_t>& bytes) {
  NeedRegularFileOrNothing(path);
  // Made new here (never an existing name, never through a link), with the
  // permissions the user's mask gives any new file.
  std::string tmp;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    tmp = (path.parent_path() / ("." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(attempt)))
              .string();
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) throw CommandError("cannot write " + path.string() + ": " + std::strerror(errno));
  auto abandon = [&](int err) {
    ::unlink(tmp.c_str());
    throw CommandError("cannot write " + path.string() + ": " + std::strerror(err));
  };
  for (size_t done = 0; done < bytes.size();) {
    ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) {
      int err = errno;
      ::close(fd);
      abandon(err);
    }
    done += static_cast<size_t>(w);
  }
  if (::close(fd) != 0) abandon(errno);
  // Asked again just before: the name may have changed while the file was written.
  try {
    NeedRegularFileOrNothing(path);
  } catch (...) {
    ::unlink(tmp.c_str());
    throw;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) abandon(errno);
}

}  // namespace

void SceneRenderer::SetPresenting(bool on) {
  State& s = S();
  s.presenting = on;
  if (on && !FitsScreen(s.screen) && engine::Screen::width() > 0 && engine::Screen::height() > 0)
    s.coming.Start(engine::Screen::width(), engine::Screen::height(), !s.cache);
}
bool SceneRenderer::presenting() { return S().presenting; }
void SceneRenderer::SetFrameCache(bool on) { S().cache = on; }
bool SceneRenderer::frameCache() { return S().cache; }
void SceneRenderer::SetThreads(int n) { S().threads = std::clamp(n, 1, kMaxThreads); }
int SceneRenderer::threads() { return S().threads; }
int SceneRenderer::DefaultThreads() { return std::clamp(int(std::thread::hardware_concurrency()), 1, 4); }
std::shared_ptr<RenderTarget> SceneRenderer::Screen() { return S().screen; }

void SceneRenderer::RenderFrame() {
  Canvas::ForceUpdateCanvases();
  WorldPass::Scene scene = WorldPass::Gather();
  DrawTargets(scene);
  DrawScreen(scene);
}

std::shared_ptr<RenderTarget> SceneRenderer::RenderScreen() {
  Canvas::ForceUpdateCanvases();
  DrawScreen(WorldPass::Gather());
  return S().screen;
}

void SceneRenderer::RenderCamera(Camera& camera) {
  Canvas::ForceUpdateCanvases();
  WorldPass::Scene scene = WorldPass::Gather();
  RenderTarget& into = camera.targetTexture ? *camera.targetTexture : ScreenTarget();
  if (!camera.targetTexture) {
    FrameCache::Forget();
    into.SetDepth(DepthBuffer::Whole);
  }
  WorldPass::Draw(camera, into, scene);
}

void SceneRenderer::SetActiveTarget(std::shared_ptr<RenderTarget> target) { S().active = std::move(target); }
const std::shared_ptr<RenderTarget>& SceneRenderer::ActiveTarget() { return S().active; }

bool SceneRenderer::ReadPixels(Rect source, Texture2D& dst, int dstX, int dstY) {
  State& s = S();
  if (s.active) return s.active->ReadPixels(source, dst, dstX, dstY);
  if (!s.screen || s.screenFrame != Time::frameCount()) RenderScreen();
  return s.screen->ReadPixels(source, dst, dstX, dstY);
}

void SceneRenderer::RequestReadback(const std::shared_ptr<RenderTarget>& target,
                                    std::function<void(const Readback&)> done) {
  if (!done) return;
  auto result = std::make_shared<Readback>();
  if (!target) {
    result->hasError = true;
  } else {
    result->width = target->width();
    result->height = target->height();
    const uint32_t* p = target->data();
    result->data.assign(p, p + size_t(target->width()) * size_t(target->height()));
  }
  MainThread::Post([result, done = std::move(done)] { done(*result); });
}

bool SceneRenderer::CaptureScreenshot(const std::string& path) {
  fs::path full;
  if (!InsideDataFolder(path, full)) {
    Log::Error("screenshot \"" + path + "\" refused: not a file inside the data folder");
    return false;
  }
  S().shots.push_back(full.string());
  return true;
}

int SceneRenderer::pendingScreenshots() { return int(S().shots.size()); }

void SceneRenderer::RegisterCommands() {
  Commands::Add(
      "screenshot FILE", "save the current screen as a PNG at FILE (relative to the working folder)",
      [](const CommandArgs& a) {
        Commands::NeedArgs(a, 1, "screenshot FILE");
        fs::path path = fs::absolute(fs::path(a[0]));
        auto t = RenderScreen();
        auto png = ImageCodec::EncodePNG(t->width(), t->height(), t->pixels(), false);
        if (png.empty()) throw CommandError("the screen could not be encoded");
        WriteFileAtomically(path, png);
        return Json{{"file", path.string()}, {"width", t->width()}, {"height", t->height()}};
      },
      CommandForm::RestOfLine);
}

}  // namespace engine
