/*
 * Keeps one owner pointer per name. A registration adds its owner when made and removes it when
 * destroyed. remove erases an entry only while it still points at that same owner.
 */
#include "ui/print_owners.h"

namespace kov::ui {

void PrintOwners::add(std::string_view name, PrintOwner& owner) {
  // Adding again under a name already present replaces the earlier owner.
  owners_[std::string(name)] = &owner;
}

void PrintOwners::remove(std::string_view name, const PrintOwner& owner) {
  const auto it = owners_.find(name);
  if (it != owners_.end() && it->second == &owner) owners_.erase(it);
}

PrintOwner* PrintOwners::find(std::string_view name) const {
  const auto it = owners_.find(name);
  return it == owners_.end() ? nullptr : it->second;
}

PrintOwnerRegistration::PrintOwnerRegistration(PrintOwners& owners, std::string_view name,
                                               PrintOwner& owner)
    : owners_(owners), name_(name), owner_(owner) {
  owners_.add(name_, owner_);
}

PrintOwnerRegistration::~PrintOwnerRegistration() { owners_.remove(name_, owner_); }

}  // namespace kov::ui
