// The review window is plain Qt over the reader: it holds a picture beside a variable number of
// tickets, which no scheme of fixed elements can lay out.
#include "app/photo/review_window.h"

#include "app/photo/photo_module.h"
#include "app/photo/photo_reader.h"
#include "runtime/cp1251.h"
#include "widgets/layer/control.h"
#include "widgets/layer/messages.h"
#include "widgets/layer/platform.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <memory>
#include <set>
#include <thread>

namespace lotto::photo {
namespace {

// The caption shared by the progress dialog, the review dialog and every message box here.
constexpr const char* kCaption = "Билеты с фото";
// The picture is shown no larger than this; a phone's 12 megapixels are decoded straight to it.
constexpr int kShownSide = 640;

// Text in this file is UTF-8, whether it is a literal or comes from the reader, as Describe's is.
QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// One picture as read, or one page of a PDF: `shown` and `toShown` let corners given in file
// pixels be drawn on the small copy.
struct ReadPicture {
    QString name;
    PhotoResult result;
    QImage shown;       // the picture made small, for the window
    double toShown = 1; // file pixels to `shown`'s
};

// The small picture to show, from the bytes the reader read.
void MakeShown(QByteArray bytes, ReadPicture& out) {
    // The reader decodes from memory; `bytes` is a copy, so the buffer lives exactly as long as
    // this call.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The corners were found on the pixels as stored, so turning the picture by its orientation
    // tag would put the frames in the wrong place.
    reader.setAutoTransform(false); // the reader saw the pixels as stored
    const QSize size = reader.size();
    // Only pictures larger than kShownSide on their long side are scaled. For a 4000 x 3000
    // picture the scaled size is 640 x 480, so toShown = 640 / 4000 = 0.16. When the size cannot
    // be told, toShown stays 1.
    if (size.isValid() && std::max(size.width(), size.height()) > kShownSide) {
        reader.setScaledSize(size.scaled(kShownSide, kShownSide, Qt::KeepAspectRatio));
        out.toShown = static_cast<double>(reader.scaledSize().width()) / size.width();
    }
    out.shown = reader.read();
}

// The small picture is made only when the reading found cards; otherwise `shown` stays null and
// the view paints its background alone.
ReadPicture ReadOne(QString name, const QByteArray& bytes) {
    ReadPicture out;
    out.name = std::move(name);
    out.result = ReadPhotoThroughModule(
        {reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
    if (out.result.status == PhotoStatus::Read) MakeShown(bytes, out);
    return out;
}

// Off the event loop: the file's bytes, the reading, and the small picture to show; a scan saved as
// PDF gives a picture a page, each named with its page, until `stop`. `pages` counts the pages read.
std::vector<ReadPicture> Read(const Picture& picture, const std::atomic<bool>& stop,
                              std::atomic<int>& pages) {
    // A picture with a path is named by its file name; a pasted one, which has no path, uses the
    // name it was given.
    const QString name = picture.path.empty() ? Text(picture.name) : QFileInfo(Text(picture.path)).fileName();
    QByteArray bytes;
    if (!picture.path.empty()) {
        QFile file(Text(picture.path));
        // A file that will not open gives a single entry whose result keeps PhotoResult's default
        // status, NotAPicture.
        if (!file.open(QIODevice::ReadOnly)) return {ReadPicture{name, {}, {}, 1}};
        bytes = file.readAll();
    } else {
        bytes = QByteArray(reinterpret_cast<const char*>(picture.bytes.data()),
                           static_cast<qsizetype>(picture.bytes.size()));
    }
    const std::span<const unsigned char> file(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                              static_cast<std::size_t>(bytes.size()));
    // Files are told apart by their PDF mark, not by their extension. Anything else goes to the
    // reader whole, as one picture.
    if (!IsPdf(file)) return {ReadOne(name, bytes)};
    std::vector<ReadPicture> read;
    const PhotoStatus status = EachPdfPageThroughModule(file, [&](std::vector<unsigned char> png) {
        // ReadAll resets `pages` to 0 before each picture, so fetch_add + 1 numbers the pages from
        // 1. The progress timer reads the same counter.
        const int page = pages.fetch_add(1) + 1;
        read.push_back(ReadOne(
            name + Text(", страница %1").arg(page),
            QByteArray(reinterpret_cast<const char*>(png.data()), static_cast<qsizetype>(png.size()))));
        // Answering false ends the walk after this page, so a cancel takes effect between pages.
        return !stop.load();
    });
    // If the PDF as a whole fails (damaged, no pages, locked), any pages read so far are dropped
    // and one entry carries the status.
    if (status != PhotoStatus::Read) return {ReadPicture{name, {status, {}}, {}, 1}};
    return read;
}

// Reads every picture on a thread of its own while the loop runs the progress bar. A cancel is
// taken between two pictures or two pages; one takes a fraction of a second.
std::vector<ReadPicture> ReadAll(QWidget* owner, const std::vector<Picture>& pictures, bool& cancelled) {
    // One slot per picture, because a PDF yields several entries. Each slot is written only by the
    // worker, and only read after join.
    std::vector<std::vector<ReadPicture>> read(pictures.size());
    std::atomic<std::size_t> done{0};
    std::atomic<int> pages{0};
    std::atomic<bool> stop{false};
    // The lambda captures by reference, so every local here must outlive the thread; the join
    // below ensures that.
    std::thread worker([&] {
        for (std::size_t i = 0; i < pictures.size() && !stop.load(); ++i) {
            pages.store(0);
            read[i] = Read(pictures[i], stop, pages);
            // `done` counts finished pictures, from 0 up to pictures.size(). The release store
            // pairs with the acquire load in the timer.
            done.store(i + 1, std::memory_order_release);
        }
        // pictures.size() + 1 is the end mark, because a count of pictures.size() alone would look
        // like the last picture still being read. It is stored on cancel as well.
        done.store(pictures.size() + 1, std::memory_order_release);
    });
    const int count = static_cast<int>(pictures.size());
    QProgressDialog progress(Text("Читаю снимки..."), Text("Прервать"), 0, count, owner);
    progress.setWindowTitle(Text(kCaption));
    progress.setWindowModality(Qt::WindowModal);
    // A single picture shows the dialog only if reading lasts past 400 ms; several pictures show
    // it at once.
    progress.setMinimumDuration(count > 1 ? 0 : 400);
    progress.setAccessibleName(Text("Чтение снимков"));
    QEventLoop loop;
    QTimer poll;
    // Polls the worker from the event loop every 30 ms. No Qt object is touched from the worker
    // thread.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const std::size_t now = done.load(std::memory_order_acquire);
        // The loop quits only once the worker has passed its end mark, so the join that follows
        // does not block the interface for long.
        if (now > pictures.size()) {
            loop.quit();
            return;
        }
        progress.setValue(static_cast<int>(now));
        const int page = pages.load();
        QString label =
            Text("Читаю снимок %1 из %2").arg(std::min<std::size_t>(now + 1, pictures.size())).arg(count);
        if (page > 0) label += Text(", страницу %1").arg(page);
        progress.setLabelText(label + QStringLiteral("..."));
        // Cancel only sets `stop`; the worker still finishes the picture or page it is on, then
        // stores its end mark.
        if (progress.wasCanceled()) stop.store(true);
    });
    poll.start(30);
    loop.exec();
    worker.join();
    // The worker may finish between the button press and the timer seeing it, so wasCanceled is
    // checked again here.
    cancelled = stop.load() || progress.wasCanceled();
    std::vector<ReadPicture> all;
    for (std::vector<ReadPicture>& one : read)
        for (ReadPicture& r : one)
            all.push_back(std::move(r));
    return all;
}

// The picture with each card framed; the card the player is in drawn thicker.
class PictureView : public QWidget {
public:
    explicit PictureView(QWidget* parent) : QWidget(parent) {
        setMinimumSize(kShownSide / 2, kShownSide / 2);
        setAccessibleName(Text("Снимок с найденными карточками"));
    }

