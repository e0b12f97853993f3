// Generated photos read back, and pictures that hold no ticket: every one ends in a clear status,
// soon, and adds nothing it did not see.
#include "app/photo/photo_parts.h"
#include "photo/scoring.h"
#include "photo/test_cards.h"

#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>

using namespace photo_test;
using lotto::photo::PhotoResult;
using lotto::photo::PhotoStatus;
using lotto::photo::ReadPhoto;

namespace {

std::vector<unsigned char> Encode(const cv::Mat& image, const char* kind = ".jpg") {
    std::vector<unsigned char> out;
    cv::imencode(kind, image, out);
    return out;
}

// Reading is bounded: the slowest honest picture takes well under this on the machine the tests run on.
PhotoResult ReadInTime(std::span<const unsigned char> file) {
    const auto start = std::chrono::steady_clock::now();
    PhotoResult r = ReadPhoto(file);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    return r;
}

} // namespace

class GeneratedPhotos : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override {
        if (const std::string missing = MissingFonts(); !missing.empty())
            GTEST_SKIP() << "missing " << missing;
    }
};

// Every distortion at 2 megapixels, three shots each, and one 12-megapixel shot, scored as the
// measurement scores them.
TEST_P(GeneratedPhotos, ReadBackAsWellAsMeasured) {
    Score total;
    for (int d = 0; d < kDistortions; ++d) {
        for (int i = 0; i < 3; ++i) {
            ShotPlan plan;
            plan.layout = GetParam();
            plan.distortion = static_cast<Distortion>(d);
            const std::uint32_t seed = 77u + static_cast<std::uint32_t>(d * 10 + i);
            const Shot shot = MakeShot(seed, plan);
            const Score s = ScoreShot(shot, ReadInTime(shot.jpeg));
            EXPECT_LE(s.wrongUnflagged, 1) << Name(plan.distortion) << ", seed " << seed;
            total.Add(s);
        }
    }
    ShotPlan large;
    large.layout = GetParam();
    large.distortion = Distortion::Tilted;
    large.twelveMegapixels = true;
    const Shot shot = MakeShot(5u, large);
    const Score s = ScoreShot(shot, ReadInTime(shot.jpeg));
    EXPECT_EQ(s.found, s.cards) << "12 MP";
    total.Add(s);
    // Where the reader stands today on these 64 cards (photo_measure has the full set): a card or
    // two of a layout lost to a touching decoration or heavy noise, at most one wrong cell left
    // undoubted. A change that reads worse fails here.
    EXPECT_GE(total.Percent(total.found, total.cards), 95.0);
    EXPECT_GE(total.Percent(total.right, total.cells), 97.0);
    EXPECT_LE(total.wrongUnflagged, 1);
    EXPECT_GE(total.Percent(total.paired, total.tickets), 90.0);
}

INSTANTIATE_TEST_SUITE_P(Layouts, GeneratedPhotos,
                         ::testing::Values(Layout::PrintedPage, Layout::ColouredCard, Layout::Gridless),
                         [](const auto& info) {
                             std::string n = Name(info.param);
                             std::erase(n, ' ');
                             return n;
                         });

TEST(GeneratedPhotos, TheSameSeedMakesTheSamePicture) {
    if (!MissingFonts().empty()) GTEST_SKIP();
    ShotPlan plan;
    plan.layout = Layout::ColouredCard;
    plan.distortion = Distortion::Noisy;
    EXPECT_EQ(MakeShot(9, plan).jpeg, MakeShot(9, plan).jpeg);
    EXPECT_NE(MakeShot(9, plan).jpeg, MakeShot(10, plan).jpeg);
}

TEST(GeneratedPhotos, AnOddCardIsATicketOfItsOwn) {
    if (!MissingFonts().empty()) GTEST_SKIP();
    ShotPlan plan;
    plan.layout = Layout::Gridless;
    plan.tickets = 1;
    Shot shot = MakeShot(21, plan);
    // Paint the second card over with the page, as if it were cut off.
    cv::Mat picture = cv::imdecode(shot.jpeg, cv::IMREAD_COLOR);
    std::vector<cv::Point> second;
    for (const cv::Point2f& c : shot.cards[1].corners)
        second.emplace_back(c);
    cv::fillConvexPoly(picture, second, cv::Scalar(200, 200, 200));
    const PhotoResult result = ReadPhoto(Encode(picture));
    ASSERT_EQ(result.tickets.size(), 1u);
    EXPECT_FALSE(result.tickets[0].secondCardFound);
    int right = 0;
    for (std::size_t i = 0; i < 27; ++i)
        right += result.tickets[0].cards[0].cells[i].number == shot.cards[0].numbers[i];
    EXPECT_EQ(right, 27);
}

