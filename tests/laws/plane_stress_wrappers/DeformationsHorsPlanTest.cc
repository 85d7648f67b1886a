// The strain across the plane that the plane-stress laws give the drivers: both values at once
// are the two single ones, for the record of the law's own class and for one of a derived
// class, and none for a record of another law; and which laws read the point's strains while
// they compute (the drivers then take the equivalents across the plane before the law too).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "LoiCPEssai.h"
#include "laws/elastic/Hypo_hooke2D_C.h"
#include "laws/elastic/Loi_iso_elas2D_C.h"
#include "laws/orthotropic/Loi_ortho2D_C_entrainee.h"
#include "laws/orthotropic/SaveResulLoi_ortho2D_C_entrainee.h"
#include "laws/plane_stress_wrappers/LoiContraintesPlanesDouble.h"
#include "laws/viscous/Loi_maxwell2D_C.h"

namespace {

using SaveResul = Loi_comp_abstraite::SaveResul;

// A law, a record of it holding e33 at t+dt and e33_t at t in the law's own storage, and what
// the law gives of them (the wrapper stores h/h0 and gives its strain).
struct Cas
{
  const char* nom;
  std::function<std::unique_ptr<Loi_comp_abstraite>()> loi;
  std::function<std::unique_ptr<SaveResul>(double, double)> record;
};

std::unique_ptr<SaveResul> Record_cp(double h, double h_t)
{
  auto r = std::make_unique<LoiContraintesPlanes::SaveResul_LoiContraintesPlanes>(nullptr);
  r->hsurh0 = h;
  r->h_tsurh0 = h_t;
  return r;
}

std::unique_ptr<SaveResul> Record_cp2(double h, double h_t)
{
  auto r = std::make_unique<LoiContraintesPlanesDouble::SaveResul_LoiContraintesPlanesDouble>(nullptr);
  r->hsurh0 = h;
  r->h_tsurh0 = h_t;
  return r;
}

std::unique_ptr<Loi_comp_abstraite> Cp_lue()
{
  DonneesCP d(BlocNewton(interne_isoelas));
  return d.Loi();
}

const Cas cas[] = {
    {"ISOELAS2D_C", [] { return std::make_unique<Loi_iso_elas2D_C>(E_cp, nu_cp); },
     [](double a, double b) {
       auto r = std::make_unique<Loi_iso_elas2D_C::SaveResul_Loi_iso_elas2D_C>();
       r->eps33 = a;
       r->eps33_t = b;
       return std::unique_ptr<SaveResul>(std::move(r));
     }},
    {"HYPO_ELAS2D_C", [] { return std::make_unique<Hypo_hooke2D_C>(); },
     [](double a, double b) {
       auto r = std::make_unique<Hypo_hooke2D_C::SaveResul_Hypo_hooke2D_C>(nullptr);
       r->epsBH33 = a;
       r->epsBH33_t = b;
       return std::unique_ptr<SaveResul>(std::move(r));
     }},
    {"ORTHOELA2D_C entrainee", [] { return std::make_unique<Loi_ortho2D_C_entrainee>(); },
     [](double a, double b) {
       auto r = std::make_unique<SaveResulLoi_ortho2D_C_entrainee>();
       r->eps33_tdt = a;
       r->eps33_t = b;
       return std::unique_ptr<SaveResul>(std::move(r));
     }},
    {"MAXWELL2D_C", [] { return std::make_unique<Loi_maxwell2D_C>(); },
     [](double a, double b) {
       auto r = std::make_unique<Loi_maxwell2D_C::SaveResul_Loi_maxwell2D_C>();
       r->eps33 = a;
       r->eps33_t = b;
       return std::unique_ptr<SaveResul>(std::move(r));
     }},
    {"LOI_CONTRAINTES_PLANES", Cp_lue, Record_cp},
    // a record of a derived class: the double wrapper's, read by the wrapper
    {"LOI_CONTRAINTES_PLANES, record derive", Cp_lue, Record_cp2},
};

TEST(DeformationsHorsPlan, BothAtOnceAreTheTwoSingleValues)
{
  std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr);
  Loi_maxwell2D_C::SaveResul_Loi_maxwell2D_C autre_maxwell;
  Loi_iso_elas2D_C::SaveResul_Loi_iso_elas2D_C autre_iso;
  for (const Cas& c : cas)
  {
    std::unique_ptr<Loi_comp_abstraite> loi = c.loi();
    // a large and a small value, of either sign
    const double valeurs[][2] = {{-0.0123, 0.0045}, {0.25, -0.2}, {1.e-9, 0.}};
    const bool cp = std::string(c.nom).find("PLANES") != std::string::npos;
    for (const auto& v : valeurs)
    {
      // the wrapper's record holds h/h0
      const double a = cp ? 1. + v[0] : v[0], b = cp ? 1. + v[1] : v[1];
      std::unique_ptr<SaveResul> r = c.record(a, b);
      double e = -1., e_t = -1., e1 = -2., e1_t = -2.;
      ASSERT_TRUE(loi->Deformations_hors_plan(r.get(), e, e_t)) << c.nom;
      ASSERT_TRUE(loi->Deformation_hors_plan(r.get(), e1)) << c.nom;
      ASSERT_TRUE(loi->Deformation_hors_plan_t(r.get(), e1_t)) << c.nom;
      // the same values, copied or converted by the same function
      EXPECT_EQ(e, e1) << c.nom;
      EXPECT_EQ(e_t, e1_t) << c.nom;
      if (!cp)
      {
        EXPECT_EQ(e, v[0]) << c.nom;
        EXPECT_EQ(e_t, v[1]) << c.nom;
      }
      else
        EXPECT_NE(e, e_t) << c.nom;
    }
    // the record of another law, or none: nothing
    const SaveResul* autre =
        std::string(c.nom) == "MAXWELL2D_C" ? static_cast<const SaveResul*>(&autre_iso) : &autre_maxwell;
    for (const SaveResul* s : {autre, static_cast<const SaveResul*>(nullptr)})
    {
      double e = 0., e_t = 0.;
      EXPECT_FALSE(loi->Deformations_hors_plan(s, e, e_t)) << c.nom;
      EXPECT_FALSE(loi->Deformation_hors_plan(s, e)) << c.nom;
      EXPECT_FALSE(loi->Deformation_hors_plan_t(s, e_t)) << c.nom;
    }
  }
}

