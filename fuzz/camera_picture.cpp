// The picture `--camera FILE.png` stands for the camera with, decoded and checked as the camera's.
#include <span>
#include <string>

#include "engine/render/PictureFile.h"
#include "engine/services/DeviceCamera.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    std::string why;
    if (const auto picture = engine::DecodePng(std::span(data, size), why)) (void)engine::DeviceCamera::Acceptable(*picture);
    return 0;
}