    // `ticket` indexes the picture's tickets and is drawn in the current colour; -1 marks none.
    void Show(const ReadPicture* picture, int ticket) {
        picture_ = picture;
        ticket_ = ticket;
        update();
    }

    QSize sizeHint() const override { return {kShownSide, kShownSide * 3 / 4}; }

protected:
    // The picture is fitted to the widget and anchored at its top-left. A corner (x, y) in file
    // pixels lands at (x · toShown · f, y · toShown · f). For example, with toShown 0.16 and f
    // 0.5, a corner at x = 1000 is drawn at x = 80.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        if (!picture_ || picture_->shown.isNull()) return;
        const QSize fitted = picture_->shown.size().scaled(size(), Qt::KeepAspectRatio);
        const double f = static_cast<double>(fitted.width()) / picture_->shown.width();
        p.drawImage(QRect(QPoint(0, 0), fitted), picture_->shown);
        p.setRenderHint(QPainter::Antialiasing);
        const auto& tickets = picture_->result.tickets;
        for (std::size_t t = 0; t < tickets.size(); ++t)
            for (int k = 0; k < (tickets[t].secondCardFound ? 2 : 1); ++k) {
                QPolygonF outline;
                for (const Corner& c : tickets[t].cards[static_cast<std::size_t>(k)].corners)
                    outline << QPointF(c.x * picture_->toShown * f, c.y * picture_->toShown * f);
                const bool current = static_cast<int>(t) == ticket_;
                // The ticket the player is in is drawn red and 3 pixels wide; the others blue and
                // 2 pixels wide.
                p.setPen(QPen(current ? QColor(220, 0, 0) : QColor(0, 90, 220), current ? 3 : 2));
                p.drawPolygon(outline);
            }
    }

private:
    const ReadPicture* picture_ = nullptr;
    int ticket_ = -1;
};

// `picture` points into the vector that ReviewPictures keeps for the whole dialog. The 54 cells
// are card one's 27 followed by card two's, in the same order as TicketCells.
struct ShownTicket {
    const ReadPicture* picture;
    int ticketInPicture;
    std::array<QLineEdit*, 54> cells{};
};

class ReviewDialog : public QDialog {
public:
    ReviewDialog(QWidget* owner, const std::vector<ReadPicture>& read, const QStringList& problems)
        : QDialog(owner) {
        setWindowTitle(Text(kCaption));
        setObjectName(QStringLiteral("photoReview"));
        auto* top = new QVBoxLayout(this);
        auto* note = new QLabel(this);
        // Each picture that gave no cards, or failed, adds a line under the instructions, so a
        // partial success still says what was missed.
        QString noteText =
            Text("Проверьте числа, как они прочитаны. Обведённые красным клетки вызывают сомнение: Tab "
                 "обходит их первыми. Любую клетку можно исправить, набрав число поверх.");
        for (const QString& problem : problems)
            noteText += QLatin1Char('\n') + problem;
        note->setText(noteText);
        note->setWordWrap(true);
        top->addWidget(note);

        auto* middle = new QHBoxLayout;
        view_ = new PictureView(this);
        middle->addWidget(view_, 1);
        auto* scroll = new QScrollArea(this);
        scroll->setWidgetResizable(true);
        auto* list = new QWidget(scroll);
        auto* listLayout = new QVBoxLayout(list);
        scroll->setWidget(list);
        middle->addWidget(scroll);
        top->addLayout(middle, 1);

        for (const ReadPicture& picture : read)
            for (std::size_t t = 0; t < picture.result.tickets.size(); ++t)
                AddTicket(list, listLayout, picture, static_cast<int>(t));
        listLayout->addStretch();
        // The 24 pixels leave room for the scroll bar and frame, so the 9-column grids are never
        // cut off.
        scroll->setMinimumWidth(list->sizeHint().width() + 24);

        auto* buttons = new QDialogButtonBox(this);
        add_ = buttons->addButton(Text("&Добавить"), QDialogButtonBox::AcceptRole);
        QPushButton* cancel = buttons->addButton(Text("Отмена"), QDialogButtonBox::RejectRole);
        add_->setAccessibleName(Text("Добавить билеты в список"));
        cancel->setAccessibleName(Text("Отмена: ничего не добавлять"));
        add_->setDefault(true);
        connect(add_, &QPushButton::clicked, this, &ReviewDialog::TryAdd);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        top->addWidget(buttons);

        OrderTabs(cancel);
        // Follow runs on every focus change in the whole application; the destructor ends this
        // connection.
        following_ =
            connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
        // The view starts on the first ticket; with no tickets it stays empty until a cell takes
        // focus.
        if (!tickets_.empty()) view_->Show(tickets_.front().picture, tickets_.front().ticketInPicture);
    }

