// What it takes to open each hospital: enough stars from all hospitals together, or diamonds.
#pragma once

#include <string>
#include <string_view>

namespace wardrun {

struct HospitalOffer {
  // From 0, as the pictures and the stored purchases count.
  int index;
  // The two texts are translation keys.
  std::string_view name;
  int starsNeeded;
  int diamondPrice;
  std::string_view description;

  int hospital() const { return index + 1; }
  bool isOpen() const;
  void markPurchased() const;
  std::string picture(bool open) const;
};

inline constexpr HospitalOffer kHospitalOffers[] = {
    {0, "General Hospital", 0, 0,
     "Become a doctor and cure a number of patients with fever, head injury, nose surgery & many "
     "more."},
    {1, "Dental Hospital", 45, 100,
     "Treat a number of people from dental problems by performing braces surgery, crack filling, "
     "gum disease treatment, tonsil infection, etc."},
    {2, "Surgery Hospital", 100, 180,
     "In this hospital, you need to perform hand surgery, leg surgery, knee surgery, x-ray, "
     "plaster, blood pressure, etc. to cure patients."},
};

int starTotal();

}  // namespace wardrun
