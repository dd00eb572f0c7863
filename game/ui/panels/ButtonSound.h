#pragma once

/// The menu click that every button of a panel or dialog makes; silent until the menu sound
/// player is there.
void PlayButtonSound();
