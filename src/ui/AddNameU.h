#pragma once

#include <QDialog>

class QLineEdit;
class QToolButton;
class TShapedForm;

// The shield-shaped board on which a learner who ends a practice types a
// name for the results history. However it is closed, it yields the name,
// which may be empty.
class TfrmName : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmName(QWidget *parent = nullptr);

    TShapedForm *ShapedForm1 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QLineEdit *txtName = nullptr;

    // The name typed, at most 20 characters; set when the board closes.
    QString playerName() const { return m_playerName; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_playerName;
};
