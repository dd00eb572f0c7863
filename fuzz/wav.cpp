// Sound files (WAV and the rest libsndfile reads): written to a scratch file and decoded.
#include "engine/audio/SoundFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    const std::filesystem::path file = fuzz::ScratchDir() / "input.wav";
    fuzz::WriteFile(file, fuzz::Text(data, size));
    if (const auto sound = engine::ReadSoundFile(file)) (void)sound->Frames();
    return 0;
}
