#include "ui/CAboutDlg.h"

#include <QImage>
#include <QPixmap>

#include "resources/ResourceStore.h"
#include "ui/AboutInfo.h"
#include "ui/DialogUnits.h"

namespace ostrel {

namespace {

QPixmap LoadBitmap(int id)
{
    const auto bytes = FindResource(ResourceType::Bitmap, id);
    if (!bytes) {
        return QPixmap();
    }
    return QPixmap::fromImage(QImage::fromData(bytes->data(), static_cast<int>(bytes->size()), "BMP"));
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent), m_version(this), m_notice(this), m_ok(this), m_link(this), m_picture(this)
{
    InitDialog();
}

void CAboutDlg::InitDialog()
{
    setWindowTitle(tr("About Ostrel"));
    setFont(DialogUnits::DialogFont());
    const DialogUnits du(font());
    setFixedSize(du.X(125), du.Y(157));

    m_version.setTextFormat(Qt::PlainText);
    m_version.setText(tr(about::kVersionText));
    m_version.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_version.setGeometry(du.Rect(25, 5, 75, 8));

    // The notice wraps onto as many lines as it needs above the picture.
    m_notice.setTextFormat(Qt::PlainText);
    m_notice.setText(tr(about::kRightsNotice));
    m_notice.setWordWrap(true);
    m_notice.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_notice.setGeometry(du.Rect(7, 15, 115, 19));

    m_ok.setText(tr("OK"));
    m_ok.setDefault(true);
    m_ok.setGeometry(du.Rect(37, 136, 50, 14));
    connect(&m_ok, &QPushButton::clicked, this, &QDialog::accept);

    // The picture keeps its own size inside a sunken edge.
    const QPixmap picture = LoadBitmap(IDB_PICTURE);
    m_picture.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_picture.setLineWidth(1);
    m_picture.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picture.setPixmap(picture);
    const QRect pictureBox = du.Rect(10, 35, 105, 74);
    if (picture.isNull()) {
        m_picture.setGeometry(pictureBox);
    } else {
        const int frame = 2 * m_picture.frameWidth();
        m_picture.setGeometry(pictureBox.x(), pictureBox.y(), picture.width() + frame, picture.height() + frame);
    }

    // The link's text and target are the home page; attaching it underlines
    // it and fits it to its text.
    m_link.setText(QString::fromUtf8(about::kHomePage));
    m_link.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_link.setGeometry(du.Rect(23, 120, 89, 8));
    m_link.SetTarget(QString::fromUtf8(about::kHomePage));
    m_link.Attach();

    m_ok.setFocus(Qt::OtherFocusReason);
}

}  // namespace ostrel
