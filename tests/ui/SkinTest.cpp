#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "tests/ui/UiTestSupport.h"
#include "ui/PanelSurface.h"
#include "ui/StepPanel.h"

using namespace valedix;

namespace {

const QRgb kFill = qRgb(245, 245, 245);
const QRgb kGrey = qRgb(128, 128, 128);
const QRgb kPanelColour = qRgb(225, 225, 225);

// The tab's measurements for a title, in the font the tab is to use.
struct TitleMetrics {
  int w;
  int h;
  int ascent;
};

QFont TitleFont(const QWidget* panel) {
  QFont font = panel->font();
  font.setFamily("Arial");
  font.setPointSize(9);
  font.setBold(true);
  return font;
}

TitleMetrics Measure(const QWidget* panel, const QString& title) {
  const QFontMetrics metrics(TitleFont(panel));
  return {metrics.horizontalAdvance(title), metrics.height(), metrics.ascent()};
}

QString Hex(QRgb colour) { return QString::number(colour & 0xffffff, 16).rightJustified(6, '0'); }

}  // namespace

class SkinTest : public test::MainWindowTestBase {
  Q_OBJECT

 private:
  QImage m_shot;    // the whole window as last grabbed
  QPoint m_origin;  // the top-left corner of the panel being looked at, in the window

