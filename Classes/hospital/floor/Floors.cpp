/*
 * Turns a hospital's id into a scene by choosing the subclass that passes the matching plan to
 * `Floor`, after noting the id in `Running_View`.
 */
#include "hospital/floor/Floors.h"

#include "hospital/floor/Floor.h"

namespace wardrun {

class GeneralHospital : public Floor {
 public:
  GeneralHospital() : Floor(kGeneralPlan) {}
};

class DentistHospital : public Floor {
 public:
  DentistHospital() : Floor(kDentistPlan) {}
};

class LH_SurgeryHospital : public Floor {
 public:
  LH_SurgeryHospital() : Floor(kSurgeryPlan) {}
};

Build<Scene> createFloorScene(int hospital) {
  Running_View = hospital;
  switch (hospital) {
    case kDentist: return sceneWith<DentistHospital>();
    case kSurgery: return sceneWith<LH_SurgeryHospital>();
    // Any id but those two opens the general hospital.
    default: return sceneWith<GeneralHospital>();
  }
}

}  // namespace wardrun
