#include "ui/CaptionFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBoundaryFinder>
#include <QVariant>
#include <algorithm>
#include <map>

#include "ui/PanelSurface.h"

namespace valedix {
namespace {

// Kept on each control: where the design has it, the caption of a check box or radio button as
// written (its text may hold line breaks since), and the accessible name the fit gave it.
constexpr char kDesignedGeometry[] = "valedixDesignedGeometry";
constexpr char kCaption[] = "valedixCaption";
constexpr char kFittedName[] = "valedixFittedAccessibleName";
// Kept on a container: the places of its later controls, by name, and the size it needs.
constexpr char kLaterPlaces[] = "valedixLaterPlaces";
constexpr char kNeededSize[] = "valedixNeededSize";

enum class TAnchor {
  Left,    // keeps its left edge and grows to the right
  Margin,  // keeps its distance from the container's right edge, and grows to the left
  Box,     // keeps the right edge of the box it lines up with, and grows to the left
};

// One item as PlaceItems works on it.
struct TWorkItem {
  TFitItem* item;
  TAnchor anchor = TAnchor::Left;
  bool wraps = false;    // gives up width and grows downwards
  bool mayWrap = false;  // a one-line label: wraps where it would run past the margin
  int x = 0, width = 0;
};

bool SameRow(const QRect& a, const QRect& b) {
  return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Controls laid over each other by design (the two groups of step 4, of which one is shown at a
// time) do not make way for each other. A shared edge pixel, as Back and Next have, is no overlap.
bool LaidOver(const QRect& a, const QRect& b) {
  const QRect common = a.intersected(b);
  return common.width() > 1 && common.height() > 1;
}

int End(const QRect& r) { return r.x() + r.width(); }

// The text that a mnemonic's ampersands leave on screen.
QString WithoutMnemonic(const QString& caption) {
  QString shown;
  shown.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

QStyleOptionButton ButtonOption(const QWidget* button, const QFont& font, const QString& caption) {
  QStyleOptionButton option;
  if (button) option.initFrom(button);
  option.fontMetrics = QFontMetrics(font);
  option.text = caption;
  if (const auto* push = qobject_cast<const QPushButton*>(button)) {
    if (push->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    if (push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
  }
  return option;
}

// What a check box's or radio button's indicator and its spacing take beside the caption.
int IndicatorRoom(const QAbstractButton& button) {
  const QStyleOptionButton option = ButtonOption(&button, button.font(), QStringLiteral("x"));
  const auto type =
      qobject_cast<const QRadioButton*>(&button) ? QStyle::CT_RadioButton : QStyle::CT_CheckBox;
  constexpr int kWide = 1000;
  return button.style()->sizeFromContents(type, &option, QSize(kWide, 1), &button).width() - kWide;
}

QString CaptionOf(const QAbstractButton& button) {
  const QVariant kept = button.property(kCaption);
  return kept.isValid() ? kept.toString() : button.text();
}

QRect DesignedGeometry(QWidget& control) {
  const QVariant kept = control.property(kDesignedGeometry);
  if (kept.isValid()) return kept.toRect();
  control.setProperty(kDesignedGeometry, control.geometry());
  return control.geometry();
}

}  // namespace

QString WrapCaption(const QString& caption, const QFont& font, int width) {
  const QFontMetrics metrics(font);
  const auto fits = [&](qsizetype from, qsizetype to) {
    return metrics.size(Qt::TextShowMnemonic, caption.mid(from, to - from).trimmed()).width() <=
           width;
  };
  QStringList lines;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, caption);
  qsizetype start = 0, lastFit = -1;
  for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary()) {
    // A mnemonic's ampersand stays with its letter.
    if (at < caption.size() && at > 0 && caption[at - 1] == u'&' &&
        (at < 2 || caption[at - 2] != u'&')) {
      continue;
    }
    if (!fits(start, at) && lastFit > start) {
      lines += caption.mid(start, lastFit - start).trimmed();
      start = lastFit;
    }
    lastFit = at;
  }
  lines += caption.mid(start).trimmed();
  return lines.join(u'\n');
}

QSize ButtonCaptionSize(const QStyle& style, const QFont& font, const QString& caption,
                        const QWidget* button) {
  const QStyleOptionButton option = ButtonOption(button, font, caption);
  const QSize text = QFontMetrics(font).size(Qt::TextShowMnemonic, caption);
  // A wide caption passes any smallest width the style has for buttons, which is then taken off.
  constexpr int kWide = 1000;
  return style.sizeFromContents(QStyle::CT_PushButton, &option, text + QSize(kWide, 0), button) -
         QSize(kWide, 0);
}

QString ReadCaption(const QAbstractButton& button) { return WithoutMnemonic(CaptionOf(button)); }

namespace {

// PlaceItems with the container `given` pixels wider than designed from the start: the controls
// at its right margin stand there before the others make way for them.
QSize PlaceItemsIn(std::vector<TFitItem>& items, QSize designed, int given) {
  const int n = int(items.size());
  int left = kFitMargin, right = designed.width() - kFitMargin;
  int bottom = designed.height() - kFitBottomMargin;
  for (const TFitItem& item : items) {
    left = std::min(left, item.designed.x());
    right = std::max(right, End(item.designed));
    bottom = std::max(bottom, item.designed.y() + item.designed.height());
  }

  std::vector<TWorkItem> work(n);
  for (int i = 0; i < n; ++i) {
    TWorkItem& w = work[i];
    w.item = &items[i];
    const QRect& d = w.item->designed;
    w.wraps = w.item->heightAt && w.item->least.width() == 0;
    w.mayWrap = w.item->heightAt && !w.wraps;
    w.width = w.wraps ? d.width() : w.item->least.width();
    if (w.wraps || d.x() <= left + 1) continue;
    if (std::abs(End(d) - (designed.width() - kFitMargin)) <= 1) {
      w.anchor = TAnchor::Margin;
      continue;
    }
    for (const TFitItem& other : items) {
      if (&other != w.item && other.box && std::abs(End(other.designed) - End(d)) <= 1 &&
          other.designed.width() > d.width()) {
        w.anchor = TAnchor::Box;
      }
    }
  }
  // Side by side: each pair of controls in a row, the left one first, and the room between them.
  struct TPair {
    int a, b, spacing;
  };
  std::vector<TPair> pairs;
  for (int a = 0; a < n; ++a) {
    for (int b = 0; b < n; ++b) {
      const QRect &da = items[a].designed, &db = items[b].designed;
      if (a == b || !SameRow(da, db) || LaidOver(da, db)) continue;
      if (End(da) > db.x() + 1 || da.center().x() >= db.center().x()) continue;
      pairs.push_back({a, b, std::min(db.x() - End(da), kFitSpacing)});
    }
  }
  // A control joined to one that grows to the left, as Back is to Next, grows to the left too.
  for (bool joined = true; joined;) {
    joined = false;
    for (const TPair& pair : pairs) {
      TWorkItem &a = work[pair.a], &b = work[pair.b];
      if (pair.spacing < kFitSpacing && a.anchor == TAnchor::Left && b.anchor != TAnchor::Left &&
          !a.wraps && a.item->designed.x() > left + 1) {
        a.anchor = b.anchor;
        joined = true;
      }
    }
  }
  for (TWorkItem& w : work) {
    w.x = w.anchor == TAnchor::Left ? w.item->designed.x() : End(w.item->designed) - w.width;
  }

  int wider = 0;  // what the container grows by
  const auto widen = [&](int by) {
    wider += by;
    for (TWorkItem& w : work) {
      if (w.anchor == TAnchor::Margin) w.x += by;
    }
  };
  widen(given);
  // Moves a control that runs past the right margin, with the row that pushed it there, to the
  // left by as much of `by` as the room to their left allows; returns how far.
  const auto moveLeft = [&](int last, int by) {
    std::vector<int> run{last};
    for (size_t k = 0; k < run.size(); ++k) {
      const TWorkItem& b = work[run[k]];
      for (const TPair& pair : pairs) {
        const TWorkItem& a = work[pair.a];
        if (pair.b == run[k] && a.anchor == TAnchor::Left && !a.wraps &&
            a.x + a.width + pair.spacing >= b.x &&
            std::find(run.begin(), run.end(), pair.a) == run.end()) {
          run.push_back(pair.a);
        }
      }
    }
    int room = by;
    for (const int member : run) {
      int limit = left;
      for (const TPair& pair : pairs) {
        if (pair.b == member && std::find(run.begin(), run.end(), pair.a) == run.end()) {
          limit = std::max(limit, work[pair.a].x + work[pair.a].width + pair.spacing);
        }
      }
      room = std::min(room, work[member].x - limit);
    }
    room = std::max(room, 0);
    for (const int member : run) work[member].x -= room;
    return room;
  };
  const auto narrows = [](const TWorkItem& w, int by) {
    return w.wraps && w.width - by >= w.item->designed.width() / 2;
  };
  // Each step moves controls away from each other or into room that is free, narrows one that
  // wraps or widens the container, so this ends; the bound is for safety alone.
  for (int round = 0; round < 4 * n * n + 4; ++round) {
    bool moved = false;
    for (const TPair& pair : pairs) {
      TWorkItem &a = work[pair.a], &b = work[pair.b];
      const int overlap = a.x + a.width + pair.spacing - b.x;
      if (overlap <= 0) continue;
      moved = true;
      if (narrows(b, overlap)) {
        b.x += overlap;
        b.width -= overlap;
      } else if (narrows(a, overlap)) {
        a.width -= overlap;
      } else if (b.anchor != TAnchor::Margin) {
        b.x += overlap;
      } else if (a.anchor != TAnchor::Left) {
        a.x -= overlap;
      } else {
        widen(overlap - moveLeft(pair.a, overlap));
      }
    }
    for (int i = 0; i < n; ++i) {
      TWorkItem& w = work[i];
      const int past = w.x + w.width - (right + wider);
      if (w.anchor != TAnchor::Margin && past > 0) {
        moved = true;
        if (w.mayWrap) {
          w.mayWrap = false;
          w.wraps = true;
          w.width -= past;
        } else if (narrows(w, past)) {
          w.width -= past;
        } else {
          widen(past - moveLeft(i, past));
        }
      }
      const int before = left - w.x;
      if (w.anchor != TAnchor::Left && before > 0) {
        moved = true;
        if (w.anchor == TAnchor::Box) {
          w.x += before;
        } else {
          widen(before);
        }
      }
    }
    if (!moved) break;
  }

  // Down: each control moves by the most that a control above it moved and grew.
  std::vector<int> order(n);
  for (int i = 0; i < n; ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return items[a].designed.y() < items[b].designed.y(); });
  std::vector<int> down(n, 0), height(n, 0);
  int lowest = 0;
  for (const int i : order) {
    const TWorkItem& w = work[i];
    const QRect& d = items[i].designed;
    height[i] = w.wraps ? items[i].heightAt(w.width) : items[i].least.height();
    for (const int j : order) {
      if (j == i) break;
      const QRect& above = items[j].designed;
      if (above.y() + above.height() <= d.y()) {
        down[i] = std::max(down[i], down[j] + std::max(0, height[j] - above.height()));
      }
    }
    items[i].placed = QRect(w.x, d.y() + down[i], w.width, height[i]);
    lowest = std::max(lowest, items[i].placed.y() + height[i]);
  }
  return designed + QSize(wider, std::max(0, lowest - bottom));
}

}  // namespace

QSize PlaceItems(std::vector<TFitItem>& items, QSize designed, QSize at) {
  const QSize needed = PlaceItemsIn(items, designed, 0);
  if (at.width() <= needed.width()) return needed;
  PlaceItemsIn(items, designed, at.width() - designed.width());
  return needed;
}

QSize FitCaptions(QWidget& container, const TFitOptions& options) {
  const QRect designedContainer = DesignedGeometry(container);
  std::vector<QWidget*> controls;
  std::vector<TFitItem> items;
  const std::map<QWidget*, QSize> atLeast(options.atLeast.begin(), options.atLeast.end());
  const auto isLater = [&](const QWidget& control) {
    return std::any_of(options.later.begin(), options.later.end(),
                       [&](const TLaterControl& c) { return c.name == control.objectName(); });
  };
  for (QObject* child : container.children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (!control || control->isWindow() || qobject_cast<TPanelSurface*>(control) ||
        std::find(options.skipped.begin(), options.skipped.end(), control) !=
            options.skipped.end() ||
        isLater(*control)) {
      continue;
    }
    TFitItem item;
    item.designed = DesignedGeometry(*control);
    item.least = item.designed.size();
    item.box = !qobject_cast<QLabel*>(control) && !qobject_cast<QAbstractButton*>(control);
    if (auto* label = qobject_cast<QLabel*>(control)) {
      // A label whose text comes later, and one of a fixed size by design, keep their design.
      if (label->text().isEmpty() || label->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed) {
      } else if (label->wordWrap()) {
        item.least = QSize(0, 0);
        item.heightAt = [label](int width) { return label->heightForWidth(width); };
      } else {
        item.least = label->sizeHint();
        item.heightAt = [label](int width) {
          label->setWordWrap(true);
          const int height = label->heightForWidth(width);
          label->setWordWrap(false);
          return height;
        };
      }
    } else if (auto* push = qobject_cast<QPushButton*>(control)) {
      item.least = item.least.expandedTo(
          ButtonCaptionSize(*push->style(), push->font(), push->text(), push));
    } else if (auto* option = qobject_cast<QAbstractButton*>(control)) {
      // A check box or radio button: its caption wraps only where one line does not fit, and
      // it keeps the room above and below its text that the design gives a line in its font.
      const QString caption = CaptionOf(*option);
      const QFontMetrics metrics(option->font());
      const int room = IndicatorRoom(*option);
      const int designedHeight = item.designed.height();
      const int padding = std::max(
          0, designedHeight - metrics.size(Qt::TextShowMnemonic, QStringLiteral("x")).height());
      const auto heightOf = [option, padding, designedHeight](const QString& text) {
        const int lines = QFontMetrics(option->font()).size(Qt::TextShowMnemonic, text).height();
        return std::max(designedHeight, lines + padding);
      };
      item.least.setHeight(heightOf(caption));
      if (metrics.size(Qt::TextShowMnemonic, caption).width() + room > item.designed.width()) {
        item.least = QSize(0, 0);
        item.heightAt = [option, caption, room, heightOf](int width) {
          return heightOf(WrapCaption(caption, option->font(), width - room));
        };
      }
    }
    if (const auto least = atLeast.find(control); least != atLeast.end()) {
      item.least = item.least.expandedTo(least->second);
    }
    controls.push_back(control);
    items.push_back(std::move(item));
  }
  for (const TLaterControl& control : options.later) {
    TFitItem item;
    item.designed = control.designed;
    item.least = control.designed.size().expandedTo(
        ButtonCaptionSize(*container.style(), control.font, control.caption));
    items.push_back(std::move(item));
  }

  const QSize needed = PlaceItems(items, designedContainer.size(), options.at);

  for (size_t i = 0; i < controls.size(); ++i) {
    QWidget& control = *controls[i];
    const TFitItem& item = items[i];
    if (auto* label = qobject_cast<QLabel*>(&control)) {
      if (item.heightAt && !label->wordWrap() && item.placed.width() < item.least.width()) {
        label->setWordWrap(true);
      }
    } else if (auto* option = qobject_cast<QAbstractButton*>(&control);
               option && !qobject_cast<QPushButton*>(&control)) {
      const QString caption = CaptionOf(*option);
      const QString text = item.heightAt ? WrapCaption(caption, option->font(),
                                                       item.placed.width() - IndicatorRoom(*option))
                                         : caption;
      if (text != option->text()) {
        option->setProperty(kCaption, caption);
        option->setText(text);
        // Read as one caption, as it reads unwrapped; a name of its own by design stays.
        if (option->accessibleName().isEmpty() ||
            option->accessibleName() == option->property(kFittedName).toString()) {
          option->setAccessibleName(WithoutMnemonic(caption));
          option->setProperty(kFittedName, option->accessibleName());
        }
      }
    }
    if (control.geometry() != item.placed) control.setGeometry(item.placed);
  }
  QVariantMap places;
  for (size_t i = 0; i < options.later.size(); ++i) {
    const QRect place = items[controls.size() + i].placed;
    places[options.later[i].name] = place;
    auto* made = container.findChild<QWidget*>(options.later[i].name, Qt::FindDirectChildrenOnly);
    if (made && made->geometry() != place) made->setGeometry(place);
  }
  container.setProperty(kLaterPlaces, places);
  container.setProperty(kNeededSize, needed);
  return needed;
}

QSize NeededSize(const QWidget& container) { return container.property(kNeededSize).toSize(); }

QRect LaterControlPlace(const QWidget& container, const QString& name, const QRect& designed) {
  const QVariant place = container.property(kLaterPlaces).toMap().value(name);
  return place.isValid() ? place.toRect() : designed;
}

}  // namespace valedix
