// The drivers of the mechanical law base at one point of an 8-node hexahedron: routing of
// the law's failures, the strain variations handed back to the element, the positions
// and temperatures of the point, the thermal split, the invariants.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "KvTestSupport.h"
#include "PiloteFixture.h"
#include "points/LesPtIntegMecaInterne.h"
#include "laws/thermal/CompThermoPhysiqueAbstraite.h"
#include "laws/thermal/ThermoDonnee.h"
#include "tensors/ordre2/Tenseur1BB.h"
#include "tensors/ordre2/Tenseur1HH.h"
#include "tensors/ordre2/Tenseur2BB.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3BB.h"
#include "tensors/ordre2/Tenseur3HH.h"

using namespace pilotetest;

namespace {

enum class Pilote { explicite_t, explicite_tdt, implicite, flambage };
const Pilote tous_les_pilotes[] = {Pilote::explicite_t, Pilote::explicite_tdt, Pilote::implicite,
                                   Pilote::flambage};

const char* Nom(Pilote p)
{
  switch (p)
  {
    case Pilote::explicite_t: return "Cal_explicit_t";
    case Pilote::explicite_tdt: return "Cal_explicit_tdt";
    case Pilote::implicite: return "Cal_implicit";
    case Pilote::flambage: return "Cal_flamb_lin";
  }
  return "";
}

// One driver call at the current point of the element.
void Appel(Pilote p, Loi_comp_abstraite& loi, Hexa& h, bool premier, CompThermoPhysiqueAbstraite* loiTP = nullptr,
           bool dilatation = false)
{
  switch (p)
  {
    case Pilote::explicite_t:
      loi.Cal_explicit_t(nullptr, *h.def, h.tab_ddl, h.pt, h.d_epsBB, h.jacobien, nullptr, loiTP, dilatation, h.energ,
                         h.energ_t, premier);
      break;
    case Pilote::explicite_tdt:
      loi.Cal_explicit_tdt(nullptr, *h.def, h.tab_ddl, h.pt, h.d_epsBB, h.jacobien, nullptr, loiTP, dilatation,
                           h.energ, h.energ_t, premier);
      break;
    case Pilote::implicite:
      loi.Cal_implicit(nullptr, *h.def, h.tab_ddl, h.pt, h.d_epsBB, h.jacobien, h.d_jacobien, h.d_sigHH, h.pa, nullptr,
                       loiTP, dilatation, h.energ, h.energ_t, premier);
      break;
    case Pilote::flambage:
      loi.Cal_flamb_lin(nullptr, *h.def, h.tab_ddl, h.pt, h.d_epsBB, h.jacobien, h.d_jacobien, h.d_sigHH, h.pa,
                        nullptr, loiTP, dilatation, h.energ, h.energ_t, premier);
      break;
  }
}

// What came out of a driver call.
enum class Sorti { rien, sortie, sortie_finale, non_convergence_0, non_convergence_1, runtime, autre };

Sorti Issue(const std::function<void()>& f)
{
  try
  {
    f();
  }
  catch (ErrSortie&)
  {
    return Sorti::sortie;
  }
  catch (ErrSortieFinale&)
  {
    return Sorti::sortie_finale;
  }
  catch (ErrNonConvergence_loiDeComportement& e)
  {
    return e.cas == 1 ? Sorti::non_convergence_1 : Sorti::non_convergence_0;
  }
  catch (std::runtime_error&)
  {
    return Sorti::runtime;
  }
  catch (...)
  {
    return Sorti::autre;
  }
  return Sorti::rien;
}

TEST(Loi_comp_abstraite_drivers, RoutingOfTheFailuresOfTheLaw)
{
  // only the stress operation is guarded; a failure before it (the working quantities)
  // comes out unchanged
  struct Cas
  {
    Lancer contrainte, travail;
    Sorti attendu;
  };
  const Cas table[] = {
      {Lancer::rien, Lancer::rien, Sorti::rien},
      {Lancer::sortie, Lancer::rien, Sorti::sortie},
      {Lancer::sortie_finale, Lancer::rien, Sorti::sortie_finale},
      {Lancer::non_convergence_1, Lancer::rien, Sorti::non_convergence_1},
      {Lancer::runtime, Lancer::rien, Sorti::non_convergence_0},
      {Lancer::entier, Lancer::rien, Sorti::non_convergence_0},
      {Lancer::rien, Lancer::runtime, Sorti::runtime},
      {Lancer::rien, Lancer::sortie, Sorti::sortie},
      {Lancer::rien, Lancer::entier, Sorti::autre},
  };
  Hexa h(DEFORMATION_STANDART);
  for (Pilote p : tous_les_pilotes)
    for (const Cas& c : table)
    {
      LoiEssai loi(DEFORMATION_STANDART);
      loi.dans_contrainte = c.contrainte;
      loi.dans_travail = c.travail;
      EXPECT_EQ(Issue([&] { Appel(p, loi, h, true); }), c.attendu)
          << Nom(p) << " contrainte " << static_cast<int>(c.contrainte) << " travail " << static_cast<int>(c.travail);
      // on every exit path the counters stop and the point is forgotten
      EXPECT_FALSE(loi.Temp_CPU_loi().Comptage_en_cours()) << Nom(p);
      EXPECT_FALSE(h.pt.Tps_cpu_loi_comp().Comptage_en_cours()) << Nom(p);
      EXPECT_FALSE(h.pt.TpsMetrique().Comptage_en_cours()) << Nom(p);
      EXPECT_EQ(loi.Ptintmeca_en_cours(), nullptr) << Nom(p);
      EXPECT_EQ(loi.Def_en_cours(), nullptr) << Nom(p);
    }
}

TEST(Loi_comp_abstraite_drivers, StrainVariationsAreThoseOfAlmansiForAnotherMeasure)
{
  for (Enum_type_deformation type : {DEFORMATION_STANDART, DEFORMATION_LOGARITHMIQUE})
  {
    Hexa h(type);
    LoiEssai loi(type);
    for (int p = 1; p <= h.el.Nbi(); p++)
    {
      h.Point(p);
      const Met_abstraite::Impli& ex = loi.Cal_implicit(nullptr, *h.def, h.tab_ddl, h.pt, h.d_epsBB, h.jacobien,
                                                        h.d_jacobien, h.d_sigHH, h.pa, nullptr, nullptr, false,
                                                        h.energ, h.energ_t, true);
      const Tableau<TenseurBB*>& d_g = *ex.d_gijBB_tdt;
      ASSERT_EQ(d_g.Taille(), h.d_epsBB.Taille());
      if (type == DEFORMATION_STANDART)
      {
        // left as the law and the Deformation filled it: the law's mark stays
        EXPECT_EQ((*h.d_epsBB(1))(1, 1), LoiEssai::marque);
        for (int i = 2; i <= d_g.Taille(); i++)
          for (int a = 1; a <= 3; a++)
            for (int b = 1; b <= 3; b++) EXPECT_NEAR((*h.d_epsBB(i))(a, b), 0.5 * (*d_g(i))(a, b), 1e-12);
      }
      else
        for (int i = 1; i <= d_g.Taille(); i++)
          for (int a = 1; a <= 3; a++)
            for (int b = 1; b <= 3; b++) EXPECT_EQ((*h.d_epsBB(i))(a, b), 0.5 * (*d_g(i))(a, b)) << p << " " << i;
    }
  }
}

TEST(Loi_comp_abstraite_drivers, StressJacobianAndPositionsOfThePoint)
{
  for (Pilote p : tous_les_pilotes)
  {
    Hexa h(DEFORMATION_STANDART);
    LoiEssai loi(DEFORMATION_STANDART);
    h.Point(3);
    const Coordonnee marque(7., 8., 9.);
    h.pt.M_0() = marque;
    h.pt.M_t() = marque;
    Appel(p, loi, h, false);
    // not the first computation: the positions at 0 and t are kept, that of t+dt updated
    EXPECT_EQ(h.pt.M_0()(1), 7.) << Nom(p);
    EXPECT_EQ(h.pt.M_t()(3), 9.) << Nom(p);
    const Coordonnee& Mtdt = h.def->Position_tdt();
    for (int i = 1; i <= 3; i++) EXPECT_EQ(h.pt.M_tdt()(i), Mtdt(i)) << Nom(p);
    Appel(p, loi, h, true);
    for (int i = 1; i <= 3; i++)
    {
      EXPECT_EQ(h.pt.M_0()(i), h.def->Position_0()(i)) << Nom(p);
      EXPECT_EQ(h.pt.M_t()(i), h.def->Position_t()(i)) << Nom(p);
    }
    // the law's stress, moduli and the Jacobian of the driver's time reach the point
    EXPECT_EQ(loi.nb_contrainte, 2);
    EXPECT_EQ(h.pt.ModuleCompressibilite(), 3.);
    EXPECT_GT(h.pt.SigHH()(1, 1), 0.) << Nom(p);
    const Met_abstraite::Expli& ex_t = h.def->Cal_explicit_t(false);
    const double J = p == Pilote::explicite_t ? *ex_t.jacobien_t : *h.def->Cal_explicit_tdt(false).jacobien_tdt;
    EXPECT_NEAR(h.jacobien, J, 1e-14) << Nom(p);
    // the temperature is neither read nor changed for a law that does not depend on it
    EXPECT_EQ(loi.Temperature_0(), -1.);
    EXPECT_EQ(loi.temperature_en_vigueur, -1.);
    EXPECT_EQ(loi.nb_repercute, 0);
    EXPECT_EQ(loi.temps_travail, p == Pilote::explicite_t ? TEMPS_t : TEMPS_tdt) << Nom(p);
    EXPECT_EQ(loi.impli_donne, p == Pilote::implicite || p == Pilote::flambage) << Nom(p);
    EXPECT_EQ(loi.expli_donne, p == Pilote::explicite_t || p == Pilote::explicite_tdt) << Nom(p);
  }
}

TEST(Loi_comp_abstraite_drivers, ReportsOfTheImplicitDriver)
{
  Hexa h(DEFORMATION_STANDART);
  h.pt.Change_Nb_ele(12);
  LoiEssai loi(DEFORMATION_STANDART);
  loi.contrainte_nan = true;
  // a non-finite stress fails the law at every level; below level 3 the driver does not
  // report the point first
  const char* rapport = "\n *** pb sur le calcul de la contrainte: le resultat est  soit infini soit un nan ";
  loi.Niveau(2);
  std::string s = kvtest::CaptureCout(
      [&] { EXPECT_THROW(Appel(Pilote::implicite, loi, h, true), ErrNonConvergence_loiDeComportement); });
  EXPECT_EQ(s.find(rapport), std::string::npos) << s;
  loi.Niveau(3);
  s = kvtest::CaptureCout(
      [&] { EXPECT_THROW(Appel(Pilote::implicite, loi, h, true), ErrNonConvergence_loiDeComportement); });
  EXPECT_NE(s.find(rapport), std::string::npos) << s;
  EXPECT_NE(s.find(" ele: 12"), std::string::npos) << s;
  EXPECT_NE(s.find("\n Loi_comp_abstraite::Cal_implicit: sigHH_tdt  "), std::string::npos) << s;
  // the buckling driver does not report it, and fails the same
  s = kvtest::CaptureCout(
      [&] { EXPECT_THROW(Appel(Pilote::flambage, loi, h, true), ErrNonConvergence_loiDeComportement); });
  EXPECT_EQ(s.find(rapport), std::string::npos) << s;
  // a finite stress at level 3: nothing printed
  loi.contrainte_nan = false;
  EXPECT_EQ(kvtest::CaptureCout([&] { Appel(Pilote::implicite, loi, h, true); }), "");
}

// A thermal law of constant dilatation coefficient that records the pressures it is given.
class LoiThermiqueEssai : public CompThermoPhysiqueAbstraite
{
 public:
  LoiThermiqueEssai() : CompThermoPhysiqueAbstraite(LOI_ISO_THERMO, CAT_THERMO_PHYSIQUE, 4) {}
  void LectureDonneesParticulieres(UtilLecture*, LesCourbes1D&, LesFonctions_nD&) override {}
  void Affiche() const override {}
  void Lecture_base_info_loi(std::istream&, int, LesReferences&, LesCourbes1D&, LesFonctions_nD&) override {}
  void Ecriture_base_info_loi(std::ostream&, int) override {}
  void Info_commande_LoisDeComp(UtilLecture&) override {}
  CompThermoPhysiqueAbstraite* Nouvelle_loi_identique() const override { return new LoiThermiqueEssai(*this); }
  // no heat flux: these tests use the law for its thermal data only
  void Calcul_DfluxH_tdt(const double&, PtIntegThermiInterne&, const double&, DdlElement&, const Deformation&,
                         Tableau<CoordonneeB>&, Tableau<CoordonneeH>&, ThermoDonnee&, EnergieThermi&,
                         const EnergieThermi&, const Met_abstraite::Impli&) override
  {
  }
  void Cal_donnees_thermiques(const double& p_t, SaveResul*, const Deformation&, const double& p_tdt, Enum_dure t,
                              ThermoDonnee& d) override
  {
    P_t = p_t;
    P_tdt = p_tdt;
    temps = t;
    d.ChangeAlphaTLambdaCp(alpha, 0., 0.);
  }
  static constexpr double alpha = 1e-3;
  double P_t = 0., P_tdt = 0.;
  Enum_dure temps = TEMPS_0;
};

TEST(Loi_comp_abstraite_drivers, ThermalSplitGivesTheLawTheMechanicalStrain)
{
  struct Cas
  {
    Pilote pilote;
    Enum_dure temps;
    double T_fin, T_debut;  // temperatures of the end and of the start of the increment
  };
  const Cas table[] = {{Pilote::implicite, TEMPS_tdt, Ttdt, Tt},
                       {Pilote::flambage, TEMPS_tdt, Ttdt, Ttdt},
                       {Pilote::explicite_tdt, TEMPS_tdt, Ttdt, Tt},
                       {Pilote::explicite_t, TEMPS_t, Tt, T0}};
  for (const Cas& c : table)
  {
    Hexa h(DEFORMATION_STANDART);
    h.Point(2);
    LoiEssai loi(DEFORMATION_STANDART);
    // totals first, without dilatation
    Appel(c.pilote, loi, h, true);
    Tenseur3BB eps_total(h.pt.EpsBB()), delta_total(h.pt.DeltaEpsBB());
    // a stress at t and t+dt for the pressures
    h.pt.SigHH_t() = Tenseur3HH(3., 3., 3., 0., 0., 0.);
    h.pt.SigHH() = Tenseur3HH(6., 6., 6., 0., 0., 0.);
    Tenseur3HH sig_t(h.pt.SigHH_t()), sig(h.pt.SigHH());
    LoiThermiqueEssai loiTP;
    Appel(c.pilote, loi, h, true, &loiTP, true);
    const Tenseur3BB g_fin(c.pilote == Pilote::explicite_t ? *h.def->Cal_explicit_t(false).gijBB_t
                                                           : *h.def->Cal_explicit_tdt(false).gijBB_tdt);
    const Tenseur3BB g_t(*h.def->Cal_explicit_t(false).gijBB_t);
    EXPECT_EQ(loiTP.temps, c.temps) << Nom(c.pilote);
    // P = -tr(sigma.g)/3 with the metric of the stress's time; the explicit drivers
    // use that of t for both
    const double Pt = -(g_t && sig_t) / 3.;
    EXPECT_NEAR(loiTP.P_t, Pt, 1e-12) << Nom(c.pilote);
    const bool implicite = c.pilote == Pilote::implicite || c.pilote == Pilote::flambage;
    EXPECT_NEAR(loiTP.P_tdt, implicite ? -(g_fin && sig) / 3. : Pt, 1e-12) << Nom(c.pilote);
    EXPECT_EQ(loi.alpha_recu, LoiThermiqueEssai::alpha);
    EXPECT_TRUE(loi.dilatation_vue);
    EXPECT_NEAR(loi.temperature_en_vigueur, c.T_fin, 1e-12) << Nom(c.pilote);
    EXPECT_EQ(loi.nb_repercute, 1);
    EXPECT_EQ(loi.dernier_repercute, c.temps);
    // strain = total - alpha (T - T0) g; increment = total - alpha (T - Tdebut) g
    const double a = LoiThermiqueEssai::alpha;
    for (int i = 1; i <= 3; i++)
      for (int j = 1; j <= 3; j++)
      {
        EXPECT_NEAR(h.pt.EpsBB()(i, j), eps_total(i, j) - a * (c.T_fin - T0) * g_fin(i, j), 1e-13) << Nom(c.pilote);
        EXPECT_NEAR(h.pt.DeltaEpsBB()(i, j), delta_total(i, j) - a * (c.T_fin - c.T_debut) * g_fin(i, j), 1e-13)
            << Nom(c.pilote);
      }
  }
}

TEST(Loi_comp_abstraite_drivers, DilatationWithoutThermalLawStops)
{
  Hexa h(DEFORMATION_STANDART);
  LoiEssai loi(DEFORMATION_STANDART);
  for (Pilote p : tous_les_pilotes)
    KV_EXPECT_STOP(Appel(p, loi, h, true, nullptr, true), "dilatation thermique demandee sans loi thermo-physique");
}

// Mixed stress invariants with the metric g: sigma^ij given, gijBB given.
struct Invariant
{
  const char* nom;
  int dim;
  double s[6];  // sigma^11, 22, 33, 12, 23, 13 (as far as dim)
  double mises, cisaillement;
};

TEST(Loi_comp_abstraite_drivers, EquivalentStresses)
{
  // (3, 1, -2) turned by 30 degrees about axis 3: the eigenvalues are found again
  const double c = std::cos(M_PI / 6.), s = std::sin(M_PI / 6.);
  const double s11 = 3. * c * c + 1. * s * s, s22 = 3. * s * s + 1. * c * c, s12 = (3. - 1.) * c * s;
  const Invariant table[] = {
      {"3D diagonal", 3, {3., 1., -2., 0., 0., 0.}, std::sqrt(19.), 2.5},
      {"3D tourne", 3, {s11, s22, -2., s12, 0., 0.}, std::sqrt(19.), 2.5},
      {"3D spherique", 3, {4., 4., 4., 0., 0., 0.}, 0., 0.},
      // a law that holds no stress across the plane: (3, 1, 0); a bar: (-4, 0, 0)
      {"2D", 2, {3., 1., 0., 0., 0., 0.}, std::sqrt(7.), 1.5},
      {"1D compression", 1, {-4., 0., 0., 0., 0., 0.}, 4., 2.},
  };
  std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr);
  LoiEssai loi(DEFORMATION_STANDART);
  for (const Invariant& t : table)
  {
    PtIntegMecaInterne pt(t.dim);
    std::unique_ptr<TenseurBB> g(NevezTenseurBB(t.dim));
    std::unique_ptr<TenseurHH> gH(NevezTenseurHH(t.dim));
    for (int i = 1; i <= t.dim; i++)
    {
      g->Coor(i, i) = 1.;
      gH->Coor(i, i) = 1.;
    }
    pt.SigHH().Coor(1, 1) = t.s[0];
    if (t.dim > 1)
    {
      pt.SigHH().Coor(2, 2) = t.s[1];
      pt.SigHH().Coor(1, 2) = t.s[3];
    }
    if (t.dim > 2) pt.SigHH().Coor(3, 3) = t.s[2];
    loi.CalculInvariants_contraintes(pt, *g, *gH);
    EXPECT_NEAR(pt.Sig_equi()(1), t.mises, 1e-12) << t.nom;
    EXPECT_NEAR(pt.Sig_equi()(2), t.cisaillement, 1e-12) << t.nom;
  }
}