    // NOTE: let go before the widgets go: a focused cell's end moves the focus, and the signal
    // would reach a window whose tickets are gone.
    ~ReviewDialog() override { disconnect(following_); }

    // The first cell the Tab order reaches: the first doubtful one, else the first cell.
    QLineEdit* first() const { return first_; }
    const std::vector<TicketCells>& added() const { return added_; }

private:
    // Tickets are numbered 1, 2, ... across all pictures, in the order they are added, and
    // TryAdd's messages use the same numbers.
    void AddTicket(QWidget* list, QVBoxLayout* listLayout, const ReadPicture& picture, int t) {
        const ReadTicket& read = picture.result.tickets[static_cast<std::size_t>(t)];
        const int number = static_cast<int>(tickets_.size()) + 1;
        auto* box = new QGroupBox(Text("Билет %1 (%2)").arg(number).arg(picture.name), list);
        auto* grid = new QGridLayout(box);
        grid->setHorizontalSpacing(2);
        grid->setVerticalSpacing(2);
        ShownTicket shown{&picture, t, {}};
        for (int i = 0; i < 54; ++i) {
            // For i = 40: card 40 / 27 = 1, row 13 / 9 = 1, column 40 % 9 = 4, so this is card 2,
            // row 2, column 5.
            const int card = i / 27, row = i % 27 / 9, column = i % 9;
            const ReadCell& cell =
                read.cards[static_cast<std::size_t>(card)].cells[static_cast<std::size_t>(i % 27)];
            auto* edit = new QLineEdit(box);
            edit->setMaxLength(2);
            // The validator and the two-digit limit keep the text to a number from 1 to 90, or
            // empty. Column ranges and duplicates are checked only on Add, by FirstBrokenCell.
            edit->setValidator(new QIntValidator(1, 90, edit));
            edit->setAlignment(Qt::AlignCenter);
            edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("888")) + 12);
            if (cell.number) edit->setText(QString::number(cell.number));
            // Doubts on an unfound second card refer to nothing on the picture, so they are not
            // marked.
            const bool doubtful = cell.doubtful && (card == 0 || read.secondCardFound);
            QString name = Text("Билет %1, карточка %2, ряд %3, столбец %4")
                               .arg(number)
                               .arg(card + 1)
                               .arg(row + 1)
                               .arg(column + 1);
            if (doubtful) {
                name += Text(", сомнительно");
                // A handful of cells: a style sheet each costs nothing worth a palette of its own.
                edit->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid rgb(220,0,0); }"));
                edit->setToolTip(Text("Прочитано с сомнением: сверьте с билетом"));
                doubtful_.push_back(edit);
            }
            edit->setAccessibleName(name);
            edit->setObjectName(QStringLiteral("cell_%1_%2").arg(number).arg(i));
            // Card two starts at grid row 4. Row 3 stays empty, kept 8 pixels high below, as a gap
            // between the cards.
            grid->addWidget(edit, row + card * 4, column);
            shown.cells[static_cast<std::size_t>(i)] = edit;
            // `others_` holds every cell, doubtful or not, in reading order; OrderTabs and first()
            // rely on that order.
            others_.push_back(edit);
        }
        grid->setRowMinimumHeight(3, 8);
        listLayout->addWidget(box);
        tickets_.push_back(shown);
    }

    // Tab visits the doubtful cells first, then the remaining cells in reading order, then Add,
    // then `last` (Cancel).
    void OrderTabs(QWidget* last) {
        std::vector<QWidget*> order(doubtful_.begin(), doubtful_.end());
        for (QLineEdit* e : others_)
            if (std::find(doubtful_.begin(), doubtful_.end(), e) == doubtful_.end()) order.push_back(e);
        order.push_back(add_);
        order.push_back(last);
        for (std::size_t i = 1; i < order.size(); ++i)
            QWidget::setTabOrder(order[i - 1], order[i]);
        // first_ is null only when there are no tickets, which ReviewPictures does not let reach
        // this dialog.
        first_ = doubtful_.empty() ? (others_.empty() ? nullptr : others_.front()) : doubtful_.front();
    }

    // The picture follows the ticket the player is in.
    void Follow(QWidget* now) {
        // Focus on anything other than a cell, such as the buttons, leaves the picture as it was.
        for (const ShownTicket& t : tickets_)
            if (std::find(t.cells.begin(), t.cells.end(), now) != t.cells.end()) {
                view_->Show(t.picture, t.ticketInPicture);
                return;
            }
    }

    // An empty cell's text gives toInt() 0, which counts as empty. The first ticket to fail stops
    // the whole add: nothing is accepted, and focus goes to the failing cell.
    void TryAdd() {
        std::vector<TicketCells> out;
        for (std::size_t t = 0; t < tickets_.size(); ++t) {
            TicketCells cells{};
            for (std::size_t i = 0; i < 54; ++i)
                cells[i] = tickets_[t].cells[i]->text().toInt();
            std::string why;
            if (const int broken = FirstBrokenCell(cells, why); broken >= 0) {
                const QString text = Text("Билет %1: %2").arg(t + 1).arg(Text(why));
                // The message box takes CP1251 text, so the UTF-8 message is converted first.
                qo::ShowMessageBox(nullptr, qo::Utf8ToCp1251(text.toStdString()), qo::Cp1251(kCaption),
                                   qo::MB_OK | qo::MB_ICONEXCLAMATION);
                tickets_[t].cells[static_cast<std::size_t>(broken)]->setFocus();
                return;
            }
            // A ticket with all 54 cells empty passes the check but is not returned, so the player
            // can clear a misread ticket to leave it out.
            if (std::any_of(cells.begin(), cells.end(), [](int n) { return n != 0; })) out.push_back(cells);
        }
        added_ = std::move(out);
        accept();
    }

    PictureView* view_ = nullptr;
    QPushButton* add_ = nullptr;
    QLineEdit* first_ = nullptr;
    std::vector<ShownTicket> tickets_;
    std::vector<QLineEdit*> doubtful_, others_;
    std::vector<TicketCells> added_;
    QMetaObject::Connection following_;
};

