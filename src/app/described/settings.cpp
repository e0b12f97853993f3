/*
 * Reads and writes single keys of the one settings file in the platform's settings folder. Each
 * call finds the path anew, opens the file through the INI layer, and turns section and key names
 * from UTF-8 to Windows-1251 first. With no settings folder, reads return the fallback and writes
 * return false.
 */
#include "app/described/settings.h"

#include "runtime/cp1251.h"
#include "widgets/layer/ini_file.h"
#include "widgets/layer/platform.h"

namespace lotto::settings {

namespace {

constexpr const char* kFileName = "Параметры.ini"; // on disk in the platform's encoding

} // namespace

std::string FileName() {
    return qo::Cp1251(kFileName);
}

std::string FormSection() {
    return qo::Cp1251(kFormSection);
}

std::string Path() {
    const std::string folder = qo::SettingsFolder();
    // Folder and name are joined as they are, with no separator added between them.
    return folder.empty() ? std::string() : folder + kFileName;
}

bool ReadBool(Key key, bool fallback) {
    const std::string path = Path();
    if (path.empty()) return fallback;
    return qo::IniFile(path).readBool(qo::Cp1251(key.section), qo::Cp1251(key.name), fallback);
}

bool WriteBool(Key key, bool value) {
    const std::string path = Path();
    return !path.empty() && qo::IniFile(path).writeBool(qo::Cp1251(key.section), qo::Cp1251(key.name), value);
}

std::string ReadText(Key key) {
    const std::string path = Path();
    if (path.empty()) return {};
    return qo::IniFile(path).readString(qo::Cp1251(key.section), qo::Cp1251(key.name), {});
}

} // namespace lotto::settings
