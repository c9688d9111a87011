/*
 * Draws the generated pictures as QImages from the name, size, category and variant alone, with no
 * input files. designPicture starts from a black RGB32 image and picks a drawing by exact name,
 * falling back to buttonFace, which picks a symbol by name or prefix and colours it from a hash of
 * the name. materialSample computes each pixel from a per-category formula over layered value
 * noise, seeded from a hash of the category plus the variant. Randomness comes only from the local
 * xorshift generator and integer hashes, so repeated runs give the same pixels.
 */
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>

namespace gen {
namespace {

// A small fixed PRNG so that pictures never depend on the platform's rand().
class Rng {
public:
    // The seed is scattered by a multiplicative hash first, so neighbouring seeds such as 1 and 2
    // start from unrelated states.
    explicit Rng(std::uint32_t seed) : m_state(seed * 2654435761u + 1u) {}
    // Three xorshift steps of 13, 17 and 5 bits on the 32-bit state.
    std::uint32_t next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    // The low 24 bits divided by 2^24, a value in [0, 1).
    double unit() { return (next() & 0xFFFFFF) / double(0x1000000); }

private:
    std::uint32_t m_state;
};

// 32-bit FNV-1a over the string's UTF-16 code units.
std::uint32_t hashOf(const QString& s) {
    std::uint32_t h = 2166136261u;
    for (QChar c : s) {
        h = (h ^ c.unicode()) * 16777619u;
    }
    return h;
}

// Smooth value noise on a lattice of the given cell size.
double valueNoise(int x, int y, int cell, std::uint32_t seed) {
    // Hashing the lattice point gives it a fixed value in [0, 1]; negative coordinates wrap as
    // unsigned, so every point has one.
    auto lattice = [seed](int i, int j) {
        std::uint32_t h = seed ^ (std::uint32_t(i) * 73856093u) ^ (std::uint32_t(j) * 19349663u);
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return (h & 0xFFFF) / 65535.0;
    };
    const double fx = double(x) / cell;
    const double fy = double(y) / cell;
    // floor rather than truncation keeps negative coordinates in the correct cell.
    const int ix = int(std::floor(fx));
    const int iy = int(std::floor(fy));
    const double tx = fx - ix;
    const double ty = fy - iy;
    // Smoothstep 3t^2 - 2t^3 eases the blend so cell edges show no creases. For x = 48 and cell =
    // 32: fx = 1.5, ix = 1, tx = 0.5, sx = 0.5, halfway between lattice columns 1 and 2.
    const double sx = tx * tx * (3 - 2 * tx);
    const double sy = ty * ty * (3 - 2 * ty);
    const double a = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * sx;
    const double b = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * sx;
    return a + (b - a) * sy;
}

double fractalNoise(int x, int y, std::uint32_t seed) {
    // Three octaves with cell sizes 32, 12 and 4 and weights summing to 1, so the result stays in
    // [0, 1]; each octave has its own seed.
    return 0.5 * valueNoise(x, y, 32, seed) + 0.3 * valueNoise(x, y, 12, seed + 1) +
           0.2 * valueNoise(x, y, 4, seed + 2);
}

int clamp255(double v) {
    // Clamps to 0..255, truncating toward zero inside the range.
    return v < 0 ? 0 : (v > 255 ? 255 : int(v));
}

QImage blank(int w, int h, QColor fill) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

void spectrum(QImage& img) {
    // Hue across, from white at the top through the full colour to black at the bottom:
    // every colour a sampler may want lies somewhere on it.
    const int w = img.width();
    const int h = img.height();
    for (int y = 0; y < h; ++y) {
        // t runs from 0 at the top row to 1 at the bottom.
        const double t = double(y) / (h - 1);
        for (int x = 0; x < w; ++x) {
            // x / w keeps the hue below 1, so the right edge does not wrap back to the left edge's
            // red.
            const QColor hue = QColor::fromHsvF(double(x) / w, 1.0, 1.0);
            double r = hue.redF(), g = hue.greenF(), b = hue.blueF();
            // Upper half blends from white to the pure hue: at t = 0.25, k = 0.5 and each channel
            // lies halfway between the hue and 1.
            if (t < 0.5) {
                const double k = t * 2;
                r = 1 - (1 - r) * k;
                g = 1 - (1 - g) * k;
                b = 1 - (1 - b) * k;
            } else {
                // Lower half scales the hue down to black: at t = 0.75, k = 0.5 halves each
                // channel.
                const double k = (1 - t) * 2;
                r *= k;
                g *= k;
                b *= k;
            }
            img.setPixel(x, y, qRgb(clamp255(r * 255), clamp255(g * 255), clamp255(b * 255)));
        }
    }
}

// An isometric cube seen from above; c is the corner where its three faces meet.
void cube(QPainter& p, QPointF c, double s, QColor top, QColor left, QColor right) {
    // 0.87 and 0.5 are cos and sin of 30 degrees: the two upper edges rise 30 degrees to either
    // side, and the side faces hang s below them.
    const QPointF dl(-s * 0.87, -s * 0.5), dr(s * 0.87, -s * 0.5), down(0, s);
    p.setBrush(top);
    p.drawPolygon(QPolygonF{c, c + dl, c + dl + dr, c + dr});
    p.setBrush(left);
    p.drawPolygon(QPolygonF{c, c + dl, c + dl + down, c + down});
    p.setBrush(right);
    p.drawPolygon(QPolygonF{c, c + dr, c + dr + down, c + down});
}

void splash(QImage& img) {
    const int w = img.width();
    const int h = img.height();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Dark blue-grey at the centre fading to black at 0.6 of the width.
    QRadialGradient glow(w * 0.5, h * 0.45, w * 0.6);
    glow.setColorAt(0, QColor(40, 48, 70));
    glow.setColorAt(1, QColor(0, 0, 0));
    p.fillRect(img.rect(), glow);
    p.setPen(QPen(QColor(60, 70, 90), 1));
    // Floor lines fan out from 26-pixel spacing at 0.62 of the height to 60-pixel spacing at the
    // bottom, a perspective grid.
    for (int i = -10; i <= 10; ++i) {
        p.drawLine(QPointF(w / 2 + i * 26, h * 0.62), QPointF(w / 2 + i * 60, h));
    }
    for (int j = 0; j < 6; ++j) {
        // Cross lines at offsets 0, 14, 40, 78, 128 and 190 below 0.62 of the height, so the
        // spacing widens towards the bottom.
        const double y = h * 0.62 + j * j * 6 + j * 8;
        p.drawLine(QPointF(0, y), QPointF(w, y));
    }
    // Dark outline for the cube faces; the large centre cube is drawn before the two smaller ones,
    // which overlap it.
    p.setPen(QPen(QColor(20, 20, 20), 1.5));
    cube(p, QPointF(w * 0.5, h * 0.5), 90, QColor(230, 200, 120), QColor(170, 90, 60),
         QColor(110, 140, 170));
    cube(p, QPointF(w * 0.28, h * 0.62), 40, QColor(200, 220, 200), QColor(90, 140, 90),
         QColor(60, 100, 120));
    cube(p, QPointF(w * 0.74, h * 0.6), 48, QColor(220, 210, 230), QColor(130, 100, 150),
         QColor(90, 80, 130));
}

QColor faceColor(const QString& name) {
    const std::uint32_t h = hashOf(name);
    // Hue from the low bits (0..359), saturation 140..219 and value 200..254 from higher bits, so
    // every face colour stays bright enough to read on its darkened field.
    return QColor::fromHsv(int(h % 360), 140 + int((h >> 9) % 80), 200 + int((h >> 17) % 55));
}

// Button faces: a symbol drawn in a light colour on a darker field.
void buttonFace(QImage& img, const QString& name) {
    const double w = img.width();
    const double h = img.height();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fg = faceColor(name);
    // darker(300) gives a third of the foreground's brightness.
    const QColor bg = fg.darker(300);
    p.fillRect(img.rect(), bg);
    // Stroke width is a tenth of the shorter side, never below one pixel.
    p.setPen(QPen(fg, std::max(1.0, std::min(w, h) / 10)));
    p.setBrush(Qt::NoBrush);
    const QRectF r(w * 0.15, h * 0.15, w * 0.7, h * 0.7);
    // Shaft from a to b, then two head strokes back from b at 45 degrees, each going a quarter of
    // the shorter side along and across the unit direction.
    auto arrow = [&](QPointF a, QPointF b) {
        p.drawLine(a, b);
        const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
        const QPointF n(-d.y(), d.x());
        const double k = std::min(w, h) * 0.25;
        p.drawLine(b, b - d * k + n * k);
        p.drawLine(b, b - d * k - n * k);
    };
    // Branches are tested in order, so a prefix test such as cmdMatDirs or cmdGradV takes every
    // suffixed name before a later branch can.
    if (name.startsWith(u"cmdMatDirs")) {
        p.setBrush(fg);
        p.drawRect(QRectF(w * 0.1, h * 0.35, w * 0.8, h * 0.5));
        p.drawRect(QRectF(w * 0.1, h * 0.25, w * 0.35, h * 0.15));
    } else if (name == u"cmdBackDir" || name == u"cmdMat2Tovik") {
        const bool back = name == u"cmdBackDir";
        arrow(QPointF(back ? w * 0.85 : w * 0.15, h / 2),
              QPointF(back ? w * 0.15 : w * 0.85, h / 2));
    } else if (name == u"cmdFullScreen") {
        p.drawRect(r);
        arrow(QPointF(w / 2, h / 2), QPointF(w * 0.85, h * 0.15));
    } else if (name == u"cmdFlipHoriz") {
        p.setBrush(fg);
        p.drawPolygon(QPolygonF{{w * 0.45, h * 0.2}, {w * 0.45, h * 0.8}, {w * 0.1, h * 0.5}});
        p.drawPolygon(QPolygonF{{w * 0.55, h * 0.2}, {w * 0.55, h * 0.8}, {w * 0.9, h * 0.5}});
    } else if (name == u"cmdFlipVert") {
        p.setBrush(fg);
        p.drawPolygon(QPolygonF{{w * 0.2, h * 0.45}, {w * 0.8, h * 0.45}, {w * 0.5, h * 0.1}});
        p.drawPolygon(QPolygonF{{w * 0.2, h * 0.55}, {w * 0.8, h * 0.55}, {w * 0.5, h * 0.9}});
    } else if (name == u"cmdNegativeX") {
        p.fillRect(QRectF(0, 0, w / 2, h), Qt::white);
        p.fillRect(QRectF(w / 2, 0, w / 2, h), Qt::black);
    } else if (name == u"cmdGreyScale" || name.startsWith(u"cmdGradV") ||
               name == u"ckFormDirection" || name == u"cmdColorDialog_3" ||
               name == u"cmdGradReset") {
        // Only cmdGradV_1 and ckFormDirection ramp top to bottom; every other name in this branch
        // ramps left to right.
        const bool vertical = name == u"cmdGradV_1" || name == u"ckFormDirection";
        QLinearGradient g(0, 0, vertical ? 0 : w, vertical ? h : 0);
        // cmdGreyScale ramps from white, the others from the face colour, all to black.
        g.setColorAt(0, name == u"cmdGreyScale" ? QColor(Qt::white) : fg);
        g.setColorAt(1, Qt::black);
        p.fillRect(img.rect(), g);
        if (name == u"cmdGradReset") {
            p.setPen(QPen(Qt::white, std::max(1.0, w / 8)));
            p.drawLine(r.topLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomLeft());
        }
    } else if (name == u"Command3") {
        p.setBrush(fg);
        p.drawRect(r);
        p.fillRect(QRectF(w * 0.3, h * 0.15, w * 0.4, h * 0.25), bg);
        p.fillRect(QRectF(w * 0.25, h * 0.55, w * 0.5, h * 0.3), Qt::white);
    } else if (name == u"Command5" || name == u"Command8" || name == u"Command12") {
        p.drawRect(QRectF(w * 0.2, h * 0.2, w * 0.6, h * 0.7));
        p.fillRect(QRectF(w * 0.35, h * 0.1, w * 0.3, h * 0.15), fg);
        if (name == u"Command8") {
            p.drawLine(QPointF(w * 0.3, h * 0.4), QPointF(w * 0.7, h * 0.8));
            p.drawLine(QPointF(w * 0.7, h * 0.4), QPointF(w * 0.3, h * 0.8));
        } else {
            arrow(QPointF(w / 2, name == u"Command5" ? h * 0.3 : h * 0.8),
                  QPointF(w / 2, name == u"Command5" ? h * 0.8 : h * 0.3));
        }
    } else if (name == u"Command23") {
        p.setBrush(fg);
        p.drawPolygon(QPolygonF{{w * 0.1, h * 0.3},
                                {w * 0.4, h * 0.3},
                                {w * 0.5, h * 0.4},
                                {w * 0.9, h * 0.4},
                                {w * 0.8, h * 0.85},
                                {w * 0.1, h * 0.85}});
    } else if (name == u"Command6" || name == u"Command7" || name == u"Command10" ||
               name == u"Command13") {
        p.setPen(QPen(bg.darker(), 1));
        cube(p, QPointF(w * 0.45, h * 0.55), std::min(w, h) * 0.3, fg.lighter(130), fg,
             fg.darker(150));
        p.setPen(QPen(Qt::white, std::max(1.0, w / 12)));
        arrow(QPointF(w * 0.65, h * 0.2), QPointF(w * 0.9, h * 0.2));
        if (name == u"Command10" || name == u"Command13") {
            arrow(QPointF(w * 0.65, h * 0.35), QPointF(w * 0.9, h * 0.35));
        }
    } else if (name == u"cmdShowFrames") {
        p.setPen(QPen(fg, 2));
        for (int i = 0; i < 3; ++i) {
            // Three outlined frames across the width with 6-pixel side margins and 5-pixel top and
            // bottom margins, in fixed pixels rather than fractions.
            p.drawRect(QRectF(6 + i * (w - 12) / 3, 5, (w - 12) / 3 - 6, h - 10));
        }
    } else if (name.startsWith(u"Command18")) {
        p.setBrush(fg);
        p.drawRect(QRectF(w * 0.1, h * 0.2, w * 0.8, h * 0.6));
        if (name == u"Command18_1") {
            p.setPen(QPen(Qt::black, 2));
            p.drawLine(QPointF(0, 0), QPointF(w, h));
        }
    } else if (name.startsWith(u"cmdSwapPic")) {
        p.drawRect(QRectF(w * 0.1, h * 0.1, w * 0.5, h * 0.5));
        p.setBrush(fg);
        p.drawRect(QRectF(w * 0.4, h * 0.4, w * 0.5, h * 0.5));
    } else if (name == u"cmdCopy") {
        // Angles are in sixteenths of a degree: the arc starts at 30 degrees and spans 300,
        // leaving a gap on the right.
        p.drawArc(r, 30 * 16, 300 * 16);
    } else if (name.startsWith(u"imgSlider")) {
        p.setBrush(fg);
        p.drawPolygon(QPolygonF{{w * 0.1, h * 0.9}, {w * 0.9, h * 0.9}, {w * 0.5, h * 0.1}});
    } else {
        // Any name no branch matches gets a filled ellipse in its own hashed colour.
        p.setBrush(fg);
        p.drawEllipse(r);
    }
}

} // namespace

QImage designPicture(const QString& name, int width, int height) {
    // Every picture starts black; a branch that draws nothing leaves it that way.
    QImage img = blank(width, height, Qt::black);
    if (name == u"Picture5" || name == u"Picture6" || name == u"pic2grad") {
        // The default gradient picture: plain black, so that the first image gradient
        // darkens the base towards the end of its ramp.
    } else if (name == u"pic1grad") {
        QPainter p(&img);
        QRadialGradient g(width * 0.5, height * 0.4, height * 0.7);
        g.setColorAt(0, QColor(255, 240, 160));
        g.setColorAt(0.5, QColor(220, 80, 60));
        g.setColorAt(1, QColor(40, 20, 90));
        p.fillRect(img.rect(), g);
    } else if (name == u"Picture2") {
        spectrum(img);
    } else if (name == u"Imagex") {
        img.fill(QColor(235, 235, 225));
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Seeded from the name, so the 120 dots land in the same places on every build.
        Rng rng(hashOf(name));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 60, 140));
        for (int i = 0; i < 120; ++i) {
            p.drawEllipse(QPointF(rng.unit() * width, rng.unit() * height), 2, 2);
        }
    } else if (name == u"frmFanfaroPRAX") {
        splash(img);
    } else if (name == u"FrmVodE_icon") {
        // Drawn at fixed pixel positions and size, whatever width and height are.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(img.rect(), QColor(64, 64, 64));
        p.setPen(QPen(Qt::black, 1));
        cube(p, QPointF(16, 18), 10, QColor(240, 200, 110), QColor(180, 90, 60),
             QColor(90, 130, 180));
    } else {
        buttonFace(img, name);
    }
    return img;
}

