#pragma once
#include <string>

namespace fazmer {

// Modal message boxes.
class Messages {
 public:
  virtual ~Messages() = default;
  // A message with the OK button alone.
  virtual void Show(const std::string& title, const std::string& text) = 0;
  // A question with the buttons Yes and No; true for Yes.
  virtual bool Ask(const std::string& title, const std::string& text) = 0;
};

}  // namespace fazmer
