#include "Svg.h"

#include "platform/core/Strings.h"

namespace {

std::string Attr(const char* name, int value) {
  return std::string(" ") + name + "=\"" + std::to_string(value) + "\"";
}

}  // namespace

TSvg::TSvg(int width, int height) {
  Out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\"" +
        Attr("width", width) + Attr("height", height) + " viewBox=\"0 0 " +
        std::to_string(width) + " " + std::to_string(height) +
        "\" font-family=\"DejaVu Sans\">\n";
}

void TSvg::Rect(int x, int y, int w, int h, const char* fill, const char* stroke,
                int strokeWidth) {
  Out += "<rect" + Attr("x", x) + Attr("y", y) + Attr("width", w) + Attr("height", h) +
         " fill=\"" + fill + "\"";
  if (strokeWidth > 0)
    Out += std::string(" stroke=\"") + stroke + "\"" + Attr("stroke-width", strokeWidth);
  Out += "/>\n";
}

void TSvg::Line(int x1, int y1, int x2, int y2, const char* stroke, int strokeWidth) {
  Out += "<line" + Attr("x1", x1) + Attr("y1", y1) + Attr("x2", x2) + Attr("y2", y2) +
         " stroke=\"" + stroke + "\"" + Attr("stroke-width", strokeWidth) + "/>\n";
}

void TSvg::Text(int x, int y, int size, bool bold, const std::string& text, const char* fill,
                TAnchor anchor) {
  static const char* const anchors[] = {"start", "middle", "end"};
  Out += "<text" + Attr("x", x) + Attr("y", y) + Attr("font-size", size) + " fill=\"" + fill +
         "\"";
  if (bold) Out += " font-weight=\"bold\"";
  if (anchor != TAnchor::Start)
    Out += std::string(" text-anchor=\"") + anchors[int(anchor)] + "\"";
  Out += ">" + EscapeMarkup(text) + "</text>\n";
}
