/*
 * Builds a fixed 200 × 200 window whose shaped form takes the shield picture and black captions,
 * with a cross button that closes the window and a name field laid over the board.
 */
#include "ShapedExample.h"

#include "ShapedForm.h"
#include "ShieldPicture.h"

#include <QLineEdit>
#include <QToolButton>

ShapedExample::ShapedExample(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Add your name"));
    setFixedSize(200, 200);
    auto *shape = new TShapedForm(this);
    shape->setPicture(shieldPicture());
    shape->setCaptionColor(Qt::black);

    auto *close = new QToolButton(this);
    close->setText(QStringLiteral("×"));
    close->setAutoRaise(true);
    // The button sits at the right end of the picture's dark title strip, which runs from y 5 to
    // 28.
    close->setGeometry(165, 10, 16, 15);
    close->setStyleSheet(QStringLiteral("color: white; border: none;"));
    connect(close, &QToolButton::clicked, this, &QWidget::close);

    auto *name = new QLineEdit(this);
    name->setMaxLength(20);
    // The field lies just below the painted prompt, whose text box ends at y 120.
    name->setGeometry(30, 134, 137, 21);
    name->setFocus();

    shape->setActive(true);
}
