// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/common/FollowLanguage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <utility>
#include <vector>

namespace fazmer::ui {
namespace {

// The one listener of the application's LanguageChange, which comes as the translation changes; the widgets hear
// theirs only once the event loop runs.
class LanguageListener : public QObject {
 public:
  static LanguageListener& Of(QCoreApplication& application) {
    static QPointer<LanguageListener> listener;
    if (!listener) listener = new LanguageListener(application);
    return *listener;
  }

  void Add(QObject& owner, std::function<void()> say) {
    say();
    followers_.push_back({&owner, std::move(say)});
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != parent() || event->type() != QEvent::LanguageChange) return false;
    std::erase_if(followers_, [](const Follower& follower) { return !follower.owner; });
    const std::vector<Follower> followers = followers_;
    for (const Follower& follower : followers)
      if (follower.owner) follower.say();
    return false;
  }

 private:
  explicit LanguageListener(QCoreApplication& application) : QObject(&application) {
    application.installEventFilter(this);
  }

  struct Follower {
    QPointer<QObject> owner;
    std::function<void()> say;
  };
  std::vector<Follower> followers_;
};

}  // namespace

void FollowLanguage(QObject& owner, std::function<void()> say) {
  LanguageListener::Of(*QCoreApplication::instance()).Add(owner, std::move(say));
}

}  // namespace fazmer::ui
