// A scan saved as PDF: each page rendered as a scanner would have given it, then read as any picture.
// Pages are made one at a time, so a long document never holds more than one page's pixels.
#include "app/photo/photo_reader.h"

#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-global.h>
#include <poppler/cpp/poppler-image.h>
#include <poppler/cpp/poppler-page-renderer.h>
#include <poppler/cpp/poppler-page.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>

namespace lotto::photo {
namespace {

// A page's longer side comes out no longer than the reader keeps of a photo (picture_file.cpp);
// a small page is made at a good scanner's resolution, no finer.
constexpr double kLongestSide = 2600;
constexpr double kFinestDpi = 300;
constexpr double kPointsAnInch = 72;

// The library writes what it finds wrong in a file to the terminal; a damaged file is told to the
// player once, as a status.
void Quiet(const std::string&, void*) {}

std::vector<unsigned char> PagePicture(const poppler::page& page) {
    const poppler::rectf box = page.page_rect();
    const double longest = std::max(box.width(), box.height());
    if (!(longest > 0)) return {};
    const double dpi = std::min(kFinestDpi, kLongestSide * kPointsAnInch / longest);
    poppler::page_renderer renderer;
    renderer.set_render_hints(poppler::page_renderer::antialiasing |
                              poppler::page_renderer::text_antialiasing);
    renderer.set_image_format(poppler::image::format_gray8);
    const poppler::image image = renderer.render_page(&page, dpi, dpi);
    if (!image.is_valid() || image.width() <= 0 || image.height() <= 0) return {};
    // The page's rows are padded; the matrix is given the library's row length and copies nothing.
    const cv::Mat grey(image.height(), image.width(), CV_8U, const_cast<char*>(image.const_data()),
                       static_cast<std::size_t>(image.bytes_per_row()));
    std::vector<unsigned char> png;
    // The least squeezing: the picture is decoded again a moment later and thrown away.
    if (!cv::imencode(".png", grey, png, {cv::IMWRITE_PNG_COMPRESSION, 1})) return {};
    return png;
}

} // namespace

PhotoStatus EachPdfPage(std::span<const unsigned char> file,
                        const std::function<bool(std::vector<unsigned char>)>& page) {
    static std::once_flag quiet;
    std::call_once(quiet, [] { poppler::set_debug_error_function(&Quiet, nullptr); });
    if (file.empty() || file.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return PhotoStatus::NotAPicture;
    const std::unique_ptr<poppler::document> document(poppler::document::load_from_raw_data(
        reinterpret_cast<const char*>(file.data()), static_cast<int>(file.size())));
    if (!document) return PhotoStatus::NotAPicture;
    if (document->is_locked()) return PhotoStatus::Locked;
    const int pages = document->pages();
    if (pages <= 0) return PhotoStatus::NoPages;
    for (int i = 0; i < pages; ++i) {
        const std::unique_ptr<poppler::page> p(document->create_page(i));
        // A page that cannot be made is given empty: it is told as not read, the others go on.
        if (!page(p ? PagePicture(*p) : std::vector<unsigned char>{})) break;
    }
    return PhotoStatus::Read;
}

} // namespace lotto::photo
