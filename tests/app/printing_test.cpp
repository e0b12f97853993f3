// "Печать билетов...": the tickets printed into a PDF file through the print dialog's answers, then
// read back with poppler's pdftotext as a person reading the paper would.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <map>
#include <set>

#include "app/class_main_form_d80004.h"
#include "app/home_game/inline_code_printing.h"
#include "app/home_game/ticket_page.h"
#include "runtime/cp1251.h"
#include "support/ui_driver.h"
#include "widgets/layer/menu.h"
#include "widgets/layer/messages.h"
#include "widgets/menu_element.h"

namespace qotest {
namespace {

// The menu item texts chooseMenu looks for.
constexpr const char* kPrintItem = "Печать билетов...";
constexpr const char* kFillAll = "Заполнить все";

// The PDF's text, one entry per page; empty when pdftotext is missing.
std::vector<QString> PagesOf(const QString& pdf) {
    // Runs pdftotext with text written to standard output ("-") and waits up to 30 s. A timeout or
    // a nonzero exit gives no pages.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    // Pages are split at form feeds. A form feed after the last page leaves an empty piece that is
    // dropped: "A\fB\f" gives "A", "B" and "" before the trim, and "A", "B" after it.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return {pages.begin(), pages.end()};
}

// Looks the tool up on the search path only; it is not run.
bool HaveTool(const char* name) {
    return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

// A page read as a player would: the tickets headed on it, and every other number it shows.
struct ReadPage {
    std::set<int> tickets;
    std::multiset<int> numbers;
};

// Each "Билет N" heading is recorded and then blanked out of the text before the scan for numbers,
// so N is not counted as a cell's number. The scan keeps only whole runs of one or two digits:
// "Билет 3 7 45 123" gives tickets {3} and numbers {7, 45}, and 123 is skipped.
ReadPage Read(const QString& page) {
    ReadPage r;
    static const QRegularExpression heading(QStringLiteral("Билет\\s+(\\d+)"));
    QString rest = page;
    for (auto m = heading.globalMatch(page); m.hasNext();) {
        const auto match = m.next();
        r.tickets.insert(match.captured(1).toInt());
        rest.replace(match.captured(0), QStringLiteral(" "));
    }
    static const QRegularExpression number(QStringLiteral("\\b(\\d{1,2})\\b"));
    for (auto m = number.globalMatch(rest); m.hasNext();)
        r.numbers.insert(m.next().captured(1).toInt());
    return r;
}

// The numbers shown in one ticket's cells; empty cells are skipped, since stoi would throw on
// them.
std::multiset<int> NumbersOf(UiDriver& ui, int position) {
    std::multiset<int> out;
    for (const std::string& t : ui.cellTexts(position)) {
        if (!t.empty()) out.insert(std::stoi(t));
    }
    return out;
}

class PrintingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP in SetUp skips the test body too.
        if (!HaveTool("pdftotext")) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        ASSERT_TRUE(dir_.isValid());
    }
    std::string pdf(const char* name) const { return dir_.filePath(QString::fromUtf8(name)).toStdString(); }
    QTemporaryDir dir_;
};

// Five filled tickets. Ticket 3 (position 2) gets two lines of notes. One number of ticket 1 is
// called, which is the smallest because the multiset is sorted. The print answer's 0 and 0 lead to
// a job from 1 to 5.
TEST_F(PrintingTest, EveryTicketWholeOnOnePageWithItsNumbersAndNote) {
    UiDriver ui;
    ui.newTickets(5);
    ui.chooseMenu(kFillAll);
    ui.typeNotes(2, QStringLiteral("Бабушка\nв синей кофте"));
    ui.typeNumber(QString::number(*NumbersOf(ui, 0).begin())); // a called cell prints shaded, number kept
    ui.platform().printAnswers.push_back({0, 0, pdf("all.pdf")});
    ui.chooseMenu(kPrintItem);

    ASSERT_EQ(ui.platform().printJobs.size(), 1u);
    EXPECT_EQ(ui.platform().printJobs[0].lowest, 1);
    EXPECT_EQ(ui.platform().printJobs[0].highest, 5);
    EXPECT_TRUE(ui.platform().boxes.empty());
    const std::vector<QString> pages = PagesOf(QString::fromStdString(pdf("all.pdf")));
    // With 2 tickets per page, 5 tickets take (5 + 1) / 2 = 3 pages.
    const int perPage = lotto::TicketsPerPage(190, 277);
    ASSERT_GE(perPage, 2);
    ASSERT_EQ(static_cast<int>(pages.size()), (5 + perPage - 1) / perPage);

    std::map<int, int> pageOf;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        const ReadPage read = Read(pages[p]);
        EXPECT_GE(read.tickets.size(), 1u);
        std::multiset<int> expected;
        for (const int t : read.tickets) {
            // emplace fails when the ticket is already mapped to a page, that is, when it is
            // headed on two pages.
            EXPECT_TRUE(pageOf.emplace(t, static_cast<int>(p)).second) << "ticket " << t << " headed twice";
            // Ticket t stands at position t - 1.
            const std::multiset<int> own = NumbersOf(ui, t - 1);
            expected.insert(own.begin(), own.end());
        }
        // Every number on the page belongs to a ticket headed there, and all of theirs are there.
        EXPECT_EQ(read.numbers, expected) << "page " << p + 1;
    }
    EXPECT_EQ(pageOf.size(), 5u);
    // Only the notes' first line reaches the page; the second, "в синей кофте", does not.
    EXPECT_TRUE(pages[pageOf.at(3)].contains(QStringLiteral("Бабушка")));
    EXPECT_FALSE(pages[pageOf.at(3)].contains(QStringLiteral("кофте")));
}

