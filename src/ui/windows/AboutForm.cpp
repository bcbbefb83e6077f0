// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/AboutForm.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "help/HelpText.h"
#include "ui/common/Translation.h"
#include "ui/common/UiTexts.h"
#include "ui/common/WindowNames.h"
#include "ui/windows/Twips.h"

namespace fazmer::ui {

// Builds a window of fixed size with a read-only text, a notice line, a contact line and a button
// that closes it. The constructor makes and places the widgets, then calls SayAgain for their
// words; that call must come after all three members are set, since it writes through them.
// SayAgain can run again at any time to change the language in place. Closing deletes the window,
// so it must be made with new, and a plain pointer to it dangles afterwards.
AboutForm::AboutForm(const QIcon& icon) {
  setObjectName(kAboutWindowName);
  setWindowTitle(kAboutWindowTitle);
  setWindowIcon(icon);
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(Px(6345), Px(4095));
  move(Px(210), Px(945));

  text_ = new QPlainTextEdit(this);
  text_->setObjectName("Text1");
  text_->setGeometry(TwipsRect(0, 0, 6315, 3375));
  text_->setReadOnly(true);
  text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  auto* notice = new QLabel("                ", this);
  notice->setObjectName("Label1");
  notice->setGeometry(TwipsRect(0, 3390, 6255, 255));
  contact_ = new QLabel(this);
  contact_->setObjectName("Label2");
  contact_->setWordWrap(true);
  contact_->setGeometry(TwipsRect(120, 3640, 4815, 415));

  close_ = new QPushButton(this);
  close_->setObjectName("Command1");
  close_->setGeometry(TwipsRect(5040, 3720, 1215, 300));
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  SayAgain();
}

void AboutForm::SayAgain() {
  // Each CR LF pair becomes a single newline before the text is set.
  text_->setPlainText(QString::fromStdString(HelpText(InstalledWording())).replace("\r\n", "\n"));
  contact_->setText(Tr(kContactNotice));
  close_->setText(Tr(kClose));
}

}  // namespace fazmer::ui
