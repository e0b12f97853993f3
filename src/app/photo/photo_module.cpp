/*
 * Exports the one entry point that hands out the reading functions as a module.
 */
#include "app/photo/photo_module.h"

extern "C" __attribute__((visibility("default"))) const lotto::photo::PhotoModule* qo_photo_module() {
    static const lotto::photo::PhotoModule module{&lotto::photo::ReadPhoto, &lotto::photo::EachPdfPage};
    return &module;
}
