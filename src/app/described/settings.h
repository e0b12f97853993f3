#pragma once
// "Параметры.ini": the one settings file, beside the program (or where the platform keeps settings).
// Only this names the file and finds its place; the form elements take its name for their kept places,
// and every other user reads and writes its switches through the keys below. The file stays readable
// by the program's Windows build, so section and key names never change.
#include <string>
#include <string_view>

namespace lotto::settings {

// A section and a key, written as in the file (UTF-8 here, Windows-1251 on disk).
struct Key {
    const char* section;
    const char* name;
};

// The windows' kept places live in this section, under the keys each form's list names.
inline constexpr const char* kFormSection = "Форма";
inline constexpr Key kHints{"Форма", "Hints"};              // "Подсказки" marked
inline constexpr Key kVoice{"Ведущий", "Голос"};            // "Голос ведущего" marked
inline constexpr Key kNicknames{"Ведущий", "Прибаутки"};    // "Прибаутки" marked
inline constexpr Key kAdvertisementSite{"Реклама", "Сайт"}; // the advertisement site, when not built in

// The file's name as the form elements take it (Windows-1251).
std::string FileName();
// The form elements' section (Windows-1251).
std::string FormSection();
// Where the file lies (UTF-8); empty when the platform has no settings folder, and then nothing is read
// or written.
std::string Path();

bool ReadBool(Key key, bool fallback);
// Rereads the file and keeps every other line as it was; false when the file cannot be written.
bool WriteBool(Key key, bool value);
// Windows-1251; "" when the key is absent.
std::string ReadText(Key key);

} // namespace lotto::settings
