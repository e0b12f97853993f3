/*
 * Turns the ticket list into a print job and hands it to PrintTickets. Each ticket's cells, first
 * note line and marks are read through Keep, in list order. The player is told when there is
 * nothing to print, or why printing failed; a cancelled dialog passes silently.
 */
#include "app/home_game/inline_code_printing.h"

#include "app/described/face.h"
#include "containers/multi_element_ex.h"
#include "runtime/cp1251.h"
#include "widgets/layer/control.h"
#include "widgets/layer/form_control.h"
#include "widgets/layer/messages.h"
#include "widgets/layer/platform.h"

namespace lotto {
namespace {

constexpr const char* kCaption = "Печать билетов";

std::string FirstLine(const std::string& notes) {
    // With no line break, find_first_of gives npos and substr keeps the whole note.
    return notes.substr(0, notes.find_first_of("\r\n"));
}

} // namespace

TQOInlineCode_Printing::TQOInlineCode_Printing(const qo::TQOMultiElement& ticketList)
    : ticketList_(ticketList) {}

TicketPrintJob TQOInlineCode_Printing::Job() const {
    TicketPrintJob job;
    job.owner = qo::OwnerControl();
    const TClassChildScrollBox_D80098& list = TClassChildScrollBox_D80098::Of(ticketList_);
    const std::size_t count = list.tickets().InstanceCount();
    job.tickets.resize(count);
    KeptTicket kept;
    for (std::size_t i = 0; i < count; ++i) {
        const TClassChildPanelEx_D82A4C& ticket = list.ticket(i);
        ticket.Keep(kept);
        PrintedTicket& printed = job.tickets[i];
        // A ticket with no positive number of its own is numbered by its place, from 1: the third
        // ticket gets 3.
        printed.number = ticket.number() > 0 ? ticket.number() : static_cast<int>(i) + 1;
        printed.note = FirstLine(kept.notes);
        printed.cells = kept.cells;
        // A cell counts as marked for the grey shading when its colour is anything but 0xFFFFFF.
        for (std::size_t c = 0; c < kept.colours.size(); ++c)
            printed.marked[c] = kept.colours[c] != 0xFFFFFF;
    }
    if (!job.tickets.empty()) {
        // The range starts as the first and last ticket numbers, so the dialog first offers every
        // ticket.
        job.first = job.tickets.front().number;
        job.last = job.tickets.back().number;
    }
    return job;
}

void TQOInlineCode_Printing::Print(qo::TData&, std::uint16_t) {
    TicketPrintJob job = Job();
    if (job.tickets.empty()) {
        qo::ShowMessageBox(qo::OwnerControl(), qo::Cp1251("Билетов нет: печатать нечего."),
                           qo::Cp1251(kCaption), qo::MB_OK | qo::MB_ICONINFORMATION);
        return;
    }
    // No message on success, or on a failure without an error text, as after a cancelled dialog.
    if (PrintTickets(job) || job.error.empty()) return;
    qo::ShowMessageBox(qo::OwnerControl(),
                       qo::Cp1251("Билеты не напечатаны.") + "\r\n" + qo::Utf8ToCp1251(job.error),
                       qo::Cp1251(kCaption), qo::MB_OK | qo::MB_ICONEXCLAMATION);
}

} // namespace lotto
