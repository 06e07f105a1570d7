// The figures that each of the ninety levels is drawn from.
#pragma once

#include "frame/Progress.h"

namespace wardrun {

// How many patients with two, three and four activities a level is planned for.
struct Quotas {
  int two = 0;
  int three = 0;
  int four = 0;
};

struct LevelFigures {
  int patients;
  int activities;  // of all patients together
  int maxPerPatient;
  Quotas quotas;
  Goal goal;
};

// `kMorePatients` adds patients and activities, but leaves the quotas alone.
LevelFigures levelFigures(int hospital, int level, PowerUpId powerUp = kNoPowerUp);

}  // namespace wardrun
