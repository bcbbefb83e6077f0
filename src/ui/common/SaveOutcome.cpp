#include "ui/common/SaveOutcome.h"

namespace fazmer::ui {

QString SaveOutcome(const SaveWords& words, const QString& file, const WriteResult& result) {
  if (result) return words.saved + file;
  return QString(words.failure) + ": " + file + ": " + result.failure;
}

}  // namespace fazmer::ui