// Without an owning control, the active window is used instead, which may be null.
QWidget* OwnerWidget(qo::Control* owner) {
    return owner ? owner->widget() : QApplication::activeWindow();
}

// Watches a window for paste with an image on the clipboard. It is parented to the window, so it
// goes away with it.
class PasteWatch : public QObject {
public:
    PasteWatch(QWidget* window, std::function<void(std::vector<unsigned char>)> pasted)
        : QObject(window), window_(window), pasted_(std::move(pasted)) {
        // The filter is application-wide because the key goes to whichever child has focus. The
        // check below limits it to widgets inside window_.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
        auto* widget = qobject_cast<QWidget*>(target);
        if (!widget || !window_ || widget->window() != window_) return false;
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) return false;
        const QMimeData* data = QApplication::clipboard()->mimeData();
        // A clipboard that also holds text is left alone, so pasting a number into a cell still
        // works as usual.
        if (!data || !data->hasImage() || data->hasText()) return false;
        event->accept();
        // Accepting ShortcutOverride keeps any shortcut bound to the paste key from firing. The
        // KeyPress that follows is the one acted on.
        if (event->type() == QEvent::ShortcutOverride) return true;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // The clipboard image is re-encoded as PNG so that it reaches the reader as a file, like a
        // picture loaded from disk.
        qvariant_cast<QImage>(data->imageData()).save(&buffer, "PNG");
        std::vector<unsigned char> bytes(png.begin(), png.end());
        // After the key is handled: the review window runs a loop of its own.
        QTimer::singleShot(0, this,
                           [this, bytes = std::move(bytes)]() mutable { pasted_(std::move(bytes)); });
        return true;
    }

