#pragma once
// The format keys of the entire-drawing dialog and of the four pages of the drawing setup
// sheet, in the accessor table's notation (K(Name) reads the key "name" through GetName /
// SetName); layouter/model/option_keys.cpp folds them into the format's key table.
#define DW_DRAWING_SETUP_OPTION_KEYS \
  K(Ofrmdraw) K(Ofrmlgap) K(Ofrmrgap) K(Ofrmtgap) K(Ofrmbgap) \
  K(Ifrmdraw) K(Ifrmlgap) K(Ifrmrgap) K(Ifrmtgap) K(Ifrmbgap) \
  K(Tltext) K(Tlbaseposx) K(Tlbaseposy) K(Tluline) K(Tlulinedbl) K(Tlulinewspace) K(Tlscladd) K(Tlvscladd) \
  K(Tlhscladd) K(Sclmktype) K(Sclmkrvs) K(Sclmkwid) K(Sclmkhi) K(Sclmkhgap) K(Sclmkvgap) K(Sclmkhadd) K(Sclmkvadd) \
  K(Sclmkfig) K(Sclarwleng) K(Sclarwwid) K(Dlglgap) K(Profilegap) \
  K(Inpipehalf) K(Comittype) K(Openpipetop) K(Slantunit) K(Pressslantflg) K(Pressslanttx) K(Pressspen) \
  K(Comitleng) K(Cextleng) K(Scalepipe) K(Doublepipemode) K(Doublepipe) K(Scaleint) K(Mhledgeinv) \
  K(Glmarkdraw) K(Glmarkfile) K(Glmarkglmode) K(Glmarkgap) K(Glmarkscl) K(Glmarkmin) K(Realmhole) \
  K(Realmholeglmode) K(Mholeglmode) K(Drawsecinfoleaderbase) K(Wlinedraw) K(Awlinedraw) K(Gllinedraw) K(Spindxf) \
  K(Flowarw) K(Farwgap) K(Farwmargin) K(Farwleng) K(Farwtopleng) K(Farwang) \
  K(Drawcodezeromholeleader) K(Drawcodezeromholeline) K(Drawcodezeromholeedgeline) \
  K(Settingcodezeromholebeltline) K(Drawcodezeromhole) K(Sumcodezeromholemode) K(Drawcodezeromholebeltline) \
  K(Drawcodezeromholebeltedgeline) K(Drawcodezeromholebeltinteritemline) K(Drawcodezeromholebeltedgeinteritemline)