TEST(Loi_comp_abstraite_drivers, InvariantVectorsOnlyWhenAsked)
{
  std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr);
  LoiEssai loi(DEFORMATION_STANDART);
  PtIntegMecaInterne pt(3);
  // a metric that is not the identity: the mixed form sigma^ik g_kj is what counts
  const Tenseur3BB g(2., 1., 1., 0., 0., 0.);
  const Tenseur3HH gH(0.5, 1., 1., 0., 0., 0.);
  pt.SigHH() = Tenseur3HH(1.5, 1., -2., 0., 0., 0.);  // mixed (3, 1, -2)
  pt.EpsBB() = Tenseur3BB(0.2, 0.1, 0.3, 0., 0., 0.);  // mixed (0.1, 0.1, 0.3)
  pt.DepsBB() = Tenseur3BB(2., 0., 0., 0., 0., 0.);    // mixed (1, 0, 0)
  loi.CalculInvariants_contraintes(pt, g, gH);
  loi.CalculInvariants_cinematique(pt, g, gH);
  EXPECT_NEAR(pt.Sig_equi()(1), std::sqrt(19.), 1e-12);
  EXPECT_FALSE(pt.Statut_Invariants_contrainte());
  EXPECT_FALSE(pt.Statut_Invariants_deformation());

  pt.Change_statut_Invariants_contrainte(true);
  pt.Change_statut_Invariants_deformation(true);
  pt.Change_statut_Invariants_vitesseDeformation(true);
  loi.CalculInvariants_contraintes(pt, g, gH);
  loi.CalculInvariants_cinematique(pt, g, gH);
  ASSERT_EQ(pt.SigInvar().Taille(), 3);
  EXPECT_NEAR(pt.SigInvar()(1), 2., 1e-14);
  EXPECT_NEAR(pt.SigInvar()(2), 14., 1e-14);  // sum of the squares
  EXPECT_NEAR(pt.SigInvar()(3), -6., 1e-14);
  EXPECT_NEAR(pt.EpsInvar()(1), 0.5, 1e-14);
  EXPECT_NEAR(pt.EpsInvar()(2), 0.11, 1e-14);
  EXPECT_NEAR(pt.EpsInvar()(3), 0.003, 1e-14);
  EXPECT_NEAR(pt.DepsInvar()(1), 1., 1e-14);
  EXPECT_NEAR(pt.DepsInvar()(3), 0., 1e-14);
}