private:
    // A QPointer becomes null when the window is destroyed; the filter then passes every event
    // through.
    QPointer<QWidget> window_;
    std::function<void(std::vector<unsigned char>)> pasted_;
};

} // namespace

std::vector<TicketCells> ReviewPictures(qo::Control* owner, std::vector<Picture> pictures) {
    // An empty list returns at once, with no thread and no dialog. A cancelled reading returns
    // nothing, even for the pictures already read.
    if (pictures.empty()) return {};
    QWidget* ownerWidget = OwnerWidget(owner);
    bool cancelled = false;
    const std::vector<ReadPicture> read = ReadAll(ownerWidget, pictures, cancelled);
    if (cancelled) return {};
    QStringList problems;
    bool any = false;
    for (const ReadPicture& r : read) {
        // Any one ticket from any picture opens the review; failures go into the dialog's note
        // instead of a message box.
        any = any || !r.result.tickets.empty();
        if (r.result.status != PhotoStatus::Read)
            problems << r.name + QStringLiteral(": ") + Text(Describe(r.result.status));
    }
    if (!any) {
        const QString text = Text("Билеты не добавлены.\n") + problems.join(QLatin1Char('\n'));
        qo::ShowMessageBox(owner, qo::Utf8ToCp1251(text.toStdString()), qo::Cp1251(kCaption),
                           qo::MB_OK | qo::MB_ICONEXCLAMATION);
        return {};
    }
    ReviewDialog dialog(ownerWidget, read, problems);
    // Focus is set before exec, so the player starts on the first doubtful cell, or the first cell
    // when none is doubtful.
    if (QLineEdit* first = dialog.first()) first->setFocus();
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.added();
}

