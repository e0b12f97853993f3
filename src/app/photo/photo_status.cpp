// What the player is told of a picture, and which kind of file it is, apart from the reading
// itself: the window knows both even when the reading's library is not there.
#include "app/photo/photo_reader.h"

#include <algorithm>

namespace lotto::photo {

bool IsPdf(std::span<const unsigned char> file) {
    static constexpr char kMark[] = "%PDF-";
    // Some writers put a few bytes before the mark; readers look for it in the first kilobyte.
    const std::size_t within = std::min<std::size_t>(file.size(), 1024);
    const auto begin = file.begin(), end = begin + static_cast<std::ptrdiff_t>(within);
    return std::search(begin, end, kMark, kMark + 5) != end;
}

std::string Describe(PhotoStatus status) {
    switch (status) {
    case PhotoStatus::Read:
        return "Билеты прочитаны.";
    case PhotoStatus::NoCards:
        return "На снимке не найдено ни одной карточки билета.";
    case PhotoStatus::NotAPicture:
        return "Файл не читается как снимок: он пуст, обрезан или в неизвестном формате.";
    case PhotoStatus::TooLarge:
        return "Снимок слишком велик: больше 50 мегапикселей.";
    case PhotoStatus::NoReader:
        return "Чтение снимков не установлено: нет его библиотеки libfishkodrom-photo.so.";
    case PhotoStatus::NoPages:
        return "В файле PDF нет ни одной страницы.";
    case PhotoStatus::Locked:
        return "Файл PDF закрыт паролем: снимите пароль и откройте его снова.";
    }
    return {};
}

} // namespace lotto::photo