TEST_F(PrintingTest, RangeOfTicketNumbersPrintsOnlyThose) {
    UiDriver ui;
    ui.newTickets(4);
    ui.chooseMenu(kFillAll);
    // The range 2 to 3 of the four tickets must print exactly those two.
    ui.platform().printAnswers.push_back({2, 3, pdf("range.pdf")});
    ui.chooseMenu(kPrintItem);
    const std::vector<QString> pages = PagesOf(QString::fromStdString(pdf("range.pdf")));
    std::set<int> printed;
    for (const QString& page : pages) {
        const std::set<int> t = Read(page).tickets;
        printed.insert(t.begin(), t.end());
    }
    EXPECT_EQ(printed, (std::set<int>{2, 3}));
}

// With no tickets, a box says so and no job starts.
TEST_F(PrintingTest, NothingToPrintIsToldAndCancelIsQuiet) {
    UiDriver ui;
    ui.chooseMenu(kPrintItem);
    EXPECT_TRUE(ui.platform().printJobs.empty());
    ASSERT_EQ(ui.platform().boxes.size(), 1u);
    EXPECT_EQ(ui.platform().boxes[0].text, qo::Cp1251("Билетов нет: печатать нечего."));

    ui.newTickets(1);
    // No print answer is queued for this call.
    ui.chooseMenu(kPrintItem); // the dialog cancelled
    // The dialog's job is still counted, but no second box appears.
    EXPECT_EQ(ui.platform().printJobs.size(), 1u);
    EXPECT_EQ(ui.platform().boxes.size(), 1u);
}

TEST_F(PrintingTest, UnwritableFileIsTold) {
    UiDriver ui;
    ui.newTickets(1);
    // The folder does not exist, so the PDF cannot be written.
    ui.platform().printAnswers.push_back({0, 0, pdf("no such folder/x.pdf")});
    ui.chooseMenu(kPrintItem);
    ASSERT_EQ(ui.platform().boxes.size(), 1u);
    // rfind at 0 checks that the box's text starts with this sentence.
    EXPECT_EQ(ui.platform().boxes[0].text.rfind(qo::Cp1251("Билеты не напечатаны."), 0), 0u);
}

// A page rendered to a picture shows ink: the painting reached the page, not only its text. With
// QO_PRINT_PICTURE set, the picture is kept there (the README's printed page).
TEST_F(PrintingTest, PageRendersToAPicture) {
    // Besides pdftotext, this test needs pdftoppm.
    if (!HaveTool("pdftoppm")) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    UiDriver ui;
    ui.newTickets(2);
    ui.chooseMenu(kFillAll);
    ui.typeNotes(0, QStringLiteral("Дедушка"));
    ui.typeNotes(1, QStringLiteral("Внучка"));
    ui.platform().printAnswers.push_back({0, 0, pdf("page.pdf")});
    ui.chooseMenu(kPrintItem);
    const QString prefix = dir_.filePath(QStringLiteral("page"));
    QProcess p;
    // Renders only page 1 at 60 dpi; -singlefile names the output prefix.png without a page
    // suffix.
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
             QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
             QString::fromStdString(pdf("page.pdf")), prefix});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0);
    const QString png = prefix + QStringLiteral(".png");
    QImage image(png);
    ASSERT_FALSE(image.isNull());
    int dark = 0;
    // Samples every second pixel each way and counts those with gray below 128; more than 200 of
    // them means ink.
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            dark += qGray(image.pixel(x, y)) < 128;
    }
    EXPECT_GT(dark, 200);
    const QByteArray keep = qgetenv("QO_PRINT_PICTURE");
    if (!keep.isEmpty()) {
        // Any old file is removed first because QFile::copy does not overwrite.
        QFile::remove(QString::fromLocal8Bit(keep));
        EXPECT_TRUE(QFile::copy(png, QString::fromLocal8Bit(keep)));
    }
}

// Arguments are width and height, the same sizes the printing test uses for A4.
TEST(TicketsPerPage, TwoOrMoreWhateverThePaper) {
    EXPECT_EQ(lotto::TicketsPerPage(190, 277), 2); // A4 upright
    EXPECT_EQ(lotto::TicketsPerPage(277, 190), 2); // A4 on its side
    EXPECT_GE(lotto::TicketsPerPage(190, 460), 3); // long paper takes more
    EXPECT_EQ(lotto::TicketsPerPage(100, 100), 2); // small paper: smaller cells, still two
}

} // namespace
} // namespace qotest
