#ifndef MELANGEESSAI_H
#define MELANGEESSAI_H

// Fixtures of the mixture-law tests: a law read from its block (after the curves of the
// tests), the point state it needs (integration point, nodes carrying TEMP, thermal data)
// and the record of one point.

#include <memory>
#include <sstream>
#include <string>

#include "KvTestSupport.h"
#include "PointHyperEssai.h"
#include "PointThermique.h"
#include "laws/composed/LoiDesMelangesEnSigma.h"
#include "laws/thermal/ThermoDonnee.h"
#include "points/LesPtIntegMecaInterne.h"
#include "points/PtIntegMecaInterne.h"

namespace meltest {

using SaveMel = LoiDesMelangesEnSigma::SaveResul_LoiDesMelangesEnSigma;

inline const char* const COURBES_MEL = "lin COURBEPOLYNOMIALE\n debut_coef= 0.1 2. fin_coef\n"
                                       "demi COURBEPOLYNOMIALE\n debut_coef= 0.5 fin_coef\n";

// The two elastic members of most tests.
inline const char* const DEUX_ISOELAS = "ISOELAS\n 210000. 0.3\nISOELAS\n 70000. 0.25\nfin_liste_lois_elementaires\n";

// A law read from its block (the records after the law's keyword).
struct MelangeLu
{
  explicit MelangeLu(const std::string& bloc) : b(bloc + "suite_des_donnees\n", COURBES_MEL) {}
  std::string Lit()
  {
    return kvtest::CaptureCout([&] { loi.LectureDonneesParticulieres(b.lecteur(), b.courbes, b.fonctions); });
  }
  thermotest::Bloc b;
  LoiDesMelangesEnSigma loi;
};

// What one point gives the law: the integration point, the nodes (TEMP at t and t+dt),
// the thermal data, the record.
struct PointMel
{
  explicit PointMel(LoiDesMelangesEnSigma& l, double T_t = 0.2, double T_tdt = 0.25)
      : loi(l), noeuds(T_t, T_tdt), points(1, 3), save(l.New_et_Initialise())
  {
    points(1).Change_statut_Invariants_deformation(true);
    points(1).Change_statut_Invariants_contrainte(true);
    kvtest::CaptureCout([&] { loi.Activation_donnees(noeuds.tab, false, points); });
  }
  PtIntegMecaInterne& pti() { return points(1); }
  SaveMel& Save() { return dynamic_cast<SaveMel&>(*save); }
  // The proportion of the point from its current data; returns what was printed.
  std::string Proportion()
  {
    loi.IndiqueSaveResult(save.get());
    loi.IndiquePtIntegMecaInterne(&pti());
    loi.IndiqueDef_en_cours(noeuds.def.get());
    loi.Mise_a_jour_temperature(TEMPS_tdt, *noeuds.def);
    return kvtest::CaptureCout([&] {
      loi.CalculGrandeurTravail(pti(), *noeuds.def, TEMPS_tdt, dTP, nullptr, nullptr, nullptr, nullptr, nullptr);
    });
  }
  LoiDesMelangesEnSigma& loi;
  thermotest::PointThermique noeuds;
  LesPtIntegMecaInterne points;
  ThermoDonnee dTP;
  std::unique_ptr<Loi_comp_abstraite::SaveResul> save;
};

// The restart record of a law.
inline std::string Record(Loi_comp_abstraite& loi, int cas)
{
  std::ostringstream s;
  s.precision(17);
  loi.Ecriture_base_info_loi(s, cas);
  return s.str();
}

}  // namespace meltest

#endif