TEST(Loi_comp_abstraite_drivers, EquivalentsAndInvariantsOfTheMixedStressOfTheTensorForm)
{
  // a full stress and a metric that is not diagonal: the values are those of the mixed
  // stress of the tensor form, to the last bit
  std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr);
  LoiEssai loi(DEFORMATION_STANDART);
  const Tenseur3BB g(1.3, 0.9, 1.1, 0.2, -0.1, 0.05);
  const Tenseur3HH gH(0.8, 1.2, 0.95, -0.15, 0.1, -0.03);
  const Tenseur3HH sig(3.7, -1.1, 2.3, 0.45, -0.8, 1.3);
  PtIntegMecaInterne pt(3);
  pt.Change_statut_Invariants_contrainte(true);
  pt.SigHH() = sig;
  loi.CalculInvariants_contraintes(pt, g, gH);
  std::unique_ptr<TenseurHB> mixte(NevezTenseurHB(3));
  sig.Multiplie(*mixte, g);
  PtIntegMecaInterne reference(3);
  reference.Sig_equi_depuis(*mixte);
  EXPECT_EQ(pt.Sig_equi_const()(1), reference.Sig_equi_const()(1));
  EXPECT_EQ(pt.Sig_equi_const()(2), reference.Sig_equi_const()(2));
  EXPECT_GT(pt.Sig_equi_const()(1), 0.);
  EXPECT_EQ(pt.SigInvar()(1), mixte->Trace());
  EXPECT_EQ(pt.SigInvar()(2), mixte->II());
  EXPECT_EQ(pt.SigInvar()(3), mixte->Det());
}

