#pragma once
// The controls of a window as the core sees them, by the numbers of their names: Text(18) is
// the field Text18, Check(5) the check box Check5, Option(2) the option button Option2.
#include <string>

namespace fazmer {

class Controls {
 public:
  virtual ~Controls() = default;
  virtual std::string Text(int field) const = 0;
  virtual void SetText(int field, const std::string& text) = 0;
  // A display field showing a number. The window may put it on the screen later, when the
  // screen can show it, but before anything reads the field back.
  virtual void ShowNumber(int field, double value) = 0;
  virtual bool Check(int box) const = 0;
  virtual void SetCheck(int box, bool ticked) = 0;
  virtual bool Option(int option) const = 0;
  virtual void SelectOption(int option) = 0;
};

}  // namespace fazmer
