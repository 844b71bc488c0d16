#include "kit/control.h"

#include "kit/control_tree.h"

namespace kit {

Control::Control(ControlTree& tree, const ControlDefinition& definition)
    : tree_(tree),
      definition_(definition),
      parent_(definition.parent.name.empty() ? nullptr
                                             : &tree.Find<Control>(definition.parent.name)) {}

Rect Control::Bounds() const {
  return definition_.rect.Moved((parent_ ? parent_->Bounds() : tree_.Stage()).Origin());
}

bool Control::IsVisible() const {
  return !parent_ || (parent_->ShowsPage(definition_.parent.page) && parent_->IsVisible());
}

void Control::Invalidate() const {
  if (IsVisible()) tree_.Invalidate(Bounds());
}

void Control::Raise(int argument) const {
  if (onEvent) onEvent(argument);
}

void Control::StartTimer(int milliseconds) const { tree_.StartTimer(*this, milliseconds); }

bool Control::IsHovered() const { return tree_.input.Hovered() == this; }

bool Control::IsPressed() const { return tree_.input.Captured() == this; }

bool Control::HasFocus() const { return tree_.input.Focused() == this; }

bool Control::ShowsFocus() const { return HasFocus() && tree_.input.KeyboardInUse(); }

const Palette& Control::Colors() const { return tree_.palette; }

Image& Control::ImageAt(std::size_t index) const {
  return tree_.images.Get(definition_.images[index]);
}

void Control::DrawImage(Canvas& canvas, std::size_t index, const Rect& rect) const {
  canvas.Draw(ImageAt(index).Frame(rect.Extent()), rect.Origin());
}

void Control::WriteCaption(Canvas& canvas, const Rect& rect, Color color, Align align) const {
  const Font font = tree_.fonts.Fitting(definition_.text, definition_.font, rect.Extent());
  canvas.Write(definition_.text, rect, tree_.fonts.Get(font), color, align);
}

}  // namespace kit
