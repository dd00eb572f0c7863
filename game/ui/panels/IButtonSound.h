#pragma once

/// The menu click every button makes. Registered with LinkSlot<IButtonSound>::Set(this)
/// by the menu sound player.
class IButtonSound {
public:
    virtual ~IButtonSound() = default;
    virtual void PlayBtnAudio() = 0;
};
