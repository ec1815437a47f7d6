// Vector drawing on the back buffer: each call takes the back buffer's device
// context, selects the pen and brush it needs, draws one shape, puts the
// previous pen and brush back and gives the context up. A context that cannot
// be had (the back buffer is locked, lost or missing) makes the call draw
// nothing.
#include "engine/draw.h"
#include "engine/draw_text.h"

namespace zuDraw {

std::unique_ptr<plat::Canvas> screenDC;

std::unique_ptr<plat::Canvas> BackBufferDC() {
  auto dc = std::make_unique<plat::Canvas>(backBuffer.get());
  if (!dc->Valid()) return nullptr;
  return dc;
}

plat::Status GetScreenDC() {
  screenDC = BackBufferDC();
  return screenDC ? plat::Status::Ok : plat::Status::Failed;
}

plat::Status ReleaseScreenDC() {
  if (!screenDC) return plat::Status::Failed;
  screenDC.reset();
  return plat::Status::Ok;
}

void Line(int x1, int y1, int x2, int y2, COLORREF colour, int penWidth) {
  plat::Canvas dc(backBuffer.get());
  if (!dc.Valid()) return;
  const plat::Pen oldPen = dc.SelectPen(plat::Pen{colour, penWidth});
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y2);
  dc.SelectPen(oldPen);
}

void Rectangle(int left, int top, int right, int bottom, COLORREF fill, COLORREF colour, int penWidth) {
  plat::Canvas dc(backBuffer.get());
  if (!dc.Valid()) return;
  const plat::Pen oldPen = dc.SelectPen(plat::Pen{colour, penWidth});
  const plat::Brush oldBrush = dc.SelectBrush(plat::Brush{plat::BrushStyle::Solid, fill});
  dc.Rectangle(left, top, right, bottom);
  dc.SelectPen(oldPen);
  dc.SelectBrush(oldBrush);
}

void Polygon(POINT* points, int count, COLORREF colour, COLORREF backColour, int penWidth, int fill) {
  plat::Canvas dc(backBuffer.get());
  if (!dc.Valid()) return;
  const plat::Pen oldPen = dc.SelectPen(plat::Pen{colour, penWidth});
  const plat::Brush oldBrush =
      dc.SelectBrush(plat::Brush{fill == 0 ? plat::BrushStyle::Hollow : plat::BrushStyle::DiagCross, colour});
  if (fill == 2)
    dc.SetBkMode(plat::BkMode::Transparent);
  else
    dc.SetBkColor(backColour);
  dc.Polygon(points, count);
  dc.SelectPen(oldPen);
  dc.SelectBrush(oldBrush);
}

void Bezier(POINT* points, int count, COLORREF colour, int penWidth) {
  plat::Canvas dc(backBuffer.get());
  if (!dc.Valid()) return;
  const plat::Pen oldPen = dc.SelectPen(plat::Pen{colour, penWidth});
  dc.PolyBezier(points, count);
  dc.SelectPen(oldPen);
}

void GetPixel(int x, int y, int* red, int* green, int* blue) {
  plat::Canvas dc(backBuffer.get());
  // Without a context the read fails like a point outside the surface.
  const COLORREF c = dc.Valid() ? dc.GetPixel(x, y) : plat::kInvalidColor;
  if (red) *red = static_cast<int>(c & 0xFF);
  if (green) *green = static_cast<int>((c >> 8) & 0xFF);
  if (blue) *blue = static_cast<int>((c >> 16) & 0xFF);
}

void SetPixel(int x, int y, COLORREF colour) {
  plat::Canvas dc(backBuffer.get());
  if (!dc.Valid()) return;
  dc.SetPixel(x, y, colour);
}

void InvertRect(int left, int top, int right, int bottom) {
  plat::Canvas dc(backBuffer.get());
  if (!dc.Valid()) return;
  dc.InvertRect(plat::Rect{left, top, right, bottom});
}

}  // namespace zuDraw
