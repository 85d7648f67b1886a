#ifndef LOI_COMP_ABSTRAITE_POINT_H
#define LOI_COMP_ABSTRAITE_POINT_H

// Scope guard of the drivers of the mechanical law base (used by their sources only):
// whatever way a driver leaves, the point it was computing is forgotten (their CPU
// counters stop through ComptageCPU).

#include "frame/ComptageCPU.h"
#include "laws/framework/Loi_comp_abstraite.h"

// Sets the point being computed on the law for the life of the object, then clears the
// point and the Deformation.
class Loi_comp_abstraite::PointEnCours
{
 public:
  PointEnCours(Loi_comp_abstraite& l, SaveResul* saveDon, Deformation& def, PtIntegMecaInterne& pt, bool dila)
      : loi(l)
  {
    // the point's record, seldom in the cache, is read by the law after the metric
    __builtin_prefetch(saveDon, 1);
    loi.saveResul_en_cours = saveDon;
    loi.def_en_cours = &def;
    loi.dilatation = dila;
    loi.ptintmeca_en_cours = &pt;
  }
  ~PointEnCours()
  {
    loi.def_en_cours = nullptr;
    loi.ptintmeca_en_cours = nullptr;
  }
  PointEnCours(const PointEnCours&) = delete;
  PointEnCours& operator=(const PointEnCours&) = delete;

 private:
  Loi_comp_abstraite& loi;  // not owned
};

#endif