TEST(Loi_comp_abstraite_drivers, TemperatureOfAThermoDependentLaw)
{
  Hexa h(DEFORMATION_STANDART);
  struct LoiThermoDependante : LoiEssai
  {
    LoiThermoDependante() : LoiEssai(DEFORMATION_STANDART) { thermo_dependant = true; }
  } loi;
  loi.Mise_a_jour_temperature(TEMPS_t, *h.def);
  EXPECT_NEAR(loi.Temperature_t(), Tt, 1e-12);
  loi.Mise_a_jour_temperature(TEMPS_0, *h.def);
  EXPECT_NEAR(loi.Temperature_0(), T0, 1e-12);
  EXPECT_EQ(loi.nb_repercute, 2);
  EXPECT_EQ(loi.dernier_repercute, TEMPS_0);
  // without dilatation the drivers read the temperatures of a thermo-dependent law
  Appel(Pilote::implicite, loi, h, true);
  EXPECT_NEAR(loi.temperature_en_vigueur, Ttdt, 1e-12);
  Appel(Pilote::explicite_t, loi, h, true);
  EXPECT_NEAR(loi.temperature_en_vigueur, Tt, 1e-12);

  LoiEssai independante(DEFORMATION_STANDART);
  independante.Mise_a_jour_temperature(TEMPS_tdt, *h.def);
  EXPECT_EQ(independante.Temperature_tdt(), -1.);
  EXPECT_EQ(independante.nb_repercute, 0);
}

