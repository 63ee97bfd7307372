// The drawing windows that can print, by their Print_Owner name.  An owner
// registers itself while its window is open (PrintOwnerRegistration) and the
// graphics print dialog looks it up by the hand-off's Print_Owner.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ui/print_owner.h"

namespace kov::ui {

class PrintOwners {
 public:
  void add(std::string_view name, PrintOwner& owner);
  // Removes `owner` if it is the one registered under `name`.
  void remove(std::string_view name, const PrintOwner& owner);
  // The owner registered under `name`; nullptr when there is none.
  PrintOwner* find(std::string_view name) const;

 private:
  std::map<std::string, PrintOwner*, std::less<>> owners_;
};

// Registers an owner for the lifetime of this object.
class PrintOwnerRegistration {
 public:
  PrintOwnerRegistration(PrintOwners& owners, std::string_view name, PrintOwner& owner);
  ~PrintOwnerRegistration();
  PrintOwnerRegistration(const PrintOwnerRegistration&) = delete;
  PrintOwnerRegistration& operator=(const PrintOwnerRegistration&) = delete;

 private:
  PrintOwners& owners_;
  std::string name_;
  PrintOwner& owner_;
};

}  // namespace kov::ui
