#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QAbstractButton;
class QStyle;
class QWidget;

namespace valedix {

// How the window's controls make room for their captions in a language whose words are longer
// than the design's. The design is absolute geometry; a caption that fits its designed slot leaves
// every control where the design has it, so the window in English is the design itself.
//
// A label takes its caption's size (one that wraps keeps its width and grows downwards; a one-line
// label that would run past its container's edge wraps there). A push button grows to its caption
// on one line. A check box or radio button keeps its width and wraps its caption onto more lines.
// Nothing is made smaller than its design, except labels, which take their caption's size.
// A control grows to the right, unless its right edge lines up with its container's right margin or
// with a box's right edge: then it keeps that edge and grows to the left. Controls side by side
// make way (a control that wraps gives up width, any other moves along), controls below a grown
// one move down by what it grew, and a container that the result no longer fits grows just enough.

// One control to place: where the design has it and what its caption needs there.
struct TFitItem {
  QRect designed;
  // The least size its caption needs; a control that wraps gives its least width, and its height
  // comes from `heightAt`.
  QSize least;
  // For a control that wraps: the height it takes at a width. Empty for the others.
  std::function<int(int width)> heightAt;
  // A control without a caption (a text box, a picture, a panel): a button whose right edge lines
  // up with a box's keeps it.
  bool box = false;
  QRect placed;  // the result
};

// The room the design keeps between a container's edges and its controls, and between controls
// side by side that make way for each other.
inline constexpr int kFitMargin = 16;
inline constexpr int kFitBottomMargin = 8;
inline constexpr int kFitSpacing = 8;

// Places the items in a container that the design gives `designed` size (their `placed`), and
// returns the size the container needs: `designed` where they fit it, else just enough larger.
// A container that will be wider still (`at`) has the controls at its right margin placed there.
QSize PlaceItems(std::vector<TFitItem>& items, QSize designed, QSize at = {});

// A caption broken into lines at the places that Unicode allows a line break, so that no line is
// wider than `width` pixels in `font` (a word wider than that stands on a line of its own). An
// ampersand that marks the caption's mnemonic stays with its letter.
QString WrapCaption(const QString& caption, const QFont& font, int width);

// The width and height a push button's caption takes on one line in `font` with `style`'s frame
// and margins around it; the smallest button the style would make is not part of it.
QSize ButtonCaptionSize(const QStyle& style, const QFont& font, const QString& caption,
                        const QWidget* button = nullptr);

// A check box's or radio button's caption as the user reads it: its lines joined again, the
// mnemonic's ampersand left out.
QString ReadCaption(const QAbstractButton& button);

// A control not made yet whose place the container's fit reserves: it gets `designed` in English.
struct TLaterControl {
  QString name;  // the object name it will have
  QRect designed;
  QFont font;
  QString caption;  // a push button's
};

// What FitCaptions takes besides the container.
struct TFitOptions {
  // Controls that must be at least this large: the step panels in the window, a button whose
  // caption changes from step to step.
  std::vector<std::pair<QWidget*, QSize>> atLeast;
  std::vector<QWidget*> skipped;     // left where they are and out of the fit
  std::vector<TLaterControl> later;  // made later; a made one is placed with the others
  QSize at;                          // the size the container will have, if larger than it needs
};

// Fits the captions of the controls directly inside `container`, in their designed places (read
// the first time this runs and kept): sizes and moves them, and returns the size the container
// needs, never less than its design. The container itself is not resized.
QSize FitCaptions(QWidget& container, const TFitOptions& options = {});

// What the last FitCaptions on `container` found it needs; invalid when it has not run.
QSize NeededSize(const QWidget& container);

// Where the last FitCaptions on `container` placed the later control named `name`; `designed`
// when it has not run.
QRect LaterControlPlace(const QWidget& container, const QString& name, const QRect& designed);

}  // namespace valedix
