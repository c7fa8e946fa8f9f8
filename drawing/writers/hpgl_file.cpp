/*
 * Formats pen selections, moves and circles as HPGL text and appends them to one byte string in
 * call order, so callers lift, select and move in the order the plotter must follow.
 */
#include "drawing/writers/hpgl_file.h"

#include <cstdio>

void CHpglFile::PutText(std::string_view text) {
  for (char c : text) {
    if (c == '\n') m_bytes += '\r';
    m_bytes += c;
  }
}

void CHpglFile::Line(std::string_view text) {
  m_bytes += text;
  m_bytes += "\r\n";
}

void CHpglFile::SelectPen(int pen) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "PU;SP%d;", pen);
  Line(buffer);
}

void CHpglFile::PenUp(int x, int y) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "PU%d,%d;", x, y);
  Line(buffer);
}

void CHpglFile::PenDown(int x, int y) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "PD%d,%d;", x, y);
  Line(buffer);
}

// Lifts the pen to the centre first, because CI draws around the current position.
void CHpglFile::Circle(int x, int y, int radius) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "PU%d,%d;CI%d;", x, y, radius);
  Line(buffer);
}
