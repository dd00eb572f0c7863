#pragma once

/// The device permissions the game's features need.
enum class PermissionType { RECORD_AUDIO = 0, WRITE_EXTERNAL_STORAGE = 1, CAMERA = 2 };
