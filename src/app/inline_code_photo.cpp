/*
 * Brings tickets in from pictures. Open takes the files the player chose, and WatchPaste takes a
 * picture pasted into the window; both hand them to photo::ReviewPictures for review. AddTickets
 * then makes each reviewed set of numbers a new ticket, and Problem gives "" when reading is
 * installed.
 */
#include "app/inline_code_photo.h"

#include "app/described/face.h"
#include "app/photo/photo_module.h"
#include "app/photo/review_window.h"
#include "runtime/cp1251.h"
#include "widgets/layer/file_dialog.h"
#include "widgets/menu_element.h"

namespace lotto {

void TQOInlineCode_Photo::WatchPaste() {
    photo::WatchPicturePaste(window_, [this](std::vector<unsigned char> png) {
        photo::Picture pasted;
        // A pasted picture has no path, so it carries this name and its PNG bytes in place of a
        // file.
        pasted.name = "снимок из буфера обмена";
        pasted.bytes = std::move(png);
        AddTickets(photo::ReviewPictures(window_, {std::move(pasted)}));
    });
}

std::string TQOInlineCode_Photo::Problem() {
    if (photo::ReadingInstalled()) return {};
    return qo::Cp1251("Чтение билетов с фото не установлено: нет библиотеки libfishkodrom-photo.so (в "
                      "Debian её ставит пакет fishkodrom-photo). Билеты можно набрать вручную.");
}

void TQOInlineCode_Photo::Open(qo::TData&, std::uint16_t) {
    qo::FileDialog dialog;
    dialog.title = qo::Cp1251("Билеты с фото");
    dialog.filter =
        qo::Cp1251("Снимки и сканы (*.jpg, *.jpeg, *.png, *.tif, *.tiff, *.bmp, *.pdf)|*.jpg;*.jpeg;*.png;"
                   "*.tif;*.tiff;*.bmp;*.pdf|Все файлы|*.*");
    dialog.options |= qo::OFN_ALLOWMULTISELECT;
    dialog.owner = window_;
    if (!dialog.execute()) return;
    // Several files come joined by carriage returns.
    std::vector<photo::Picture> pictures;
    std::size_t from = 0;
    // `<=` lets the last name in: for "a\rb" (size 3), "a" is taken, then find gives npos, clamped
    // to 3, giving "b", and `from` becomes 4.
    while (from <= dialog.fileName.size()) {
        const std::size_t to = std::min(dialog.fileName.find('\r', from), dialog.fileName.size());
        // Skips empty pieces, so "a\r\rb" gives only "a" and "b".
        if (to > from) pictures.push_back({dialog.fileName.substr(from, to - from), {}, {}});
        from = to + 1;
    }
    AddTickets(photo::ReviewPictures(window_, std::move(pictures)));
}

void TQOInlineCode_Photo::AddTickets(const std::vector<std::array<int, 54>>& tickets) {
    auto& list = TClassChildScrollBox_D80098::Of(ticketList_);
    for (const auto& numbers : tickets) {
        // As a ticket file holds them: row by row, each number finding its column as if typed.
        TicketFileContent content;
        // Empty cells (0) are left out: {5, 0, 17} gives "5;17;".
        for (int n : numbers)
            if (n != 0) content.numbers += std::to_string(n) + ";";
        // When NewTicket gives null, that ticket is skipped and the rest still go on.
        if (TClassChildPanelEx_D82A4C* ticket = list.NewTicket())
            ticket->body().logic().PutTicketFile(content);
    }
}

} // namespace lotto
