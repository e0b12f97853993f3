// Any bytes as a picture file, or as a scan saved as PDF: the reader ends with a status, never a
// crash, an endless loop or a picture's worth of memory for a header that only claims one.
#include "app/photo/photo_reader.h"

#include <cstddef>
#include <cstdint>

namespace {

void Read(std::span<const std::uint8_t> file) {
    const lotto::photo::PhotoResult r = lotto::photo::ReadPhoto(file);
    if (r.status != lotto::photo::PhotoStatus::Read && !r.tickets.empty()) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    if (!lotto::photo::IsPdf(file)) {
        Read(file);
        return 0;
    }
    // Two pages are enough to reach every path; a long made-up document only takes time.
    int pages = 0;
    lotto::photo::EachPdfPage(file, [&](std::vector<unsigned char> png) {
        Read(png);
        return ++pages < 2;
    });
    return 0;
}
