/*
 * Runs one text edit at a time: a press starts a coroutine that blinks the caret each frame and
 * folds typed characters into the text, until Enter, Escape or a cleared interactable flag ends
 * it. The edited field sits in one shared reference, so starting an edit first ends the edit in
 * another field. Text entry in Input is switched on and off together with the edit.
 */
#include "engine/ui/text_field.h"

#include "engine/async/wait.h"
#include "engine/base/app_static.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/text/utf8.h"
#include "engine/ui/paint.h"
#include "engine/ui/text.h"

namespace Tillory {
namespace {

constexpr char32_t kMask = U'•';
constexpr float kBlinkSeconds = 1;
constexpr float kCaretWidth = 2;
constexpr float kSelectionAlpha = 0.3f;

AppStatic<Ref<TextField>> focused;

}  // namespace

TextField* TextField::Focused() { return *focused; }

void TextField::SetText(std::string_view value) {
  text = value;
  if (placeholder) placeholder->SetVisible(text.empty());
  if (!label) return;
  label->SetRichText(false);
  // One dot for each decoded character, not for each byte: three two-byte letters give three dots.
  label->SetText(masked ? Utf8::Encode(std::u32string(Utf8::Decode(text).size(), kMask)) : text);
}

// The selection goes before BeginEdit, which returns early when this field is already being
// edited. So a first press ends up with all selected, and a second one with the caret alone.
void TextField::OnPointerClick(const PointerData& /*pointer*/) {
  ChangeLook(allSelected, false);
  BeginEdit();
}

void TextField::BeginEdit() {
  if (Editing() || !interactable || !ActiveAndEnabled()) return;
  if (TextField* other = Focused()) other->EndEdit();
  *focused = this;
  ChangeLook(allSelected, !text.empty());
  Input::SetTextEntry(true);
  edit = StartRoutine(Edit());
}

void TextField::EndEdit() {
  if (!Editing()) return;
  *focused = nullptr;
  edit.Stop();
  Input::SetTextEntry(false);
  ChangeLook(caretShown, false);
  ChangeLook(allSelected, false);
  onEndEdit.Raise(text);
}

void TextField::OnDisable() { EndEdit(); }

Routine TextField::Edit() {
  const float began = Time::RealNow();
  do {
    ChangeLook(caretShown, Repeat(Time::RealNow() - began, kBlinkSeconds) < kBlinkSeconds / 2);
    // Waiting before the first read keeps the input of the frame that began the edit out of it.
    co_await NextFrame();
    TakeTyping();
  } while (interactable && !Input::KeyPressed(Key::Enter) && !Input::KeyPressed(Key::Escape));
  EndEdit();
  if (Input::KeyPressed(Key::Enter)) onSubmit.Raise(text);
}

void TextField::TakeTyping() {
  if (Input::KeyPressed(Key::Right) || Input::KeyPressed(Key::End)) ChangeLook(allSelected, false);
  const bool erase = Input::KeyTyped(Key::Backspace);
  if (!erase && Input::TypedText().empty()) return;
  // ChangeLook answers true only if all was selected, so this one call drops the selection and
  // starts from nothing. Backspace has then erased everything and finds no character to pop.
  std::u32string characters = ChangeLook(allSelected, false) ? U"" : Utf8::Decode(text);
  if (erase && !characters.empty()) characters.pop_back();
  for (const char32_t typed : Utf8::Decode(Input::TypedText())) {
    if (typed >= U' ' && std::ssize(characters) < characterLimit) characters += typed;
  }
  const std::string edited = Utf8::Encode(characters);
  if (edited == text) return;
  SetText(edited);
  onValueChanged.Raise(text);
}

void TextField::PaintOverChildren(const PaintState& state, const Rect& rect) {
  if (!label || !(caretShown || allSelected)) return;
  Rect mark = Transformed(label->Transform()->ToParent(rect), label->TextBounds());
  if (!allSelected) {
    // The caret stands where the text ends: at the left edge when it runs right to left, else at
    // the right.
    mark.min.x = label->RightToLeft() ? mark.min.x - kCaretWidth : mark.max.x;
    mark.max.x = mark.min.x + kCaretWidth;
  }
  state.Add({.rect = mark, .color = label->GetColor().WithAlpha(allSelected ? kSelectionAlpha : 1)});
}

}  // namespace Tillory
