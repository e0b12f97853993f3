/*
 * Builds synthetic camera photos of sheets of two-card, 3-by-9 number tickets for tests, together
 * with each card's true numbers and corners. MakeShot draws random tickets, Render paints them
 * onto a QImage in one of three layouts, and Camera gives the homography that places that sheet in
 * a frame over a textured table. MakeShot then blurs, lights, shadows, adds noise and JPEG-encodes
 * the result. Every random choice comes from one seeded mt19937 plus one seeded cv::RNG, so a seed
 * and plan give the same draws as long as their order is kept. ScanPdf packs finished shots into
 * an in-memory PDF, one page per shot.
 */
#include "photo/test_cards.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace photo_test {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Fixed font files: index 0 is the printed page's face, 2 the coloured card's title, and 3 and 4
// serve the small headings and gridless numbers. MissingFonts reports which of them are absent.
const char* const kFontFiles[] = {
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};

// A face by its file, so the pictures do not depend on what the font configuration prefers.
QFont Face(const std::string& file, double pixels, bool bold = false) {
    // Family names cached per file, so each file is registered with the font database only once
    // for the whole process.
    static std::map<std::string, QString> families;
    auto it = families.find(file);
    if (it == families.end()) {
        const int id = QFontDatabase::addApplicationFont(QString::fromStdString(file));
        const QStringList names = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        // If the file cannot be loaded or names no family, the generic "Sans" family is used, and
        // that fallback is cached too.
        it = families.emplace(file, names.isEmpty() ? QStringLiteral("Sans") : names.front()).first;
    }
    QFont f(it->second);
    // Pixel sizes are truncated and kept at least 1, so a tiny cell size still gives a valid font.
    f.setPixelSize(std::max(1, static_cast<int>(pixels)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Uniform draws in [lo, hi) and Pick in [lo, hi] inclusive; each call advances r, so the order of
// calls fixes every later value.
double Uniform(std::mt19937& r, double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(r);
}
int Pick(std::mt19937& r, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(r);
}

// One card as drawn: its outer rectangle in sheet pixels, the position of its ticket in the
// tickets vector, and which of the ticket's two cards (0 or 1) it is.
struct Drawn {
    QRectF card;
    int ticket, index;
};

struct Sheet {
    QImage image;
    std::vector<Drawn> cards;
};

// Card cells are drawn from these; the test face overrides them for the trainer.
struct Faces {
    std::string numbers;
    bool bold;
};

// With no faces in the plan the layout's own face is kept and r is not advanced; otherwise one
// plan face is picked at random and used non-bold.
Faces FacesFor(const ShotPlan& plan, std::mt19937& r, Faces own) {
    if (plan.faces.empty()) return own;
    return {plan.faces[static_cast<std::size_t>(Pick(r, 0, static_cast<int>(plan.faces.size()) - 1))], false};
}

void DrawNumber(QPainter& p, const QRectF& cell, int n) {
    p.drawText(cell, Qt::AlignCenter, QString::number(n));
}

// The program's printed page: a heading, then the two cards as black grids with bold numbers.
void PrintedTicket(QPainter& p, QPointF at, double s, int number, const TicketNumbers& t, const Faces& f,
                   std::vector<Drawn>& out, int ticket) {
    // In cell units s, the heading is 0.7 tall, card 0 starts 0.7 and card 1 4.05 below at, each 3
    // tall, so the ticket is 7.05s high and 9s wide.
    p.setPen(Qt::black);
    p.setFont(Face(kFontFiles[0], s * 0.45, true));
    p.drawText(QRectF(at.x(), at.y(), 9 * s, 0.7 * s), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Билет %1").arg(number));
    p.setFont(Face(f.numbers, s * 0.55, f.bold));
    const QPen thin(Qt::black, std::max(1.0, s / 60)), thick(Qt::black, std::max(2.0, s / 20));
    for (int card = 0; card < 2; ++card) {
        const double top = at.y() + s * (0.7 + card * 3.35);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 9; ++column) {
                const QRectF r(at.x() + column * s, top + row * s, s, s);
                p.setPen(thin);
                p.drawRect(r);
                // TicketNumbers is indexed card*27 + row*9 + column, and zero marks a blank cell,
                // which gets no text.
                if (const int n = t[static_cast<std::size_t>(card * 27 + row * 9 + column)])
                    DrawNumber(p, r, n);
            }
        p.setPen(thick);
        p.setBrush(Qt::NoBrush);
        const QRectF whole(at.x(), top, 9 * s, 3 * s);
        p.drawRect(whole);
        // The recorded rectangle is the outer grid border, which MakeShot maps into the photo as
        // the card's corners.
        out.push_back({whole, ticket, card});
    }
}

// A bought card: a tinted field in a coloured frame, tinted blank cells, a thin grid, a title band.
void ColouredTicket(QPainter& p, QPointF at, double s, int number, const TicketNumbers& t, const Faces& f,
                    std::mt19937& r, std::vector<Drawn>& out, int ticket) {
    // One random hue ties the field, blank-cell and frame colours together; draws from r happen
    // here in a fixed order.
    const int hue = Pick(r, 0, 359);
    const QColor field = QColor::fromHsv(hue, Pick(r, 40, 80), 250);
    const QColor blank = QColor::fromHsv(hue, Pick(r, 90, 150), Pick(r, 200, 230));
    const QColor frame = QColor::fromHsv(hue, 200, Pick(r, 90, 140));
    // The paper strip starts 0.5s left of and 0.3s above at and is 10s by 8.3s, enclosing the
    // title band, both cards and the star row.
    const QRectF strip(at.x() - 0.5 * s, at.y() - 0.3 * s, 10 * s, 8.3 * s);
    p.fillRect(strip, QColor(252, 250, 240));
    p.setPen(QPen(frame, s / 30, Qt::DashLine));
    p.drawRect(strip);
    p.setFont(Face(kFontFiles[2], s * 0.6, true));
    p.setPen(frame);
    p.drawText(QRectF(at.x(), at.y(), 9 * s, s), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ЛОТО"));
    p.setFont(Face(kFontFiles[3], s * 0.3));
    p.drawText(QRectF(at.x(), at.y(), 9 * s, 0.8 * s), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("№ %1").arg(100000 + number * 7919 % 900000));
    for (int i = 0; i < 12; ++i) { // stars along the strip's edge
        const double x = strip.left() + (i + 0.5) * strip.width() / 12;
        QPainterPath star;
        // Ten points alternating outer radius 0.14s and inner 0.06s, 36 degrees apart and starting
        // straight up, trace a five-pointed star.
        for (int k = 0; k < 10; ++k) {
            const double rad = (k % 2 ? 0.06 : 0.14) * s, a = k * kPi / 5 - kPi / 2;
            const QPointF pt(x + rad * std::cos(a), strip.bottom() - 0.15 * s + rad * std::sin(a));
            k ? star.lineTo(pt) : star.moveTo(pt);
        }
        p.fillPath(star, frame);
    }
    p.setFont(Face(f.numbers, s * 0.6, f.bold));
    for (int card = 0; card < 2; ++card) {
        // Cards sit 1.1s and 4.5s below at, leaving room for the title band.
        const QRectF whole(at.x(), at.y() + s * (1.1 + card * 3.4), 9 * s, 3 * s);
        p.fillRect(whole, field);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 9; ++column) {
                const QRectF c(whole.left() + column * s, whole.top() + row * s, s, s);
                const int n = t[static_cast<std::size_t>(card * 27 + row * 9 + column)];
                // Blank cells get a tint inset 0.04s from each side, so the grid line drawn next
                // stays visible.
                if (!n) p.fillRect(c.adjusted(s * 0.04, s * 0.04, -s * 0.04, -s * 0.04), blank);
                p.setPen(QPen(frame, std::max(1.0, s / 40)));
                p.drawRect(c);
                // The three ink draws happen for every cell, blank or not, so each card always
                // takes 81 values from r here.
                p.setPen(QColor(Pick(r, 0, 40), Pick(r, 0, 30), Pick(r, 0, 60)));
                if (n) DrawNumber(p, c, n);
            }
        // The thick frame is drawn after the cells, so it covers their outer lines.
        p.setPen(QPen(frame, s / 12));
        p.setBrush(Qt::NoBrush);
        p.drawRect(whole);
        out.push_back({whole, ticket, card});
    }
}

// Numbers standing in blank columns on a white card with only a frame around it.
void GridlessTicket(QPainter& p, QPointF at, double s, int number, const TicketNumbers& t, const Faces& f,
                    std::mt19937& r, std::vector<Drawn>& out, int ticket) {
    // Ink hue lies in 200–250 (blues) and is dark; the frame hue is free.
    const QColor ink = QColor::fromHsv(Pick(r, 200, 250), 220, Pick(r, 70, 120));
    const QColor frame = QColor::fromHsv(Pick(r, 0, 359), 160, Pick(r, 100, 160));
    p.setFont(Face(kFontFiles[3], s * 0.35));
    p.setPen(frame);
    p.drawText(QRectF(at.x(), at.y(), 9 * s, 0.8 * s), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Серия %1  Билет № %2").arg(Pick(r, 1, 99)).arg(number));
    // Number size is drawn once per ticket, between 0.5s and 0.6s.
    p.setFont(Face(f.numbers, s * Uniform(r, 0.5, 0.6), f.bold));
    for (int card = 0; card < 2; ++card) {
        const QRectF whole(at.x(), at.y() + s * (0.9 + card * 3.6), 9 * s, 3 * s);
        // The white fill hides the page's wave pattern under each card.
        p.fillRect(whole, Qt::white);
        p.setPen(ink);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 9; ++column)
                if (const int n = t[static_cast<std::size_t>(card * 27 + row * 9 + column)])
                    DrawNumber(p, QRectF(whole.left() + column * s, whole.top() + row * s, s, s), n);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(frame, s / 18));
        p.drawRect(whole);
        p.setPen(QPen(frame, std::max(1.0, s / 60)));
        // A thin second frame runs 0.07s inside the thick one.
        p.drawRect(whole.adjusted(s * 0.07, s * 0.07, -s * 0.07, -s * 0.07));
        out.push_back({whole, ticket, card});
    }
}

// Draws every ticket onto one sheet with cell size s and returns it with each card's rectangle.
Sheet Render(const ShotPlan& plan, const std::vector<TicketNumbers>& tickets, double s, std::mt19937& r) {
    Sheet sheet;
    const int n = static_cast<int>(tickets.size());
    QSizeF size;
    // Printed pages stack tickets 7.65s apart (7.05 tall plus 0.6 gap) inside 11s of width; the
    // other layouts place them side by side 10.6s apart in a 10s-high sheet, e.g. 22.6s wide for
    // two tickets.
    if (plan.layout == Layout::PrintedPage)
        size = QSizeF(11 * s, (7.05 * n + 0.6 * (n - 1) + 2) * s);
    else
        size = QSizeF((10.6 * n + 1.4) * s, 10 * s);
    // RGB888 stores bytes as R, G, B with its own row stride, which MakeShot relies on when
    // wrapping the bits for OpenCV.
    sheet.image = QImage(size.toSize(), QImage::Format_RGB888);
    const QColor paper =
        plan.layout == Layout::Gridless ? QColor::fromHsv(Pick(r, 180, 240), 25, 240) : QColor(255, 255, 255);
    sheet.image.fill(paper);
    QPainter p(&sheet.image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (plan.layout == Layout::Gridless) { // a page printed with a pattern of dots and waves
        p.setPen(QPen(QColor::fromHsv(Pick(r, 0, 359), 60, 210), s / 25));
        // Wave lines every 1.3s from 0.3s down, sampled every quarter cell, with amplitude 0.15s.
        for (double y = 0.3 * s; y < size.height(); y += 1.3 * s) {
            QPainterPath wave;
            wave.moveTo(0, y);
            for (double x = 0; x < size.width(); x += s / 4)
                wave.lineTo(x, y + 0.15 * s * std::sin(x / s * 3));
            p.drawPath(wave);
        }
    }
    // Ticket numbers run consecutively from a random start between 1 and 40.
    int ticketNo = Pick(r, 1, 40);
    for (int i = 0; i < n; ++i) {
        const TicketNumbers& t = tickets[static_cast<std::size_t>(i)];
        switch (plan.layout) {
        case Layout::PrintedPage:
            PrintedTicket(p, QPointF(s, s + i * 7.65 * s), s, ticketNo + i, t,
                          FacesFor(plan, r, {kFontFiles[0], true}), sheet.cards, i);
            break;
        case Layout::ColouredCard:
            ColouredTicket(p, QPointF(s + i * 10.6 * s, 1.0 * s), s, ticketNo + i, t,
                           FacesFor(plan, r, {kFontFiles[2], true}), r, sheet.cards, i);
            break;
        case Layout::Gridless:
            GridlessTicket(p, QPointF(s + i * 10.6 * s, 1.0 * s), s, ticketNo + i, t,
                           FacesFor(plan, r, {kFontFiles[Pick(r, 3, 4)], false}), r, sheet.cards, i);
            break;
        }
    }
    return sheet;
}

// The sheet seen by a camera turned by `tilt` about an axis in the sheet's plane and by `rotation`
// about its own axis, fitted into the frame.
cv::Mat Camera(cv::Size sheet, cv::Size frame, double tilt, double axis, double rotation, double fill) {
    // Focal length is 1.1 times the larger frame side; axis is taken in radians while tilt and
    // rotation are in degrees.
    const double f = std::max(frame.width, frame.height) * 1.1;
    const double t = tilt * kPi / 180, a = axis, z = rotation * kPi / 180;
    // Turning by t about the axis (cos a, sin a, 0) in the sheet's plane.
    const double c = std::cos(t), sn = std::sin(t), kx = std::cos(a), ky = std::sin(a);
    // Rodrigues' form cI + (1-c)kkᵀ + sin t·[k]ₓ with k lying in the sheet plane; a tilt of 0
    // gives the identity.
    cv::Mat R = (cv::Mat_<double>(3, 3) << c + kx * kx * (1 - c), kx * ky * (1 - c), ky * sn,
                 kx * ky * (1 - c), c + ky * ky * (1 - c), -kx * sn, -ky * sn, kx * sn, c);
    const cv::Mat Rz =
        (cv::Mat_<double>(3, 3) << std::cos(z), -std::sin(z), 0, std::sin(z), std::cos(z), 0, 0, 0, 1);
    // The turn about the optical axis is applied after the tilt.
    R = Rz * R;
    // The sheet, centred on the origin, stands 1.6 times its longer side in front of the camera.
    const double d = 1.6 * std::max(sheet.width, sheet.height);
    std::vector<cv::Point2f> from, to;
    // Sheet corners in the order top-left, top-right, bottom-right, bottom-left are projected
    // through a pinhole: x' = f·X/Z, y' = f·Y/Z.
    for (auto [x, y] : {std::pair{0, 0}, {sheet.width, 0}, {sheet.width, sheet.height}, {0, sheet.height}}) {
        const cv::Mat p = R * (cv::Mat_<double>(3, 1) << x - sheet.width / 2.0, y - sheet.height / 2.0, 0);
        const double Z = p.at<double>(2) + d;
        from.emplace_back(static_cast<float>(x), static_cast<float>(y));
        to.emplace_back(static_cast<float>(f * p.at<double>(0) / Z),
                        static_cast<float>(f * p.at<double>(1) / Z));
    }
    const cv::Rect2f box = cv::boundingRect(to);
    // Fits the projected box into the frame times fill; a 1000x700 box in a 1632x1224 frame with
    // fill 0.85 gives 0.85*min(1.632, 1.749) ≈ 1.387.
    const double scale = fill * std::min(frame.width / box.width, frame.height / box.height);
    for (cv::Point2f& p : to)
        p = (p - cv::Point2f(box.x + box.width / 2, box.y + box.height / 2)) * static_cast<float>(scale) +
            cv::Point2f(frame.width / 2.0f, frame.height / 2.0f);
    // The four correspondences fix the homography from sheet pixels to frame pixels.
    return cv::getPerspectiveTransform(from, to);
}

} // namespace

const char* Name(Layout layout) {
    switch (layout) {
    case Layout::PrintedPage:
        return "printed page";
    case Layout::ColouredCard:
        return "coloured card";
    case Layout::Gridless:
        return "no grid";
    }
    // An unlisted enum value yields an empty string.
    return "";
}

const char* Name(Distortion d) {
    switch (d) {
    case Distortion::Flat:
        return "flat";
    case Distortion::Tilted:
        return "tilted";
    case Distortion::Blurred:
        return "blurred";
    case Distortion::Shadowed:
        return "shadowed";
    case Distortion::Noisy:
        return "noisy";
    }
    return "";
}

// Comma-separated paths of the font files not present on disk, empty when all exist.
std::string MissingFonts() {
    std::string missing;
    for (const char* f : kFontFiles)
        if (!std::filesystem::exists(f)) missing += std::string(missing.empty() ? "" : ", ") + f;
    return missing;
}

TicketNumbers RandomTicket(std::mt19937& r, bool rising) {
    // Each row of each card gets 5 of its 9 columns, chosen by shuffling, so a ticket holds 30
    // numbers.
    TicketNumbers t{};
    // used spans both cards, so no number repeats within a ticket; it is indexed by the value
    // 1..90.
    std::array<bool, 91> used{};
    for (int card = 0; card < 2; ++card) {
        for (int row = 0; row < 3; ++row) {
            std::array<int, 9> columns{0, 1, 2, 3, 4, 5, 6, 7, 8};
            std::shuffle(columns.begin(), columns.end(), r);
            for (int i = 0; i < 5; ++i) {
                const int c = columns[static_cast<std::size_t>(i)];
                // Column c takes its decade: column 0 gives 1–9, column 8 gives 80–90, column 3
                // gives 30–39.
                const int lo = c == 0 ? 1 : c * 10, hi = c == 8 ? 90 : c * 10 + 9;
                int n;
                // A ticket draws at most 6 numbers per column and the smallest range holds 9, so
                // this rejection loop always finds a free value.
                do
                    n = Pick(r, lo, hi);
                while (used[static_cast<std::size_t>(n)]);
                used[static_cast<std::size_t>(n)] = true;
                t[static_cast<std::size_t>(card * 27 + row * 9 + c)] = n;
            }
        }
        // When rising, each card column's values are sorted top to bottom while staying in the
        // rows that hold numbers: 47, blank, 41 becomes 41, blank, 47.
        if (!rising) continue;
        for (int c = 0; c < 9; ++c) {
            std::vector<int> values;
            for (int row = 0; row < 3; ++row)
                if (int n = t[static_cast<std::size_t>(card * 27 + row * 9 + c)]) values.push_back(n);
            std::sort(values.begin(), values.end());
            std::size_t k = 0;
            for (int row = 0; row < 3; ++row)
                if (int& n = t[static_cast<std::size_t>(card * 27 + row * 9 + c)]; n) n = values[k++];
        }
    }
    return t;
}

Shot MakeShot(std::uint32_t seed, const ShotPlan& plan) {
    std::mt19937 r(seed);
    cv::RNG grainRandom(seed); // OpenCV's own generator is process-wide; this one is the shot's
    Shot shot;
    const bool portrait = plan.layout == Layout::PrintedPage;
    // 12 megapixels means 4000x3000, otherwise 1632x1224; the printed page is portrait, so the
    // sides swap.
    cv::Size frame = plan.twelveMegapixels ? cv::Size(4000, 3000) : cv::Size(1632, 1224);
    if (portrait) std::swap(frame.width, frame.height);
    const double mp = frame.area() / 2.0e6; // blur and noise are told at 2 megapixels
    // px is the linear scale against 2 megapixels, about 2.45 for 4000x3000 and about 1.0 for
    // 1632x1224; it scales the blur sigma.
    const double px = std::sqrt(mp);

    std::vector<TicketNumbers> tickets;
    for (int i = 0; i < plan.tickets; ++i)
        tickets.push_back(RandomTicket(r, plan.layout != Layout::PrintedPage));

    const Distortion d = plan.distortion;
    // Each distortion draws the same values in the same order, only from different ranges, so the
    // later draws from r stay aligned across plans.
    shot.tilt = d == Distortion::Tilted ? Uniform(r, 15, 25) : Uniform(r, 0, 8);
    shot.rotation =
        (d == Distortion::Tilted ? Uniform(r, 5, 10) : Uniform(r, 0, 4)) * (Pick(r, 0, 1) ? 1 : -1);
    shot.blur = (d == Distortion::Blurred ? Uniform(r, 1.2, 2.0) : Uniform(r, 0.3, 0.8)) * px;
    shot.noise = d == Distortion::Noisy ? Uniform(r, 8, 14) : Uniform(r, 1, 4);
    shot.quality = d == Distortion::Noisy ? Pick(r, 50, 60) : Pick(r, 50, 90);
    const double unevenness = d == Distortion::Shadowed ? Uniform(r, 0.35, 0.5) : Uniform(r, 0, 0.15);
    const double fill = Uniform(r, 0.8, 0.92);

    // The sheet is drawn at about the size it shows at, so the camera neither blurs nor sharpens it.
    const double s =
        (portrait ? frame.height / (7.65 * plan.tickets + 2.4) : frame.width / (10.6 * plan.tickets + 1.4)) *
        fill;
    Sheet sheet = Render(plan, tickets, s, r);
    // Wraps the QImage's pixels with its row stride rather than copying, so sheet must stay alive
    // until cvtColor has made the BGR copy OpenCV works in.
    const cv::Mat flat(sheet.image.height(), sheet.image.width(), CV_8UC3, sheet.image.bits(),
                       static_cast<std::size_t>(sheet.image.bytesPerLine()));
    cv::Mat rgb;
    cv::cvtColor(flat, rgb, cv::COLOR_RGB2BGR);

    // A table under the sheet: a colour with slow variation.
    cv::Mat photo(frame, CV_8UC3);
    {
        // Table texture: one normal sample (mean 1, sd 0.15) per 40 pixels, smoothly upscaled and
        // multiplied into a random base colour given in OpenCV's B, G, R order; convertTo
        // saturates to 0..255.
        cv::Mat grain(frame.height / 40 + 1, frame.width / 40 + 1, CV_32F);
        grainRandom.fill(grain, cv::RNG::NORMAL, 1.0, 0.15);
        cv::resize(grain, grain, frame, 0, 0, cv::INTER_CUBIC);
        const cv::Scalar base(Pick(r, 40, 120), Pick(r, 50, 130), Pick(r, 60, 150));
        cv::Mat tint(frame, CV_32FC3, base);
        cv::Mat grain3;
        cv::merge(std::vector<cv::Mat>{grain, grain, grain}, grain3);
        tint = tint.mul(grain3);
        tint.convertTo(photo, CV_8UC3);
    }
    const cv::Mat h = Camera(rgb.size(), frame, shot.tilt, Uniform(r, 0, 2 * kPi), shot.rotation, fill);
    // BORDER_TRANSPARENT leaves frame pixels outside the warped sheet untouched, which is why the
    // table is painted into photo first.
    cv::warpPerspective(rgb, photo, h, frame, cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);

    // Ground truth: each card's numbers and its corners mapped through the same homography; the
    // later blur, light and noise do not move geometry.
    for (const Drawn& c : sheet.cards) {
        ShownCard shown;
        shown.ticket = c.ticket;
        shown.card = c.index;
        for (int i = 0; i < 27; ++i)
            shown.numbers[static_cast<std::size_t>(i)] =
                tickets[static_cast<std::size_t>(c.ticket)][static_cast<std::size_t>(c.index * 27 + i)];
        std::vector<cv::Point2f> corners{
            {static_cast<float>(c.card.left()), static_cast<float>(c.card.top())},
            {static_cast<float>(c.card.right()), static_cast<float>(c.card.top())},
            {static_cast<float>(c.card.right()), static_cast<float>(c.card.bottom())},
            {static_cast<float>(c.card.left()), static_cast<float>(c.card.bottom())}};
        cv::perspectiveTransform(corners, corners, h);
        std::copy(corners.begin(), corners.end(), shown.corners.begin());
        shot.cards.push_back(shown);
    }

    // A sigma of 0.3 or less is skipped; the empty Size lets OpenCV size the kernel from sigma.
    if (shot.blur > 0.3) cv::GaussianBlur(photo, photo, cv::Size(), shot.blur);
    // Light falling off to one side, and a shadow (a hand, a phone) somewhere over the sheet.
    {
        // The light map is computed at 1/16 of the frame size and upscaled linearly.
        cv::Mat light(frame.height / 16, frame.width / 16, CV_32F);
        const double a = Uniform(r, 0, 2 * kPi);
        const cv::Point2f shadow(static_cast<float>(Uniform(r, 0, light.cols)),
                                 static_cast<float>(Uniform(r, 0, light.rows)));
        const double shadowSize = Uniform(r, 0.15, 0.35) * light.cols;
        const double shadowDepth = d == Distortion::Shadowed ? Uniform(r, 0.3, 0.45) : Uniform(r, 0, 0.1);
        for (int y = 0; y < light.rows; ++y)
            for (int x = 0; x < light.cols; ++x) {
                // t is the position along direction a divided by the map width, about -0.5 to 0.5
                // across, so v falls from 1 on the bright side to about 1 - unevenness, e.g. 0.6
                // for unevenness 0.4.
                const double t =
                    ((x - light.cols / 2.0) * std::cos(a) + (y - light.rows / 2.0) * std::sin(a)) /
                    light.cols;
                double v = 1 - unevenness * (0.5 + t);
                const double dist = std::hypot(x - shadow.x, y - shadow.y) / shadowSize;
                // The shadow factor is 1 - depth at its centre, 1 - depth/2 one shadowSize away
                // and 1 - depth/65 at twice that.
                v *= 1 - shadowDepth / (1 + std::pow(dist, 6));
                light.at<float>(y, x) = static_cast<float>(v);
            }
        cv::resize(light, light, frame, 0, 0, cv::INTER_LINEAR);
        cv::Mat lit;
        photo.convertTo(lit, CV_32FC3);
        cv::Mat light3;
        cv::merge(std::vector<cv::Mat>{light, light, light}, light3);
        lit = lit.mul(light3);
        cv::Mat noise(frame, CV_32FC3);
        // Sensor noise comes from grainRandom rather than r and is added after lighting, with sd
        // shot.noise in 0..255 units; convertTo then clips.
        grainRandom.fill(noise, cv::RNG::NORMAL, cv::Scalar::all(0), cv::Scalar::all(shot.noise));
        lit += noise;
        lit.convertTo(photo, CV_8UC3);
    }
    // shot.size records the frame so ScanPdf can size each page.
    cv::imencode(".jpg", photo, shot.jpeg, {cv::IMWRITE_JPEG_QUALITY, shot.quality});
    shot.size = frame;
    return shot;
}

} // namespace photo_test

namespace photo_test {

// Builds a PDF in memory with one page per shot, each page sized to the shot in points and showing
// its decoded JPEG; every pointer in pages is dereferenced.
std::vector<unsigned char> ScanPdf(const std::vector<const Shot*>& pages) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // At 72 dpi one point equals one pixel, so each page matches its picture's size.
        writer.setResolution(72); // a point a pixel: the page is the picture's size
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const Shot& shot = *pages[i];
            // The page size is set before begin or newPage, so the page being started takes this
            // shot's size.
            writer.setPageSize(QPageSize(QSizeF(shot.size.width, shot.size.height), QPageSize::Point));
            if (i == 0)
                painter.begin(&writer);
            else
                writer.newPage();
            QImage picture;
            // The JPEG is decoded back with Qt, so the page carries the compressed, degraded image
            // rather than the clean frame.
            picture.loadFromData(shot.jpeg.data(), static_cast<int>(shot.jpeg.size()), "JPG");
            painter.drawImage(QRect(0, 0, shot.size.width, shot.size.height), picture);
        }
        painter.end();
    }
    return {bytes.begin(), bytes.end()};
}

} // namespace photo_test
