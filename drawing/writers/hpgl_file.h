#pragma once
// The plot file of the HPGL writer while a page is written: the commands collect in memory with
// CR LF line ends (each command is one line) and go to the disk in one atomic save when the page
// is complete, so a failed page never leaves a partial plot behind. HpglPlotState is what one
// entity leaves for the next: the current pen, the last point plotted and where the dash pattern
// stands.
#include <cstdint>
#include <string>
#include <string_view>

struct HpglPlotState {
  int pen = 0;            // current pen; 0 and -1 make the next entity select its pen again
  int spare = 0;          // kept for the plotter drivers, read by no entity
  int lastX = 0, lastY = 0;  // the pen position after the previous line
  int element = 0;        // index of the current element in the line type's pattern row
  double remaining = 0.0;  // plotter units left of that element
};

class CHpglFile {
 public:
  // Text as it stands (the plotter's initialisation and termination strings); a line feed in
  // it is written as CR LF like every line.
  void PutText(std::string_view text);
  // One command line: "PU;SP%d;", "PU%ld,%ld;", "PD%ld,%ld;" or "PU%ld,%ld;CI%ld;".
  void SelectPen(int pen);
  void PenUp(int x, int y);
  void PenDown(int x, int y);
  void Circle(int x, int y, int radius);
  const std::string& Bytes() const { return m_bytes; }

 private:
  void Line(std::string_view text);
  std::string m_bytes;
};
