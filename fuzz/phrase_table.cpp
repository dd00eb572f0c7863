// Phrase tables (assets/i18n/<lang>.json): every key read back after loading.
#include "engine/i18n/PhraseTable.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    engine::PhraseTable table;
    table.LoadJson(fuzz::Text(data, size));
    for (const char* key : {"", "Dialog_Quit", "Dialog_TiredNeedEnergy", "{0}"})
        if (const std::string* phrase = table.Find(key)) (void)phrase->size();
    return 0;
}
