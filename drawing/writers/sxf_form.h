#pragma once
// The two SXF forms of the drawing's writers: which pen attributes of the entities they use
// (the SFC or the P21 ones) and which call set of the SXF writer layer they write through.
// Shared by the page's SFC and P21 writers and the entities' features.
#include <string>

#include "drawing/entities/ent_base.h"

namespace dw::drawing {

struct SxfForm {
  const std::wstring& (CProfileEntBase::*layer)() const;
  int (CProfileEntBase::*colour)() const;
  int (CProfileEntBase::*lineType)() const;
  int (CProfileEntBase::*width)() const;
  int (*open)(const char*, int, double, double, double, int, int, const char*, const char*, const char*,
              const char*);
  int (*name)(const char*);  // the file name the next open records in the header
  int (*table)(int, const void*);
  int (*assembly)(int, const void*);
  int (*feature)(const char*, const void*);
  int (*close)();
  int (*pop)(int*, char*);
  int openForm;  // the open call's seventh argument: 1 SFC, 2 P21
};

const SxfForm& SfcForm();
const SxfForm& P21Form();


}  // namespace dw::drawing
