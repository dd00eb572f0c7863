#include "app/DesktopServices.h"

#include <memory>

#include "app/DesktopAddressOpener.h"
#include "engine/services/AddressOpener.h"

namespace app {

void InstallDesktopServices(engine::Runtime& runtime) {
    engine::AddressOpener::Install(runtime, std::make_unique<DesktopAddressOpener>());
}

}  // namespace app
