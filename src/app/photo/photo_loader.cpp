// Finds the reading's library beside the program, or where an installed program keeps its libraries
// (bin/ or games/ beside lib/fishkodrom/), and opens it once; or tells, without opening it, that it
// is not there (the Debian package fishkodrom-photo not installed).
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <algorithm>
#include <mutex>

#include "app/photo/photo_module.h"

// Present only in a program that links the reading's code itself.
extern "C" __attribute__((weak)) const lotto::photo::PhotoModule* qo_photo_module();

namespace lotto::photo {

namespace {

// Where the module may lie: beside the program, or where an installed program keeps its libraries.
QStringList Places() {
    const QString folder = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral(QO_PHOTO_MODULE_NAME);
    return {folder + QStringLiteral("/") + name, folder + QStringLiteral("/../lib/fishkodrom/") + name};
}

} // namespace

bool ReadingInstalled() {
    if (qo_photo_module) return true;
    const QStringList places = Places();
    return std::any_of(places.begin(), places.end(), [](const QString& p) { return QFileInfo::exists(p); });
}

const PhotoModule* Reading() {
    static const PhotoModule* module = nullptr;
    static std::once_flag opened;
    std::call_once(opened, [] {
        if (qo_photo_module) {
            module = qo_photo_module();
            return;
        }
        for (const QString& path : Places()) {
            // Open to the process's end: a QLibrary going does not unload it.
            QLibrary library(path);
            using Entry = const PhotoModule* (*)();
            if (auto entry = reinterpret_cast<Entry>(library.resolve("qo_photo_module"))) {
                module = entry();
                return;
            }
        }
    });
    return module;
}

PhotoResult ReadPhotoThroughModule(std::span<const unsigned char> file) {
    const PhotoModule* module = Reading();
    if (!module) return {PhotoStatus::NoReader, {}};
    return module->readPhoto(file);
}

PhotoStatus EachPdfPageThroughModule(std::span<const unsigned char> file,
                                     const std::function<bool(std::vector<unsigned char>)>& page) {
    const PhotoModule* module = Reading();
    if (!module) return PhotoStatus::NoReader;
    return module->eachPdfPage(file, page);
}

} // namespace lotto::photo
