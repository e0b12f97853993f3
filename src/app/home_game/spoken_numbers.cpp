/*
 * Builds the caller's Russian phrases from word tables. NumberWords composes 1…999 from hundreds,
 * tens and units, and CallPhrase may add a nickname after it. CompletionPhrase names the largest
 * thing completed on a ticket. Every result is converted to Windows-1251 before it is returned.
 */
#include "app/home_game/spoken_numbers.h"

#include <array>

#include "runtime/cp1251.h"

namespace lotto {
namespace {

// Entry 0 is empty, so Append skips it: 40 gives "сорок" alone, and 100 gives "сто" alone.
constexpr std::array<const char*, 20> kUnits = {
    "",           "один",        "два",        "три",          "четыре",
    "пять",       "шесть",       "семь",       "восемь",       "девять",
    "десять",     "одиннадцать", "двенадцать", "тринадцать",   "четырнадцать",
    "пятнадцать", "шестнадцать", "семнадцать", "восемнадцать", "девятнадцать"};
constexpr std::array<const char*, 10> kTens = {
    "",          "",           "двадцать",  "тридцать",    "сорок",
    "пятьдесят", "шестьдесят", "семьдесят", "восемьдесят", "девяносто"};
constexpr std::array<const char*, 10> kHundreds = {
    "", "сто", "двести", "триста", "четыреста", "пятьсот", "шестьсот", "семьсот", "восемьсот", "девятьсот"};

struct Nick {
    int number;
    const char* words;
};
// The names players give the barrels at the table, as this program says them.
constexpr std::array<Nick, 20> kNicknames = {{
    {1, "кол"},
    {7, "кочерга"},
    {8, "крендель"},
    {11, "барабанные палочки"},
    {12, "дюжина"},
    {13, "чёртова дюжина"},
    {21, "очко"},
    {22, "гуси-лебеди"},
    {25, "опять двадцать пять"},
    {44, "стульчики"},
    {50, "полсотни"},
    {55, "перчатки"},
    {66, "валенки"},
    {69, "туда-сюда"},
    {77, "топорики"},
    {80, "бабушка"},
    {81, "бабушкин внук"},
    {88, "бабушкины очки"},
    {89, "дедушкин сосед"},
    {90, "дедушка"},
}};

void Append(std::string& to, const char* word) {
    // Skipping empty words keeps the result free of doubled or leading spaces.
    if (!*word) return;
    if (!to.empty()) to += ' ';
    to += word;
}

} // namespace

std::string NumberWords(int n) {
    // Numbers outside 1…999, such as 0 or 1000, come back as digits.
    if (n < 1 || n > 999) return std::to_string(n);
    std::string words;
    Append(words, kHundreds[static_cast<std::size_t>(n / 100)]);
    const int rest = n % 100;
    // Below 20 one word covers the number, as with 13. For 47 the tens word "сорок" comes first,
    // then the units word "семь": "сорок семь".
    if (rest < 20) {
        Append(words, kUnits[static_cast<std::size_t>(rest)]);
    } else {
        Append(words, kTens[static_cast<std::size_t>(rest / 10)]);
        Append(words, kUnits[static_cast<std::size_t>(rest % 10)]);
    }
    // The phrase is converted to Windows-1251 once, after it is fully assembled.
    return qo::Cp1251(words);
}

std::string Nickname(int n) {
    for (const Nick& nick : kNicknames) {
        // A linear search of the twenty entries; a number not in the table yields "".
        if (nick.number == n) return qo::Cp1251(nick.words);
    }
    return {};
}

std::string CallPhrase(int n, bool withNickname) {
    std::string phrase = NumberWords(n);
    const std::string nick = withNickname ? Nickname(n) : std::string();
    if (!nick.empty()) phrase += ", " + nick;
    return phrase;
}

std::string CompletionPhrase(int ticketNumber, int rows, int cards, bool ticket) {
    // The largest result wins. A whole ticket outranks cards, and cards outrank rows. Any count of
    // rows above two is spoken as "три ряда!".
    const char* what = ticket       ? "весь билет!"
                       : cards > 1  ? "обе карточки!"
                       : cards == 1 ? "карточка!"
                       : rows == 1  ? "ряд!"
                       : rows == 2  ? "два ряда!"
                       : rows > 2   ? "три ряда!"
                                    : nullptr;
    // When nothing was completed, the result is "", so the caller adds nothing after the number.
    if (!what) return {};
    return qo::Cp1251("Билет ") + NumberWords(ticketNumber) + ": " + qo::Cp1251(what);
}

} // namespace lotto