void WatchPicturePaste(qo::Control* window, std::function<void(std::vector<unsigned char>)> pasted) {
    // A null control, or a control without a widget, installs nothing. The watch is owned by the
    // widget and is not returned.
    if (QWidget* w = window ? window->widget() : nullptr) new PasteWatch(w, std::move(pasted));
}

// Returns the index (0 to 53) of the first cell to fix and sets `why`, or returns -1 when both
// cards are valid. A card with all cells empty is skipped, which allows a ticket with one card.
int FirstBrokenCell(const TicketCells& ticket, std::string& why) {
    // `seen` is shared by both cards, so a number repeated on the other card of the same ticket is
    // also reported.
    std::set<int> seen;
    for (int card = 0; card < 2; ++card) {
        const int base = card * 27;
        const bool empty =
            std::all_of(ticket.begin() + base, ticket.begin() + base + 27, [](int n) { return n == 0; });
        if (empty) continue;
        for (int row = 0; row < 3; ++row) {
            int count = 0, firstEmpty = -1;
            for (int column = 0; column < 9; ++column) {
                const int at = base + row * 9 + column;
                const int n = ticket[static_cast<std::size_t>(at)];
                if (n == 0) {
                    if (firstEmpty < 0) firstEmpty = at;
                    continue;
                }
                ++count;
                // Column 0 holds 1 to 9, column k holds 10k to 10k + 9, and column 8 holds 80 to
                // 90. So 45 fits column 4 (40 to 49) but is refused in column 3.
                const int low = column == 0 ? 1 : column * 10, high = column == 8 ? 90 : column * 10 + 9;
                if (n < low || n > high) {
                    why = "число " + std::to_string(n) + " не из своего столбца: там стоят числа от " +
                          std::to_string(low) + " до " + std::to_string(high) + ".";
                    return at;
                }
                // The range is checked before duplicates, so a number that is both out of range
                // and repeated is reported as out of range.
                if (!seen.insert(n).second) {
                    why = "число " + std::to_string(n) + " стоит на билете дважды.";
                    return at;
                }
            }
            if (count != 5) {
                why = "в ряду " + std::to_string(row + 1) + " карточки " + std::to_string(card + 1) +
                      " чисел: " + std::to_string(count) + ", а должно быть пять.";
                // With too few numbers, focus goes to the row's first empty cell. With too many
                // (six or more), it goes to the row's first cell.
                return count < 5 && firstEmpty >= 0 ? firstEmpty : base + row * 9;
            }
        }
    }
    return -1;
}

} // namespace lotto::photo