  QList<TStepPanel*> Panels() const {
    return {ui->Panel1, ui->Panel2, ui->Panel3, ui->Panel4, ui->Panel5};
  }
  // Grabs the window and looks at `panel` from then on.
  void Grab(const QWidget* panel) {
    m_shot = m_form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    m_origin = panel->pos();
  }
  // A pixel of the grab, at panel coordinates.
  QRgb At(int x, int y) const { return m_shot.pixel(m_origin + QPoint(x, y)); }
  // What the window's tiling puts at that place.
  QRgb Tile(int x, int y) const {
    const QPoint p = m_origin + QPoint(x, y);
    return ui->BGImage->Picture()->Bitmap().pixel(p.x() % 500, p.y() % 500);
  }
  // Checks one pixel, naming it when it is wrong.
  bool Is(int x, int y, QRgb expected, const char* what) const {
    if (At(x, y) == expected) return true;
    qWarning("%s at (%d, %d) of the panel: %s, expected %s", what, x, y, qPrintable(Hex(At(x, y))),
             qPrintable(Hex(expected)));
    return false;
  }
  bool IsTile(int x, int y, const char* what) const { return Is(x, y, Tile(x, y), what); }
  // The share of a rectangle's pixels that have exactly the page colour.
  double FillShare(QRect rect) const {
    int fill = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      for (int x = rect.left(); x <= rect.right(); ++x) fill += At(x, y) == kFill;
    }
    return double(fill) / (rect.width() * rect.height());
  }
  int DarkPixels(QRect rect) const {
    int dark = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      for (int x = rect.left(); x <= rect.right(); ++x) dark += qRed(At(x, y)) < 100;
    }
    return dark;
  }
  // The title as the tab should show it: drawn on the page colour at (10, 3), clipped to its cell.
  QImage ExpectedTitle(const QWidget* panel, const QString& title) const {
    const TitleMetrics m = Measure(panel, title);
    QImage expected(m.w, m.h, QImage::Format_RGB32);
    expected.fill(kFill);
    QPainter painter(&expected);
    painter.setFont(TitleFont(panel));
    painter.setPen(panel->palette().color(QPalette::WindowText));
    painter.drawText(QPoint(0, m.ascent), title);
    return expected;
  }
  QImage ShownTitle(const QWidget* panel, const QString& title) const {
    const TitleMetrics m = Measure(panel, title);
    return m_shot.copy(QRect(m_origin + QPoint(10, 3), QSize(m.w, m.h)));
  }

 private slots:
  void PageIsOutlinedAndFilledWithOneSquareCorner() {
    Grab(ui->Panel1);
    const int W = 697, H = 409, top = Measure(ui->Panel1, "Step 1.").h + 6;
    // Grey edges on the left column, the top row, and the last column and row inside (W, H).
    for (int x = 10; x < W - 10; ++x) {
      QVERIFY(Is(x, top, kGrey, "top edge"));
      QVERIFY(Is(x, H - 1, kGrey, "bottom edge"));
      QVERIFY(IsTile(x, H, "below the page"));
    }
    for (int y = 0; y < H - 10; ++y) {
      QVERIFY(Is(0, y, kGrey, "left edge"));
      QVERIFY(IsTile(-1, y, "left of the page"));
    }
    for (int y = top + 10; y < H - 10; ++y) {
      QVERIFY(Is(W - 1, y, kGrey, "right edge"));
      QVERIFY(IsTile(W, y, "right of the page"));
    }
    // The fill runs right up to the outline, the square corner included; Panel1 has nothing here.
    for (int x = 1; x < W - 5; ++x) QVERIFY(Is(x, top + 1, kFill, "fill under the top edge"));
    for (int y = top + 1; y < H - 5; ++y) QVERIFY(Is(1, y, kFill, "fill inside the left edge"));
    for (int x = 5; x < W - 5; ++x) QVERIFY(Is(x, H - 2, kFill, "fill above the bottom edge"));
    // The other three corners are rounded: their corner pixels show the window's tiles, and
    // the outline turns within the corner ellipse's 10 pixels.
    const QList<QPoint> corners = {{W - 1, top}, {0, H - 1}, {W - 1, H - 1}};
    for (QPoint corner : corners) QVERIFY(IsTile(corner.x(), corner.y(), "rounded corner"));
    QVERIFY(Is(W - 6, top, kGrey, "top-right arc"));
    QVERIFY(Is(W - 1, top + 5, kGrey, "top-right arc"));
    QVERIFY(Is(0, H - 6, kGrey, "bottom-left arc"));
    QVERIFY(Is(5, H - 1, kGrey, "bottom-left arc"));
    QVERIFY(Is(W - 6, H - 1, kGrey, "bottom-right arc"));
    QVERIFY(Is(W - 1, H - 6, kGrey, "bottom-right arc"));
  }

  void TabFollowsTheMeasuredTitle_data() {
    QTest::addColumn<QString>("title");
    QTest::newRow("step title") << "Step 1.";
    QTest::newRow("longer title") << "Step 1. Type the text of your pop-up";
  }
  void TabFollowsTheMeasuredTitle() {
    QFETCH(QString, title);
    ui->Panel1->SetCaption(title);
    Grab(ui->Panel1);
    const TitleMetrics m = Measure(ui->Panel1, title);
    const int w = m.w, h = m.h, W = 697;
    // The tab is h + 6 high: its left side runs from the top row down to the page's top edge.
    for (int y = 0; y <= h + 6; ++y) QVERIFY(Is(0, y, kGrey, "tab's left side"));
    for (int x = 0; x < W; ++x) QVERIFY(IsTile(x, -1, "above the tab"));
    // Its top edge ends at w - h + 29; its right side slopes down at 45 degrees to w + 35 on
    // the page's top edge, with the window's tiles beside it.
    for (int x = 0; x <= w - h + 29; ++x) QVERIFY(Is(x, 0, kGrey, "tab's top edge"));
    for (int y = 0; y <= h + 6; ++y) {
      const int side = w - h + 29 + y;
      QVERIFY(Is(side, y, kGrey, "tab's right side"));
      QVERIFY(Is(side - 1, y, y == 0 || y == h + 6 ? kGrey : kFill, "inside the tab's side"));
      if (y == h + 6) break;
      for (int x = side + 1; x < W; ++x) QVERIFY(IsTile(x, y, "beside the tab"));
    }
    QVERIFY(Is(w + 35, h + 6, kGrey, "tab's base"));
    QVERIFY(Is(w + 36, h + 6, kGrey, "page's top edge"));
    // The title is on the tab and nowhere else above the page.
    QCOMPARE(ShownTitle(ui->Panel1, title), ExpectedTitle(ui->Panel1, title));
    QCOMPARE(FillShare(QRect(1, 1, 8, h + 5)), 1.0);
    QCOMPARE(FillShare(QRect(10 + w, 1, w - h + 29 - (10 + w), h + 5)), 1.0);
  }

  void EachPanelPaintsItsOwnTitle() {
    for (int step = 1; step <= 5; ++step) {
      GoToStep(step);
      TStepPanel* panel = Panels()[step - 1];
      Grab(panel);
      const QString title = QString("Step %1.").arg(step);
      QCOMPARE(ShownTitle(panel, title), ExpectedTitle(panel, title));
      QVERIFY(DarkPixels(QRect(QPoint(10, 3), QSize(Measure(panel, title).w, 12))) > 20);
    }
    // The title takes the window-text colour that the panel inherits from the window.
    QPalette palette = m_form->palette();
    palette.setColor(QPalette::WindowText, QColor(160, 0, 0));
    m_form->setPalette(palette);
    Grab(ui->Panel5);
    QCOMPARE(ShownTitle(ui->Panel5, "Step 5."), ExpectedTitle(ui->Panel5, "Step 5."));
    QCOMPARE(ui->Panel5->palette().color(QPalette::WindowText), QColor(160, 0, 0));
  }

  void PanelsOwnCaptionNeverShows() {
    // A panel with nothing on it shows its caption in its middle until it is skinned.
    auto* panel = new TStepPanel(m_form);
    panel->setGeometry(16, 40, 697, 409);
    panel->SetCaption("Step 9. Hidden in the middle");
    panel->show();
    panel->raise();
    const QRect middle(200, 150, 297, 100);
    Grab(panel);
    QVERIFY(DarkPixels(middle) > 20);
    m_form->Skin().SkinPanel(panel);
    Grab(panel);
    QCOMPARE(FillShare(middle), 1.0);
    QVERIFY(DarkPixels(QRect(10, 3, 200, 12)) > 20);
  }

  void LabelsShowThePageBehindTheirText_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("label");
    QTest::newRow("Label2") << 1 << "Label2";
    QTest::newRow("Label8") << 2 << "Label8";
    QTest::newRow("Label5") << 3 << "Label5";
    QTest::newRow("Label4") << 4 << "Label4";
    QTest::newRow("Label3") << 5 << "Label3";
  }
  void LabelsShowThePageBehindTheirText() {
    QFETCH(int, step);
    QFETCH(QString, label);
    GoToStep(step);
    auto* control = m_form->findChild<QLabel*>(label);
    QVERIFY(control && control->isVisible());
    QVERIFY(!control->autoFillBackground());
    Grab(control->parentWidget());
    // Between the letters and lines lies the page; the letters are drawn on it, above it.
    const QRect area = control->geometry();
    QVERIFY2(FillShare(area) > 0.6, qPrintable(QString::number(FillShare(area))));
    QVERIFY(DarkPixels(area) > area.width() / 4);
  }

  void RadioButtonsSitOnThePageColour() {
    GoToStep(4);
    Grab(ui->Panel4);
    for (QRadioButton* option : {ui->SameHTML, ui->NewHTML}) {
      QCOMPARE(option->palette().color(option->backgroundRole()), QColor(kFill));
      QVERIFY(!option->autoFillBackground());
      const QRect area = option->geometry();
      QVERIFY2(FillShare(area) > 0.6, qPrintable(QString::number(FillShare(area))));
      // Past the end of the caption there is nothing but the page.
      QCOMPARE(FillShare(QRect(area.right() - 10, area.top(), 11, area.height())), 1.0);
      QVERIFY(DarkPixels(area) > 100);
    }
  }

  void BoxesAndButtonsKeepTheirColours() {
    int checked = 0;
    for (TStepPanel* panel : Panels()) {
      for (QWidget* child : panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child == ui->CopyOfStep2Html) continue;  // the wizard colours it, not the skin
        if (!qobject_cast<QLineEdit*>(child) && !qobject_cast<QPlainTextEdit*>(child) &&
            !qobject_cast<QPushButton*>(child)) {
          continue;
        }
        QVERIFY2(child->palette() == QApplication::palette(child), qPrintable(child->objectName()));
        ++checked;
      }
    }
    QCOMPARE(checked, 15);
  }

  void OnlyDirectChildrenAreRestyled() {
    // A panel holding every kind of control, one of them a panel with controls of its own.
    TStepPanel panel;
    panel.resize(300, 200);
    auto* label = new QLabel("label", &panel);
    label->setAutoFillBackground(true);
    auto* radio = new QRadioButton("radio", &panel);
    auto* edit = new QLineEdit(&panel);
    auto* button = new QPushButton("button", &panel);
    auto* inner = new TStepPanel(&panel);
    auto* innerLabel = new QLabel("inner label", inner);
    innerLabel->setAutoFillBackground(true);
    auto* innerRadio = new QRadioButton("inner radio", inner);
    auto* innerPanel = new TStepPanel(inner);
    const QColor innerPanelColour = innerPanel->Color();
    const QPalette radioPalette = innerRadio->palette();
    const QPalette editPalette = edit->palette(), buttonPalette = button->palette();
    const QObjectList childrenBefore = panel.children();

    m_form->Skin().SkinPanel(&panel);

    QCOMPARE(panel.Color(), QColor(kPanelColour));
    QVERIFY(panel.ParentBackground());
    QVERIFY(!label->autoFillBackground());
    QCOMPARE(radio->palette().color(radio->backgroundRole()), QColor(kFill));
    QCOMPARE(inner->Color(), QColor(kFill));
    QCOMPARE(edit->palette(), editPalette);
    QCOMPARE(button->palette(), buttonPalette);
    QVERIFY(innerLabel->autoFillBackground());
    QCOMPARE(innerRadio->palette(), radioPalette);
    QCOMPARE(innerPanel->Color(), innerPanelColour);
    QVERIFY(innerPanelColour != QColor(kFill));
    // One surface more, at the back, and the same children otherwise.
    QObjectList added = panel.children();
    for (QObject* child : childrenBefore) added.removeOne(child);
    QCOMPARE(added.size(), 1);
    QVERIFY(qobject_cast<TPanelSurface*>(added.first()));
    QCOMPARE(panel.children().first(), added.first());
  }

  void SurfaceCoversItsPanelAndTakesNoClicks() {
    QCOMPARE(m_form->Skin().Surfaces().size(), 5);
    for (TStepPanel* panel : Panels()) {
      const auto surfaces =
          panel->findChildren<TPanelSurface*>(QString(), Qt::FindDirectChildrenOnly);
      QCOMPARE(surfaces.size(), 1);
      QVERIFY(m_form->Skin().Surfaces().contains(surfaces.first()));
      QCOMPARE(surfaces.first()->geometry(), panel->rect());
      QVERIFY(surfaces.first()->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    // A click on the page goes to the panel, and one on a control to that control.
    QCOMPARE(m_form->childAt(ui->Panel1->mapTo(m_form, QPoint(50, 200))), ui->Panel1);
    QCOMPARE(m_form->childAt(ui->Panel1->mapTo(m_form, ui->Label2->geometry().center())),
             ui->Label2);

    // The surface keeps its panel's size, and the page is drawn to the new size.
    ui->Panel1->resize(400, 300);
    TPanelSurface* surface = ui->Panel1->findChild<TPanelSurface*>();
    QCOMPARE(surface->size(), QSize(400, 300));
    Grab(ui->Panel1);
    QVERIFY(Is(399, 30, kGrey, "right edge"));
    QVERIFY(IsTile(400, 30, "right of the page"));
    QVERIFY(Is(50, 299, kGrey, "bottom edge"));
    QVERIFY(IsTile(50, 300, "below the page"));
  }

  void TilesShowBesideTheTabAndInTheRoundedCorners() {
    for (int step : {1, 4}) {
      GoToStep(step);
      TStepPanel* panel = Panels()[step - 1];
      Grab(panel);
      const TitleMetrics m = Measure(panel, panel->Caption());
      const int w = m.w, h = m.h;
      // From the tab's side to the window's right edge, across the panel's edge at 697.
      for (int y = 0; y < h + 6; ++y) {
        for (int x = w + 36; x < 729 - 16; ++x) QVERIFY(IsTile(x, y, "beside the tab"));
      }
      const int W = 697, H = 409, top = h + 6;
      for (QPoint p : {QPoint(W - 1, top), QPoint(W - 2, top), QPoint(W - 1, top + 1),
                       QPoint(0, H - 1), QPoint(1, H - 1), QPoint(0, H - 2), QPoint(W - 1, H - 1),
                       QPoint(W - 2, H - 1), QPoint(W - 1, H - 2)}) {
        QVERIFY(IsTile(p.x(), p.y(), "rounded corner"));
      }
    }
  }

  // Laid in layout pixels, the page, the tab, the joining line and the squared-off corner round
  // apart at 125% and 150%: the outline breaks and the tiles show inside the page.
  void OutlineStaysWholeAtEveryScale_data() {
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("line");  // screen pixels
    QTest::newRow("125%") << 1.25 << 1;
    QTest::newRow("150%") << 1.5 << 1;
    QTest::newRow("175%") << 1.75 << 1;
    QTest::newRow("200%") << 2.0 << 2;
  }
  void OutlineStaysWholeAtEveryScale() {
    QFETCH(qreal, scale);
    QFETCH(int, line);
    TPanelSurface* surface = ui->Panel1->findChild<TPanelSurface*>();
    QImage shot(surface->size() * scale, QImage::Format_RGB32);
    shot.setDevicePixelRatio(scale);
    shot.fill(Qt::magenta);
    surface->render(&shot);
    const auto px = [scale](int layout) { return qRound(layout * scale); };
    const int width = px(697), height = px(409);
    const int pageTop = px(Measure(ui->Panel1, "Step 1.").h + 6), corner = px(10);
    QCOMPARE(shot.size(), QSize(width, height));
    const auto all = [&](QRect area, QRgb colour, const char* what) {
      for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
          if (shot.pixel(x, y) == colour) continue;
          qWarning("%s at (%d, %d): %s", what, x, y, qPrintable(Hex(shot.pixel(x, y))));
          return false;
        }
      }
      return true;
    };
    // From the tab's top down the page's left side, one unbroken line; the same along the foot
    // of the tab and the page's top, and the page's right and bottom edges.
    QVERIFY(all(QRect(0, 0, line, height - corner), kGrey, "left edge"));
    QVERIFY(all(QRect(0, pageTop, width - corner, line), kGrey, "top edge"));
    QVERIFY(all(QRect(width - line, pageTop + corner, line, height - pageTop - 2 * corner), kGrey,
                "right edge"));
    QVERIFY(all(QRect(corner, height - line, width - 2 * corner, line), kGrey, "bottom edge"));
    // Inside the lines, the page colour everywhere but in the three rounded corners.
    const QRect inside(line, pageTop + line, width - 2 * line, height - pageTop - 2 * line);
    QVERIFY(all(inside.adjusted(0, 0, -corner, -corner), kFill, "page"));
    QVERIFY(all(inside.adjusted(inside.width() - corner, corner, 0, -corner), kFill, "page"));
    QVERIFY(all(inside.adjusted(corner, inside.height() - corner, -corner, 0), kFill, "page"));
  }

  void WithoutParentBackgroundThePanelColourShows() {
    // What the skin's panel colour is for: a panel that fills its own background shows it
    // beside the tab and in the rounded corners.
    ui->Panel1->SetParentBackground(false);
    Grab(ui->Panel1);
    const int W = 697, H = 409, h = Measure(ui->Panel1, "Step 1.").h;
    QVERIFY(Is(W - 1, h + 6, kPanelColour, "rounded corner"));
    QVERIFY(Is(0, H - 1, kPanelColour, "rounded corner"));
    QVERIFY(Is(W - 1, H - 1, kPanelColour, "rounded corner"));
    QVERIFY(Is(W - 1, 0, kPanelColour, "beside the tab"));
    QVERIFY(Is(1, h + 7, kFill, "square corner"));
  }

  void SurfacesLeaveWithTheirPanelAndGoWithTheSkin() {
    auto panel = std::make_unique<TStepPanel>();
    m_form->Skin().SkinPanel(panel.get());
    QCOMPARE(m_form->Skin().Surfaces().size(), 6);
    panel.reset();
    QCOMPARE(m_form->Skin().Surfaces().size(), 5);

    // Gone before its panel, a skin takes its surface with it and leaves the rest.
    auto skin = std::make_unique<TPanelSkin>();
    skin->SkinPanel(ui->Panel3);
    const QList<TPanelSurface*> surfaces = skin->Surfaces();
    QCOMPARE(surfaces.size(), 1);
    QPointer<TPanelSurface> surface = surfaces.first();
    const qsizetype childrenBefore = ui->Panel3->children().size();
    skin.reset();
    QVERIFY(!surface);
    QCOMPARE(ui->Panel3->children().size(), childrenBefore - 1);
    QVERIFY(ui->Panel3->findChild<TPanelSurface*>());  // the window's own skin's surface stays
  }
};

QTEST_MAIN(SkinTest)
#include "SkinTest.moc"
