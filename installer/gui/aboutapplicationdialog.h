#ifndef OMBRIX_ABOUTAPPLICATIONDIALOG_H
#define OMBRIX_ABOUTAPPLICATIONDIALOG_H

#include <QDialog>

namespace Ombrix {
class PackageManagerCore;
}

// The about box of an installer or maintenance tool: the product's window icon, the toolkit version,
// the Qt version, the build date and the source revision, with a Close button. Sizes itself to its
// contents. Reads the core only while it is built; owns nothing but its child widgets. Application
// thread; never fails.
class AboutApplicationDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(AboutApplicationDialog)

public:
    explicit AboutApplicationDialog(Ombrix::PackageManagerCore *core, QWidget *parent = nullptr);
};

#endif // OMBRIX_ABOUTAPPLICATIONDIALOG_H
