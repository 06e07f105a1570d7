// The sounds of the events that many screens share. They play whatever the sound switches say: a
// switch that is off silences them through the volume.
#pragma once

namespace wardrun {

void ButtonSound();
void Sound_TapSound();
void Sound_ToolTap();
void Sound_ChairTap();
void StarRemoveInPopup();
void Sound_CoinAdd();
void Sound_CoinGo();
void Sound_ExtraCoinAdd();
void Sound_ThinkingPopup();
void Sound_StarFill();
void Sound_StarGoInPanel();
void PopupOpenSFX();
void PopupCloseSFX();
void SoundWrongSignSfx();

// A patient's thanks, heard one time in two so that they do not wear thin.
void AppriciationOK();
void AppriciationTHANKYOU();

// Stops the music and, if `hospital` is one, starts that of its floor.
void PlayAreaMusic(int hospital);

// Sets both volumes from the switches `music` and `effects`.
void applySoundSwitches();

}  // namespace wardrun