TEST(DeformationsHorsPlan, LawsThatReadThePointsStrainsWhileTheyCompute)
{
  const std::string f_tol =
      "f_tol FONCTION_EXPRESSION_LITTERALE_nD\n  fct= 0.001\nfin_parametres_fonction_expression_litterale_\n";
  struct Ligne
  {
    const char* nom;
    std::string bloc, fonctions;
    bool lit;
  };
  const Ligne lignes[] = {
      {"over ISOELAS", BlocNewton(interne_isoelas), "", false},
      // an inner law that does not say what it reads
      {"over ISO_ELAS_ESPO3D", BlocNewton(interne_expo), "", true},
      // the local Newton's tolerance driven by a function of the point
      {"tolerance by a function", BlocNewton(interne_isoelas, " tolerance_residu_ =fonction_nD: f_tol\n"), f_tol,
       true},
      {"relative tolerance by a function",
       BlocNewton(interne_isoelas, " tolerance_residu_ 1.e-9 tolerance_residu_rel_ =fonction_nD: f_tol\n"), f_tol,
       true},
      {"inner E by a function",
       BlocNewton(" ISOELAS\n E= E_fonction_nD: f_tol nu= nu_fonction_nD: f_tol\n"), f_tol, true},
  };
  for (const Ligne& l : lignes)
  {
    DonneesCP d(l.bloc, l.fonctions);
    auto loi = d.Loi();
    EXPECT_EQ(loi->Lit_deformations_du_point(), l.lit) << l.nom;
  }
  std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr);
  EXPECT_FALSE(Loi_iso_elas2D_C(E_cp, nu_cp).Lit_deformations_du_point());
  // a law that does not say: read
  EXPECT_TRUE(Hypo_hooke2D_C().Lit_deformations_du_point());
  EXPECT_TRUE(Loi_maxwell2D_C().Lit_deformations_du_point());
}

}  // namespace
