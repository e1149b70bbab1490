#pragma once

#include <QIcon>
#include <QWidget>

namespace fenlock {

/// Shows a picture, in a fixed size.
class PictureLabel : public QWidget {
    Q_OBJECT

public:
    /// In the size at which the picture was designed.
    explicit PictureLabel(const QString& name);
    PictureLabel(const QString& name, int side);

    /// Empty for an icon that is not one of our pictures.
    QString pictureName() const { return icon_.name(); }
    void setPicture(const QString& name);
    void setIcon(const QIcon& icon);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon icon_;
};

} // namespace fenlock