TEST(Loi_comp_abstraite_drivers, ActivationNeedsTheTemperatureAtTheNodes)
{
  std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr);
  Noeud sans(1, Coordonnee(0., 0., 0.), 1);
  Tableau<Noeud*> noeuds(1);
  noeuds(1) = &sans;
  LesPtIntegMecaInterne pts(1, 3);
  LoiEssai loi(DEFORMATION_STANDART);
  // neither thermo-dependent nor dilatation: no check
  loi.Activation_donnees(noeuds, false, pts);
  KV_EXPECT_STOP(loi.Activation_donnees(noeuds, true, pts), "la variable temperature n'existe pas");

  Hexa h(DEFORMATION_STANDART);
  loi.Activation_donnees(h.tab, true, pts);
  EXPECT_TRUE(h.tab(1)->Existe_ici(TEMP));
}

// Nanoseconds accumulated by a counter (its restart form " U= n").
long long Nanosecondes(const Temps_CPU_KVpp& c)
{
  std::ostringstream s;
  s << c;
  std::istringstream l(s.str());
  std::string mot;
  long long n = -1;
  l >> mot >> n;
  return n;
}

TEST(Loi_comp_abstraite_drivers, CountersOfThePointAndOfTheLawShareTheirReadings)
{
  // the point's and the law's counters start and stop at the same readings; the metric's
  // runs within them
  for (Pilote p : tous_les_pilotes)
  {
    Hexa h(DEFORMATION_STANDART);
    LoiEssai loi(DEFORMATION_STANDART);
    h.Point(2);
    for (int appel = 1; appel <= 3; ++appel)
    {
      const long long point = Nanosecondes(h.pt.Tps_cpu_loi_comp()), de_loi = Nanosecondes(loi.Temp_CPU_loi()),
                      metrique = Nanosecondes(h.pt.TpsMetrique());
      Appel(p, loi, h, appel == 1);
      const long long d_point = Nanosecondes(h.pt.Tps_cpu_loi_comp()) - point;
      const long long d_loi = Nanosecondes(loi.Temp_CPU_loi()) - de_loi;
      const long long d_metrique = Nanosecondes(h.pt.TpsMetrique()) - metrique;
      EXPECT_GT(d_metrique, 0) << Nom(p) << " " << appel;
      EXPECT_LT(d_metrique, d_point) << Nom(p) << " " << appel;
      EXPECT_EQ(d_point, d_loi) << Nom(p) << " " << appel;
    }
  }
}

