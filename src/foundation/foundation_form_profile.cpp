/*
 * Builds the designer shell's profile for either foundation window from that window's result
 * texts. It sets the object name and caption and places the viewer by the shared constants. It
 * pairs each of the three prompts' common question with the window's own title, and attaches the
 * result file family. The four flags fix leave and close behaviour that both windows share.
 */
#include "foundation/foundation_form_profile.h"

namespace kov::foundation {

ui::ViewerPlacement foundation_viewer_placement(FoundationWindow window) {
  ui::ViewerPlacement v;
  v.caption = QString::fromUtf8(foundation_result_texts(window).viewer_caption);
  v.left = kFoundationViewerLeft;
  v.top = kFoundationViewerTop;
  v.width = kFoundationViewerWidth;
  v.text_width = kFoundationViewerTextWidth;
  return v;
}

ui::DesignerProfile foundation_designer_profile(FoundationWindow window) {
  const FoundationResultTexts& t = foundation_result_texts(window);
  ui::DesignerProfile p;
  p.object_name = QString::fromUtf8(t.object_name);
  p.title = QString::fromUtf8(t.window_caption);
  p.viewer = foundation_viewer_placement(window);
  p.display_needs_result =
      ui::PromptText{QString::fromUtf8(kFoundationDisplayState0), QString::fromUtf8(t.message_title)};
  p.return_prompt = {QString::fromUtf8(kFoundationReturnQuestion), QString::fromUtf8(t.return_title)};
  p.close_prompt = {QString::fromUtf8(kFoundationCloseQuestion), QString::fromUtf8(t.close_title)};
  p.file = foundation_result_file_family(window);
  // Each visit starts a new result file; a Yes whose save did not complete
  // keeps the window open with its results.
  p.forget_file_on_leave = true;
  p.unsaved_yes_asks_again = false;
  p.close_yes_unsaved_stays = false;
  p.refusal_replaces_report = false;
  return p;
}

}  // namespace kov::foundation
