// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#pragma once
// Message boxes over the windows of the program: each box stands over the window whose operation raised it, so that
// the user finds it where they were looking.
#include <QWidget>
#include <string>

#include "ports/Messages.h"
#include "ui/common/Translation.h"

namespace fazmer::ui {

// The program's message boxes, each shown over the window `over`, with their texts as the user reads them.
class WindowMessages {
 public:
  virtual ~WindowMessages() = default;
  virtual void Show(QWidget& over, MessageKind kind, const std::string& title, const std::string& text) = 0;
  virtual bool Ask(QWidget& over, const std::string& title, const std::string& text) = 0;
};

// The message boxes of one window's operations, as their ports reach them: all over that window,
// and in the user's language. The core names each text by its context and Russian source
// (model/UserTexts.h), said here once; the titles name the program and stay as they are.
class MessagesOver final : public Messages {
 public:
  MessagesOver(WindowMessages& boxes, QWidget& window) : boxes_(boxes), window_(window) {}
  void Show(MessageKind kind, const std::string& title, const UserText& text) override {
    boxes_.Show(window_, kind, title, Tr(text).toStdString());
  }
  bool Ask(const std::string& title, const UserText& text) override {
    return boxes_.Ask(window_, title, Tr(text).toStdString());
  }

 private:
  WindowMessages& boxes_;
  QWidget& window_;
};

}  // namespace fazmer::ui