TEST(Loi_comp_abstraite_drivers, EquivalentStressesWithoutInvariantsAreThoseOfTheMixedStress)
{
  // no stress invariants asked: the mixed stress is formed when the equivalent stresses are
  // read, and every way of reading them gives those of the tensor form, to the last bit
  std::unique_ptr<ParaGlob> para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr);
  LoiEssai loi(DEFORMATION_STANDART);
  const Tenseur3BB g(1.3, 0.9, 1.1, 0.2, -0.1, 0.05);
  const Tenseur3HH gH(0.8, 1.2, 0.95, -0.15, 0.1, -0.03);
  const Tenseur3HH sig(3.7, -1.1, 2.3, 0.45, -0.8, 1.3);
  std::unique_ptr<TenseurHB> mixte(NevezTenseurHB(3));
  sig.Multiplie(*mixte, g);
  PtIntegMecaInterne reference(3);
  reference.Sig_equi_depuis(*mixte);
  ASSERT_GT(reference.Sig_equi_const()(1), 0.);
  enum Lecture { directe, apres_validation, copie, affectation };
  for (Lecture lecture : {directe, apres_validation, copie, affectation})
  {
    PtIntegMecaInterne pt(3);
    ASSERT_FALSE(pt.Statut_Invariants_contrainte());
    pt.SigHH() = sig;
    loi.CalculInvariants_contraintes(pt, g, gH);
    // the stress changed afterwards (as a bulk viscosity does) does not change them
    pt.SigHH() = Tenseur3HH(1., 1., 1., 0., 0., 0.);
    PtIntegMecaInterne autre(3);
    std::unique_ptr<PtIntegMecaInterne> c;
    const Tableau<double>* equi = nullptr;
    switch (lecture)
    {
      case directe: equi = &pt.Sig_equi_const(); break;
      case apres_validation:
        pt.TdtversT();
        equi = &pt.Sig_equi_t_const();
        break;
      case copie:
        c = std::make_unique<PtIntegMecaInterne>(pt);
        equi = &c->Sig_equi_const();
        break;
      case affectation:
        autre = pt;
        equi = &autre.Sig_equi_const();
        break;
    }
    EXPECT_EQ((*equi)(1), reference.Sig_equi_const()(1)) << lecture;
    EXPECT_EQ((*equi)(2), reference.Sig_equi_const()(2)) << lecture;
  }
}