QImage materialSample(const QString& category, int variant, int width, int height) {
    QImage img = blank(width, height, Qt::black);
    // Each variant shifts the seed by 7919, so variants of one category get different noise and
    // hue.
    const std::uint32_t seed = hashOf(category) + std::uint32_t(variant) * 7919u;
    Rng rng(seed);
    // The first draw fixes the hue that the colour categories use for the whole image.
    const double hue = rng.unit();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double r = 0, g = 0, b = 0;
            const double n = fractalNoise(x, y, seed);
            if (category == u"Metal") {
                // With y stretched 16 times the noise changes quickly down the image and slowly
                // across, giving horizontal streaks.
                const double streak = valueNoise(x, y * 16, 24, seed);
                r = g = b = 120 + 90 * streak + 30 * n;
                b += 10;
            } else if (category == u"Architecture") {
                const int row = y / 12;
                // Bricks of 24 by 12 pixels, every other row shifted half a brick: at y = 13, row
                // is 1 and bx = (x + 12) % 24. Mortar is the first 2 pixels of each brick's rows
                // and columns.
                const int bx = (x + (row % 2) * 12) % 24;
                const bool mortar = y % 12 < 2 || bx < 2;
                r = mortar ? 200 : 150 + 50 * n;
                g = mortar ? 195 : 70 + 30 * n;
                b = mortar ? 185 : 50 + 20 * n;
            } else if (category == u"Industrial") {
                // On alternate 8-pixel cells, pixels whose offsets in the cell differ by less than
                // 2 form a diagonal ridge.
                const bool stud = ((x / 8 + y / 8) % 2 == 0) && std::abs((x % 8) - (y % 8)) < 2;
                r = g = b = (stud ? 190 : 110) + 40 * n;
            } else if (category == u"Bio") {
                r = 40 + 60 * n;
                g = 100 + 120 * n;
                b = 30 + 40 * valueNoise(x, y, 6, seed + 5);
            } else if (category == u"Gradient") {
                // Hue drifts by up to 0.3 across the width; brightness rises from 0.4 at the top
                // towards 1 at the bottom.
                const QColor c = QColor::fromHsvF(std::fmod(hue + double(x) / width * 0.3, 1.0),
                                                  0.7, 0.4 + 0.6 * double(y) / height);
                r = c.red();
                g = c.green();
                b = c.blue();
            } else if (category == u"Color") {
                const QColor c = QColor::fromHsvF(hue, 0.75, 0.85);
                // Noise moves each channel at most 6 either side of one flat colour.
                r = c.red() + 12 * (n - 0.5);
                g = c.green() + 12 * (n - 0.5);
                b = c.blue() + 12 * (n - 0.5);
            } else if (category == u"Fractal") {
                // A few escape-time iterations of z^2 + c over a small window.
                const double cx = -0.75 + (x - width / 2.0) * 2.6 / width;
                // Both axes are scaled by the width so the set keeps its shape; x spans 2.6 units
                // centred on -0.75.
                const double cy = (y - height / 2.0) * 2.6 / width;
                double zx = 0, zy = 0;
                int i = 0;
                // Stops after 48 iterations or once |z| reaches 2.
                for (; i < 48 && zx * zx + zy * zy < 4; ++i) {
                    const double t = zx * zx - zy * zy + cx;
                    zy = 2 * zx * zy + cy;
                    zx = t;
                }
                // Points that never escape are black; the others brighten and shift hue with their
                // iteration count.
                const QColor c = QColor::fromHsvF(std::fmod(hue + i / 48.0, 1.0), 0.8,
                                                  i == 48 ? 0.0 : 0.3 + 0.7 * i / 48.0);
                r = c.red();
                g = c.green();
                b = c.blue();
            } else if (category == u"Graffiti") {
                const double band = std::sin((x + 40 * n) * 0.15) * std::cos((y - 30 * n) * 0.1);
                // band lies in [-1, 1]; adding 1.0 keeps fmod's argument positive, since hue plus
                // band * 0.25 can be as low as -0.25.
                const QColor c = QColor::fromHsvF(std::fmod(hue + band * 0.25 + 1.0, 1.0), 0.9,
                                                  0.5 + 0.5 * std::abs(band));
                r = c.red();
                g = c.green();
                b = c.blue();
            } else if (category == u"Art") {
                const QColor c = QColor::fromHsvF(std::fmod(hue + n * 0.6, 1.0), 0.6, 0.9);
                r = c.red();
                g = c.green();
                b = c.blue();
            } else { // Misc, and the library root's building faces
                // A two-tone checkerboard of 16-pixel squares, mottled by the noise.
                const bool check = ((x / 16) + (y / 16)) % 2 == 0;
                r = (check ? 180 : 90) + 50 * n;
                g = (check ? 170 : 100) + 50 * n;
                b = (check ? 150 : 120) + 50 * n;
            }
            // Formulas can leave 0..255, such as a Color channel of 255 plus up to 6 of noise, so
            // every channel is clamped.
            img.setPixel(x, y, qRgb(clamp255(r), clamp255(g), clamp255(b)));
        }
    }
    return img;
}

} // namespace gen
