// What a designer window gives the conformance suite that every designer
// passes (tests/conformance): how to open it, one input it calculates, one box
// with a text its rule refuses, and the texts a user must see, typed by hand
// from the designer's own texts (never read back from the window).
//
// The suite reaches the window's shell by its object name "designer_shell".
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "ui/app_context.h"

namespace kov::test {

struct ExpectedPrompt {
  QString text;
  QString title;
};

struct DesignerDescriptor {
  std::string name;  // the test parameter's name: letters, digits, '_'
  std::function<std::unique_ptr<QDialog>(ui::AppContext&)> make;
  // Puts one input the calculation accepts into the window (the window's
  // defaults may already be one: then nothing to do).
  std::function<void(QDialog&)> enter_valid_input;
  // A validated box and a text its rule refuses, with the box's message.
  QString refused_box;
  QString refused_text;
  ExpectedPrompt refusal;
  // The result file: the header of a save on Saturday 12 December 2026
  // (UTF-8, CR LF), and the Save As dialog's title, filter, index and flags.
  std::string expected_header;
  QString save_dialog_title;
  QString save_default_name;  // offered in the name box at the first save
  QString save_filter;
  int save_filter_index = 0;
  int save_flags = 0;
  // The prompts of the result cycle.
  ExpectedPrompt not_calculated;  // Save before a calculation
  QString file_in_use;            // a file another program holds (error icon, title as not_calculated)
  ExpectedPrompt return_question;
  ExpectedPrompt close_question;
  QString viewer_caption;
  // False where the result file is shared for the whole run (a new visit
  // goes on appending to it).
  bool visit_forgets_file = true;
  // A Yes to a leave question whose save did not complete asks the
  // close-box question (again); false where it keeps the window open at
  // once.
  bool unsaved_yes_asks_again = false;
  // With unsaved_yes_asks_again: a Yes to the close-box question whose save
  // did not complete keeps the window open (the close box asks only once).
  bool close_yes_unsaved_stays = false;
};

// Names the designer in test output (instead of the descriptor's bytes).
inline void PrintTo(const DesignerDescriptor& d, std::ostream* os) { *os << d.name; }

}  // namespace kov::test
