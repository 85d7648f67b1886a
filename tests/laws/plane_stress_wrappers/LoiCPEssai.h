#ifndef LOICPESSAI_H
#define LOICPESSAI_H

// What the plane-stress wrapper tests share: the law read from a command file (with the
// functions given before the materials), its work fields opened to the tests, a point
// record, and the Hooke constants.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "AppelsLoiEssai.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "PointMembraneEssai.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/LesCourbes1D.h"
#include "functions/fonctions_nD/LesFonctions_nD.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanes.h"
#include "nodes/LesReferences.h"
#include "points/EnergieMeca.h"

namespace {

using kvtest::Base2;
using kvtest::PointMembrane;

const double E_cp = 200000., nu_cp = 0.3;

// The wrapper with its protected work opened.
class LoiCPEssai : public LoiContraintesPlanes
{
 public:
  using LoiContraintesPlanes::Calcul_d_eps33_parVarVolume;
  using LoiContraintesPlanes::Calcul_eps33_parVarVolume;
  using LoiContraintesPlanes::Trace_mixte_plan;
  using LoiContraintesPlanes::Calcul_invariants_et_def_cumul;
  using LoiContraintesPlanes::Limitation_h;
  using LoiContraintesPlanes::Mise_a_jour_deformations_et_Jacobien_en_3D;
  using LoiContraintesPlanes::Passage_deformation_volume_ordre2_vers_3;
  using LoiContraintesPlanes::Passage_metrique_ordre2_vers_3;
  using LoiContraintesPlanes::Prise_en_compte_h_et_variation_sur_metrique;
  using LoiContraintesPlanes::Prise_en_compte_h_sur_metrique;
  using LoiContraintesPlanes::Mat_tangente_constitutif;
  using LoiContraintesPlanes::Residu_constitutif;
  using LoiContraintesPlanes::d_eps_BB_3D;
  using LoiContraintesPlanes::d_sigma_deps_3D;
  using LoiContraintesPlanes::delta_eps_BB_3D;
  using LoiContraintesPlanes::Deps_BB_3D;
  using LoiContraintesPlanes::eps_BB_3D;
  using LoiContraintesPlanes::giB_0_3D;
  using LoiContraintesPlanes::giB_t_3D;
  using LoiContraintesPlanes::giB_tdt_3D;
  using LoiContraintesPlanes::giH_tdt_3D;
  using LoiContraintesPlanes::gijBB_tdt_3D;
  using LoiContraintesPlanes::gijHH_tdt_3D;
  using LoiContraintesPlanes::jacobien_0_3D;
  using LoiContraintesPlanes::jacobien_tdt_3D;
  using LoiContraintesPlanes::sig_HH_3D;
  using LoiContraintesPlanes::d_jacobien_tdt_3D;
  using LoiContraintesPlanes::d_giB_tdt_3D;
  using LoiContraintesPlanes::d_giH_tdt_3D;
  using LoiContraintesPlanes::d_gijBB_tdt_3D;
  using LoiContraintesPlanes::d_gijHH_tdt_3D;
  using LoiContraintesPlanes::giH_0_3D;
  using LoiContraintesPlanes::pt_integ_3D;
  void Mesure(Enum_type_deformation t) { type_de_deformation = t; }
  void Temperatures(double t0, double t, double tdt)
  {
    temperature_0 = t0;
    temperature_t = t;
    temperature_tdt = tdt;
  }
};

// The functions section (may be empty), then "materiaux" "m LOI_CONTRAINTES_PLANES" and the
// block, read into a LoiCPEssai.
struct DonneesCP
{
  explicit DonneesCP(const std::string& bloc, const std::string& fonctions_lues = "")
      : para(ParaGlob::param == nullptr ? new ParaGlob(3) : nullptr),
        f((fonctions_lues.empty() ? std::string() : "les_fonctions_nD\n" + fonctions_lues) +
          "materiaux\nm LOI_CONTRAINTES_PLANES\n" + bloc + "suite\n")
  {
    if (!fonctions_lues.empty()) kvtest::CaptureCout([&] { fonctions.Lecture(*f.lecteur); });
    while (f.lecteur->ligne_filtree.find("LOI_CONTRAINTES_PLANES") == std::string::npos) f.lecteur->NouvelleDonnee();
    f.lecteur->NouvelleDonnee();
  }
  // Reads the block; the console output goes to sortie when given.
  std::unique_ptr<LoiCPEssai> Loi(std::string* sortie = nullptr)
  {
    auto l = std::make_unique<LoiCPEssai>();
    const std::string s =
        kvtest::CaptureCout([&] { l->LectureDonneesParticulieres(f.lecteur.get(), courbes, fonctions); });
    if (sortie != nullptr) *sortie = s;
    return l;
  }
  std::unique_ptr<ParaGlob> para;  // a 3D space when none is set
  FichierCourbes f;
  LesCourbes1D courbes;
  LesFonctions_nD fonctions{&courbes};
  LesReferences refs;
};

// The NEWTON_LOCAL block over an inner law (its keyword record and its block), with a
// tight tolerance unless reglages says otherwise.
inline std::string BlocNewton(const std::string& interne,
                              const std::string& reglages = " tolerance_residu_ 1.e-9 tolerance_residu_rel_ 0.\n"
                                                            " nb_iteration_maxi_ 20\n",
                              const std::string& fin = " fin_loi_contrainte_plane\n")
{
  return " NEWTON_LOCAL avec_parametres_de_reglage_\n" + reglages + " fin_parametres_reglage_Algo_Newton_\n" +
         interne + fin;
}
const std::string interne_isoelas = " ISOELAS\n 200000 0.3\n";
// ISO_ELAS_ESPO3D, E multiplied by 1 + 20 eps_eq.
const std::string interne_expo =
    " ISO_ELAS_ESPO3D\n E= 200000. nu= 0.3\n f_coefficient COURBEPOLYNOMIALE\n debut_coef= 1. 20. fin_coef\n";

// The law's record of a point, current for the law.
inline std::unique_ptr<LoiContraintesPlanes::SaveResul_LoiContraintesPlanes> Record(Loi_comp_abstraite& loi)
{
  std::unique_ptr<LoiContraintesPlanes::SaveResul_LoiContraintesPlanes> s(
      dynamic_cast<LoiContraintesPlanes::SaveResul_LoiContraintesPlanes*>(loi.New_et_Initialise()));
  loi.IndiqueSaveResult(s.get());
  return s;
}

// A flat element in the plane x1-x2: G = (e1, e2), stretched in its plane.
const Base2 G_plan = {{{1., 0., 0.}, {0., 1., 0.}}};
inline Base2 Etire(double a, double b, double c)
{
  return {{{1. + a, 0., 0.}, {c, 1. + b, 0.}}};
}
// A skew element out of the coordinate planes, and a finite stretch of it.
const Base2 G_biais = {{{0.9, 0.2, 0.3}, {-0.1, 1.05, 0.25}}};
const Base2 g_biais = {{{0.95, 0.24, 0.31}, {-0.13, 1.02, 0.29}}};

// The implicit entry of any law at the point (its record made current by the caller).
inline void Implicite(Loi_comp_abstraite& loi, PointMembrane& p, EnergieMeca& energ, double& K, double& G)
{
  kvtest::DSigmaLoi(loi, p, energ, K, G);
}
inline void Explicite(Loi_comp_abstraite& loi, PointMembrane& p, EnergieMeca& energ, double& K, double& G)
{
  kvtest::SigmaLoi(loi, p, p.sigHH, energ, K, G);
}
inline void Tangente(Loi_comp_abstraite& loi, PointMembrane& p, TenseurHHHH& D, EnergieMeca& energ, double& K,
                     double& G)
{
  kvtest::DSigmaDepsLoi(loi, p, p.sigHH, D, energ, K, G);
}

}  // namespace

#endif