TEST(Loi_comp_abstraite_drivers, EquivalentStressesOfTheComputedStress)
{
  // whatever the driver, the Mises and Tresca stresses read after it (at once or after
  // the commit) are those of the stress it computed, with the metric of its time
  for (Pilote p : tous_les_pilotes)
  {
    Hexa h(DEFORMATION_STANDART);
    LoiEssai loi(DEFORMATION_STANDART);
    h.Point(4);
    Appel(p, loi, h, true);
    const TenseurBB& g = p == Pilote::explicite_t ? *h.def->Cal_explicit_t(false).gijBB_t
                                                   : *h.def->Cal_explicit_tdt(false).gijBB_tdt;
    const TenseurHH& sig = h.pt.SigHH_const();
    double A[3][3] = {};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 3; ++k) A[i][j] += sig(i + 1, k + 1) * g(k + 1, j + 1);
    double tr = 0., tr2 = 0.;
    for (int i = 0; i < 3; ++i)
    {
      tr += A[i][i];
      for (int j = 0; j < 3; ++j) tr2 += A[i][j] * A[j][i];
    }
    const double mises = std::sqrt(1.5 * (tr2 - tr * tr / 3.));
    ASSERT_GT(mises, 0.) << Nom(p);
    for (int lecture = 0; lecture < 2; ++lecture)
    {
      if (lecture == 1) h.pt.TdtversT();
      const Tableau<double>& equi = lecture == 0 ? h.pt.Sig_equi_const() : h.pt.Sig_equi_t_const();
      EXPECT_NEAR(equi(1), mises, 1e-10 * mises) << Nom(p) << " " << lecture;
      // half the largest difference of the principal stresses: Mises / 2 to Mises / sqrt(3)
      EXPECT_GE(equi(2), mises / 2. * (1. - 1e-10)) << Nom(p) << " " << lecture;
      EXPECT_LE(equi(2), mises / std::sqrt(3.) * (1. + 1e-10)) << Nom(p) << " " << lecture;
    }
  }
}

}  // namespace
