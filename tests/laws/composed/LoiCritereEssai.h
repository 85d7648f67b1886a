#ifndef LOICRITEREESSAI_H
#define LOICRITEREESSAI_H

// What the criterion-law tests share: a law block read from a command file, the membrane
// and bar blocks, the point record, the three stress calls and the physical stress of a
// membrane point along two directions.

#include <array>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../plane_stress_wrappers/BarreCP2Essai.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "PointMembraneEssai.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/composed/LoiCritere.h"
#include "laws/framework/LesLoisDeComp.h"
#include "nodes/LesReferences.h"
#include "points/EnergieMeca.h"
#include "tensors/ordre4/Tenseur2HHHH.h"

namespace critessai {

const double E_crit = 200000., nu_crit = 0.3;

// "materiaux" "m <keyword>" and the block; the reader stands on the block's first record.
// The functions given (records of a "les_fonctions_nD" section) are read first.
struct Donnees
{
  explicit Donnees(const std::string& bloc, const std::string& cle = "LOI_CRITERE",
                   const std::string& fonctions_nD = "")
      : para(ParaGlob::param == nullptr ? new ParaGlob(3) : nullptr),
        f((fonctions_nD.empty() ? std::string() : "les_fonctions_nD\n" + fonctions_nD) + "materiaux\nm " + cle +
          "\n" + bloc + "suite\n")
  {
    if (!fonctions_nD.empty()) kvtest::CaptureCout([&] { fonctions.Lecture(*f.lecteur); });
    while (f.lecteur->ligne_filtree.find(" " + cle) == std::string::npos) f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  template <class L = LoiCritere>
  std::unique_ptr<L> Loi(std::string* sortie = nullptr)
  {
    auto l = std::make_unique<L>();
    bool echec = false;
    const std::string s = kvtest::CaptureCout([&] {
      try
      {
        l->LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions);
      }
      catch (...)
      {
        echec = true;
      }
    });
    if (echec)
    {
      if (sortie != nullptr) *sortie = s;
      ADD_FAILURE() << s;
      throw UtilLecture::ErrNouvelleDonnee(-1);
    }
    if (sortie != nullptr) *sortie = s;
    return l;
  }
  std::unique_ptr<ParaGlob> para;
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  LesReferences refs;
};

const std::string bloc_cp =
    "LOI_CONTRAINTES_PLANES\n"
    " NEWTON_LOCAL avec_parametres_de_reglage_\n"
    "  tolerance_residu_ 1.e-10 tolerance_residu_rel_ 0. nb_iteration_maxi_ 20\n"
    " fin_parametres_reglage_Algo_Newton_\n"
    " ISOELAS\n 200000 0.3\n"
    " fin_loi_contrainte_plane\n";
// PLISSEMENT_MEMBRANE over the plane-stress wrapper; options go after fin_loi_interne.
inline std::string BlocMembrane(const std::string& options = "")
{
  return "TYPE_DE_CRITERE_ PLISSEMENT_MEMBRANE\n" + bloc_cp + "fin_loi_interne\n" + options + "fin_loi_critere\n";
}
const std::string bloc_biel = "TYPE_DE_CRITERE_ PLISSEMENT_BIEL\nISOELAS1D\n 200000 0.3\nfin_loi_interne\nfin_loi_critere\n";

inline std::unique_ptr<Loi_comp_abstraite::SaveResul> RecordCrit(Loi_comp_abstraite& loi)
{
  std::unique_ptr<Loi_comp_abstraite::SaveResul> s(loi.New_et_Initialise());
  loi.IndiqueSaveResult(s.get());
  return s;
}

using kvtest::Base2;
using kvtest::PointMembrane;

struct Resultats
{
  EnergieMeca energ;
  double K = 0., G = 0.;
};

inline Resultats ImpliciteCrit(Loi_comp_abstraite& loi, PointMembrane& p)
{
  Resultats r;
  loi.Calcul_DsigmaHH_tdt(p.sigHH_t, p.DepsBB, p.ddl, p.giB_t, p.gijBB_t, p.gijHH_t, p.giB, p.d_giB, p.giH, p.d_giH,
                          p.epsBB, p.d_epsBB, p.delta_epsBB, p.gijBB, p.gijHH, p.d_gijBB, p.d_gijHH, p.jacobien_0,
                          p.jacobien, p.d_jacobien, p.sigHH, p.d_sigHH, r.energ, EnergieMeca(), r.K, r.G, p.ex);
  return r;
}
inline Resultats ExpliciteCrit(Loi_comp_abstraite& loi, PointMembrane& p)
{
  Resultats r;
  loi.Calcul_SigmaHH(p.sigHH_t, p.DepsBB, p.ddl, p.gijBB_t, p.gijHH_t, p.giB, p.giH, p.epsBB, p.delta_epsBB, p.gijBB,
                     p.gijHH, p.d_gijBB, p.jacobien_0, p.jacobien, p.sigHH, r.energ, EnergieMeca(), r.K, r.G,
                     p.ex_expli);
  return r;
}
// The exchange form with the given strain (the point's metric).
inline Resultats EchangeCrit(Loi_comp_abstraite& loi, PointMembrane& p, Tenseur2BB& eps, Tenseur2BB& delta,
                         Tenseur2HH& sig, Tenseur2HHHH& D)
{
  Resultats r;
  loi.Calcul_dsigma_deps(false, p.sigHH_t, p.DepsBB, eps, delta, p.jacobien_0, p.jacobien, sig, D, r.energ,
                         EnergieMeca(), r.K, r.G, p.ex_umat);
  return r;
}

// u . sigma . v with sigma = sigma^ij g_i g_j (u, v absolute vectors).
inline double ProjectionCrit(const PointMembrane& p, const TenseurHH& sig, const std::array<double, 3>& u,
                         const std::array<double, 3>& v)
{
  double r = 0.;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
    {
      double ui = 0., vj = 0.;
      for (int k = 0; k < 3; ++k)
      {
        ui += u[k] * p.g[i][k];
        vj += v[k] * p.g[j][k];
      }
      r += sig(i + 1, j + 1) * ui * vj;
    }
  return r;
}

// Flat element in x1-x2, pure (engineering) shear gamma: g1 = (1, g/2), g2 = (g/2, 1).
const Base2 G_plan = {{{1., 0., 0.}, {0., 1., 0.}}};
inline Base2 Cisaille(double gamma) { return {{{1., gamma / 2., 0.}, {gamma / 2., 1., 0.}}}; }
inline Base2 Etire(double a, double b) { return {{{1. + a, 0., 0.}, {0., 1. + b, 0.}}}; }

}  // namespace critessai

#endif
