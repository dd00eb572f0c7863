/*
 * Starts one routine that makes three permission requests with a pause between them, going on to
 * the next whatever came of the one before.
 */
#include "game/notifications/PermissionHandler.h"

#include "game/notifications/PermissionManager.h"

void PermissionHandler::OnStart() { StartRoutine(AskAll()); }

engine::Routine PermissionHandler::AskAll() {
    using PermissionManagement::PermissionManager;
    PermissionManager::AskPermission(PermissionType::RECORD_AUDIO);
    co_await engine::Seconds(SECONDS_APART);
    PermissionManager::AskPermission(PermissionType::WRITE_EXTERNAL_STORAGE);
    co_await engine::Seconds(SECONDS_APART);
    PermissionManager::AskPermission(PermissionType::CAMERA);
}
