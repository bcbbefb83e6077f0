// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 the Fazmer3 maintainers
#include "ui/windows/AboutForm.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "help/HelpText.h"
#include "ui/common/UiTexts.h"
#include "ui/common/WindowNames.h"
#include "ui/windows/Twips.h"

namespace fazmer::ui {

AboutForm::AboutForm(const QIcon& icon) {
  setObjectName(kAboutWindowName);
  setWindowTitle(kAboutWindowTitle);
  setWindowIcon(icon);
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(Px(6345), Px(4095));
  move(Px(210), Px(945));

  auto* text = new QPlainTextEdit(this);
  text->setObjectName("Text1");
  text->setGeometry(TwipsRect(0, 0, 6315, 3375));
  text->setReadOnly(true);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text->setPlainText(QString::fromStdString(HelpText()).replace("\r\n", "\n"));

  auto* notice = new QLabel("                ", this);
  notice->setObjectName("Label1");
  notice->setGeometry(TwipsRect(0, 3390, 6255, 255));
  auto* contact = new QLabel(kContactNotice, this);
  contact->setObjectName("Label2");
  contact->setWordWrap(true);
  contact->setGeometry(TwipsRect(120, 3640, 4815, 415));

  auto* close = new QPushButton(kClose, this);
  close->setObjectName("Command1");
  close->setGeometry(TwipsRect(5040, 3720, 1215, 300));
  connect(close, &QPushButton::clicked, this, &QWidget::close);
}

}  // namespace fazmer::ui