TEST(BadPictures, EachEndsInAClearStatusAndNoTicket) {
    std::mt19937 random(3);
    // Not pictures: nothing, text, a JPEG's first bytes only.
    const std::vector<unsigned char> nothing;
    const std::string text = "1;2;3;\r\n";
    const std::vector<unsigned char> textBytes(text.begin(), text.end());
    EXPECT_EQ(ReadInTime(nothing).status, PhotoStatus::NotAPicture);
    EXPECT_EQ(ReadInTime(textBytes).status, PhotoStatus::NotAPicture);

    // Pictures without cards: a blank page, one pixel, and a busy picture of shapes and noise.
    EXPECT_EQ(ReadInTime(Encode(cv::Mat(1200, 1600, CV_8UC3, cv::Scalar(240, 240, 240)))).status,
              PhotoStatus::NoCards);
    EXPECT_EQ(ReadInTime(Encode(cv::Mat(1, 1, CV_8UC3, cv::Scalar(0, 0, 0)), ".png")).status,
              PhotoStatus::NoCards);
    cv::Mat busy(1200, 1600, CV_8UC3);
    cv::randu(busy, cv::Scalar::all(0), cv::Scalar::all(255));
    cv::GaussianBlur(busy, busy, cv::Size(), 9);
    for (int i = 0; i < 60; ++i) {
        const cv::Point a(static_cast<int>(random() % 1600), static_cast<int>(random() % 1200));
        cv::ellipse(busy, a,
                    cv::Size(static_cast<int>(random() % 200) + 10, static_cast<int>(random() % 100) + 10),
                    random() % 180, 0, 360, cv::Scalar(random() % 255, random() % 255, random() % 255), -1);
        cv::rectangle(busy, a,
                      a + cv::Point(static_cast<int>(random() % 300), static_cast<int>(random() % 100)),
                      cv::Scalar::all(random() % 255), 3);
    }
    const PhotoResult shapes = ReadInTime(Encode(busy));
    EXPECT_EQ(shapes.status, PhotoStatus::NoCards);
    EXPECT_TRUE(shapes.tickets.empty());
}

TEST(BadPictures, ATruncatedPhotoShowsOnlyWhatSurvived) {
    if (!MissingFonts().empty()) GTEST_SKIP();
    ShotPlan plan;
    plan.layout = Layout::PrintedPage;
    const Shot shot = MakeShot(31, plan);
    for (double keep : {0.02, 0.3, 0.6}) {
        std::vector<unsigned char> cut(shot.jpeg.begin(),
                                       shot.jpeg.begin() + static_cast<long>(shot.jpeg.size() * keep));
        const PhotoResult r = ReadInTime(cut);
        EXPECT_NE(r.status, PhotoStatus::TooLarge) << keep;
        // What a lost part of the picture hid is never read as numbers nobody doubts.
        const Score s = ScoreShot(shot, r);
        EXPECT_EQ(s.wrongUnflagged, 0) << keep;
        EXPECT_LT(s.found, s.cards) << keep;
    }
}

TEST(BadPictures, AHugePictureIsRefusedFromItsHeaderAlone) {
    // 100 megapixels told by a header whose pixels never follow: refused before any decoding.
    std::vector<unsigned char> jpeg = Encode(cv::Mat(8, 8, CV_8UC3, cv::Scalar::all(128)));
    const std::size_t sof = [&] {
        for (std::size_t i = 2; i + 1 < jpeg.size(); ++i)
            if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) return i;
        return std::size_t{0};
    }();
    ASSERT_NE(sof, 0u);
    jpeg[sof + 5] = 10000 >> 8, jpeg[sof + 6] = 10000 & 0xFF; // height
    jpeg[sof + 7] = 10000 >> 8, jpeg[sof + 8] = 10000 & 0xFF; // width
    EXPECT_EQ(lotto::photo::SniffSize(jpeg), cv::Size(10000, 10000));
    EXPECT_EQ(ReadInTime(jpeg).status, PhotoStatus::TooLarge);

    std::vector<unsigned char> png = Encode(cv::Mat(8, 8, CV_8UC3, cv::Scalar::all(128)), ".png");
    png[16] = 0, png[17] = 0x01, png[18] = 0x86, png[19] = 0xA0; // width 100 000
    png[20] = 0, png[21] = 0, png[22] = 0x03, png[23] = 0xE8;    // height 1 000
    EXPECT_EQ(ReadInTime(png).status, PhotoStatus::TooLarge);
    EXPECT_FALSE(lotto::photo::Describe(PhotoStatus::TooLarge).empty());
}

