#ifndef LOI_COMP_ABSTRAITE_POINT_H
#define LOI_COMP_ABSTRAITE_POINT_H

// Scope guards of the drivers of the mechanical law base (used by their sources only):
// whatever way a driver leaves, its CPU counters stop and the point it was computing is
// forgotten.

#include "frame/Temps_CPU_KVpp.h"
#include "laws/framework/Loi_comp_abstraite.h"

// Runs a CPU counter for the life of the object.
class Comptage_cpu
{
 public:
  explicit Comptage_cpu(Temps_CPU_KVpp& c) : compteur(c) { compteur.Mise_en_route_du_comptage(); }
  ~Comptage_cpu() { compteur.Arret_du_comptage(); }
  Comptage_cpu(const Comptage_cpu&) = delete;
  Comptage_cpu& operator=(const Comptage_cpu&) = delete;

 private:
  Temps_CPU_KVpp& compteur;  // not owned
};

// Sets the point being computed on the law for the life of the object, then clears the
// point and the Deformation.
class Loi_comp_abstraite::PointEnCours
{
 public:
  PointEnCours(Loi_comp_abstraite& l, SaveResul* saveDon, Deformation& def, PtIntegMecaInterne& pt, bool dila)
      : loi(l)
  {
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
