// The colouring pages' area fill against OpenCV's cv::floodFill (4-connected,
// on the line mask of the cleaned line art, followed by the same mixing pass
// over what it painted), side by side in one run: an empty 512 x 512 page,
// the ten pictures, a spiral maze and noise. Prints the median time per fill,
// nanoseconds per painted pixel, the peak queue, whether both painted the same
// pixels, and the time ratio (below 1: we are faster).
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "creative/colouring/PaintFill.h"
#include "engine/picture/Texture2D.h"

using engine::Color;
using engine::Color32;

namespace {

constexpr int S = 512;
const Color kBoja{0.9f, 0.3f, 0.2f, 1};

struct Slucaj {
  std::string ime;
  std::vector<Color> boje;
  int x = S / 2, y = S / 2;
};

std::vector<Color> Prazna() { return std::vector<Color>(S * S, Color::white()); }

std::vector<Color> Spirala() {
  auto p = Prazna();
  // Walls of a square spiral, two pixels apart, one corridor from the middle.
  for (int k = 0; k < S / 4; ++k) {
    const int a = 2 * k, b = S - 1 - 2 * k;
    if (a + 2 > b) break;
    for (int i = a; i <= b; ++i) {
      if (k % 2 == 0) {
        p[S * a + i] = p[S * b + i] = Color::black();
        if (i != a + 1) p[S * i + b] = Color::black();
        if (i != b - 1) p[S * i + a] = Color::black();
      }
    }
  }
  return p;
}

std::vector<Color> Sum() {
  auto p = Prazna();
  uint32_t s = 12345;
  for (Color& c : p) {
    s = s * 1664525u + 1013904223u;
    if ((s >> 24) < 90) c = Color::black();
  }
  p[S * (S / 2) + S / 2] = Color::white();
  return p;
}

template <class F>
double MedianMs(F&& f, int puta) {
  std::vector<double> t;
  for (int i = 0; i < puta; ++i) {
    const auto a = std::chrono::steady_clock::now();
    f();
    t.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
  }
  std::sort(t.begin(), t.end());
  return t[t.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const std::string assets = argc > 1 ? argv[1] : "assets";
  std::vector<Slucaj> slucajevi;
  slucajevi.push_back({"empty", Prazna()});
  for (int n = 0; n < 10; ++n) {
    engine::Texture2D t(1, 1);
    std::FILE* f = std::fopen((assets + "/ResourcesColoring/SmallImages/" + std::to_string(n) + ".png").c_str(), "rb");
    if (!f) continue;
    std::vector<uint8_t> bajtovi;
    for (int c; (c = std::fgetc(f)) != EOF;) bajtovi.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    if (!t.LoadImage(bajtovi) || t.width() != S || t.height() != S) continue;
    auto boje = t.GetPixels();
    PaintFill::OcistiLinije(boje, 0.85f);
    slucajevi.push_back({"picture " + std::to_string(n), std::move(boje)});
  }
  slucajevi.push_back({"spiral maze", Spirala(), 1, 1});
  slucajevi.push_back({"noise", Sum()});

  std::printf("%-12s %9s %9s %9s %9s %9s %7s %5s %6s\n", "case", "painted", "ours ms", "cv ms", "ours ns/p",
              "cv ns/p", "queue", "same", "ratio");
  for (const auto& s : slucajevi) {
    const auto osnova = PaintFill::Podloga::Od(s.boje, S, S);
    std::vector<Color32> nasi(osnova.bajtovi), cvPix(osnova.bajtovi);
    PaintFill::Ishod ishod;
    const double nasMs = MedianMs(
        [&] {
          std::copy(osnova.bajtovi.begin(), osnova.bajtovi.end(), nasi.begin());
          ishod = PaintFill::Popuni(nasi, osnova, s.x, s.y, PaintMode::Bucket, kBoja);
        },
        31);

    // OpenCV: lines are 255 in a one-byte image; the fill marks its area 128.
    // The mask is made once, as our line mask is; each run starts from a copy.
    cv::Mat maska(S, S, CV_8UC1), granica(S, S, CV_8UC1);
    for (int i = 0; i < S * S; ++i) maska.data[i] = osnova.linije[i] ? 255 : 0;
    // The same per-channel tables our fill mixes with.
    uint8_t tr[256], tg[256], tb[256], ta[256];
    for (int i = 0; i < 256; ++i) {
      const Color32 m = PaintFill::Pomesaj(PaintMode::Bucket, Color32(i, i, i, i).ToColor(), kBoja);
      tr[i] = m.r, tg[i] = m.g, tb[i] = m.b, ta[i] = m.a;
    }
    int cvObojeno = 0;
    const double cvMs = MedianMs(
        [&] {
          std::copy(osnova.bajtovi.begin(), osnova.bajtovi.end(), cvPix.begin());
          maska.copyTo(granica);
          cv::Rect r;
          cvObojeno = 0;
          if (osnova.linije[S * s.y + s.x]) return;
          cvObojeno = cv::floodFill(granica, cv::Point(s.x, s.y), 128, &r, 0, 0, 4 | cv::FLOODFILL_FIXED_RANGE);
          for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x)
              if (granica.data[S * y + x] == 128) {
                const Color32 o = osnova.bajtovi[S * y + x];
                cvPix[S * y + x] = {tr[o.r], tg[o.g], tb[o.b], ta[o.a]};
              }
        },
        31);
    const bool isti = nasi == cvPix && cvObojeno == ishod.obojeno;
    const double p = std::max(1, ishod.obojeno);
    std::printf("%-12s %9d %9.3f %9.3f %9.2f %9.2f %7d %5s %6.2f\n", s.ime.c_str(), ishod.obojeno, nasMs, cvMs,
                nasMs * 1e6 / p, cvMs * 1e6 / p, ishod.najduziRed, isti ? "yes" : "NO", nasMs / cvMs);
  }
  return 0;
}