TEST(BadPictures, TheHeaderSizeIsTheDecodedSize) {
    for (const cv::Size size : {cv::Size(640, 480), cv::Size(31, 1000)}) {
        const cv::Mat image(size, CV_8UC3, cv::Scalar::all(90));
        EXPECT_EQ(lotto::photo::SniffSize(Encode(image)), size);
        EXPECT_EQ(lotto::photo::SniffSize(Encode(image, ".png")), size);
        std::vector<unsigned char> progressive;
        cv::imencode(".jpg", image, progressive, {cv::IMWRITE_JPEG_PROGRESSIVE, 1});
        EXPECT_EQ(lotto::photo::SniffSize(progressive), size);
    }
}

namespace {

// The shot as it came out of the scan: the page is made at its own resolution, so the cards stand
// where they stood, scaled.
Shot AsPage(Shot shot, std::span<const unsigned char> png) {
    const double scale = static_cast<double>(lotto::photo::SniffSize(png).width) / shot.size.width;
    for (ShownCard& card : shot.cards)
        for (cv::Point2f& c : card.corners)
            c *= static_cast<float>(scale);
    return shot;
}

} // namespace

TEST(ScannedPdf, EveryPageIsReadAsAPictureOfItsOwn) {
    if (!MissingFonts().empty()) GTEST_SKIP();
    ShotPlan printed, coloured;
    coloured.layout = Layout::ColouredCard;
    const Shot first = MakeShot(41, printed), second = MakeShot(42, coloured);
    const std::vector<unsigned char> pdf = ScanPdf({&first, &second});
    ASSERT_TRUE(lotto::photo::IsPdf(pdf));
    std::vector<Score> pages;
    const PhotoStatus status = lotto::photo::EachPdfPage(pdf, [&](std::vector<unsigned char> png) {
        const Shot& shot = pages.empty() ? first : second;
        pages.push_back(ScoreShot(AsPage(shot, png), ReadInTime(png)));
        return true;
    });
    EXPECT_EQ(status, PhotoStatus::Read);
    ASSERT_EQ(pages.size(), 2u);
    for (const Score& s : pages) {
        EXPECT_EQ(s.found, s.cards);
        EXPECT_EQ(s.right, s.cells);
        EXPECT_EQ(s.paired, s.tickets);
    }

    // The walk stops where the reader says: a cancel after the first page.
    int given = 0;
    lotto::photo::EachPdfPage(pdf, [&](std::vector<unsigned char>) { return ++given < 1; });
    EXPECT_EQ(given, 1);
}

TEST(ScannedPdf, ADocumentWithoutAPictureEndsInAStatus) {
    const auto bytes = [](const std::string& s) { return std::vector<unsigned char>(s.begin(), s.end()); };
    const auto walk = [](const std::vector<unsigned char>& pdf) {
        int pages = 0;
        const PhotoStatus status = lotto::photo::EachPdfPage(pdf, [&](std::vector<unsigned char> png) {
            ++pages;
            EXPECT_NE(ReadInTime(png).status, PhotoStatus::Read);
            return true;
        });
        return std::pair(status, pages);
    };
    const std::vector<unsigned char> empty =
        bytes("%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
              "2 0 obj << /Type /Pages /Kids [] /Count 0 >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n");
    EXPECT_EQ(walk(empty), std::pair(PhotoStatus::NoPages, 0));
    EXPECT_EQ(walk(bytes("%PDF-1.7\n\x01\x02 not a document")).first, PhotoStatus::NotAPicture);
    EXPECT_EQ(walk({}).first, PhotoStatus::NotAPicture);

    // A blank page, and a document cut short: pages without cards, or nothing, never a crash.
    Shot blank;
    blank.size = cv::Size(600, 800);
    blank.jpeg = Encode(cv::Mat(800, 600, CV_8UC3, cv::Scalar::all(255)));
    const std::vector<unsigned char> page = ScanPdf({&blank});
    EXPECT_EQ(walk(page), std::pair(PhotoStatus::Read, 1));
    for (double keep : {0.1, 0.5, 0.9}) {
        const std::vector<unsigned char> cut(page.begin(),
                                             page.begin() + static_cast<long>(page.size() * keep));
        const auto [status, pages] = walk(cut);
        EXPECT_TRUE(status == PhotoStatus::NotAPicture || status == PhotoStatus::NoPages || pages <= 1)
            << keep;
    }

    // Told by its mark, which a few stray bytes may come before; a picture is no PDF.
    EXPECT_TRUE(lotto::photo::IsPdf(bytes("\r\n\xEF\xBB\xBF%PDF-1.5\n")));
    EXPECT_FALSE(lotto::photo::IsPdf(Encode(cv::Mat(8, 8, CV_8UC3, cv::Scalar::all(1)))));
    EXPECT_FALSE(lotto::photo::IsPdf(bytes("%PDF")));
}
