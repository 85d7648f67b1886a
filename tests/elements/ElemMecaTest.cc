// Mechanical element core through a small hexahedron kind and a small elastic law:
// completeness, copy, error values, point inversion, the implicit, explicit and buckling
// loops (null law, Jacobian controls, law failures, tangent against the residual's
// finite differences, bulk viscosity) and the point queries.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "ElemMecaEssai.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "frame/ConstMath.h"
#include "frame/UtilLecture.h"
#include "geometry/BaseB.h"
#include "laws/elastic/Loi_iso_elas3D.h"
#include "laws/framework/Loi_rien3D.h"
#include "nodes/Noeud.h"

using elemtest::Echec;
using elemtest::HexaEssai;
using elemtest::LoiElasEssai;

namespace {

using elemtest::Cube;

// A homogeneous deformation of the unit cube, det F = 1.1 * 0.95 * 1.05 + ... > 0.
Coordonnee HomogeneCube(const Coordonnee& p)
{
  const Coordonnee X = Cube(p);
  return Coordonnee(1.1 * X(1) + 0.05 * X(2), 0.95 * X(2) + 0.02 * X(3), 0.03 * X(1) + 1.05 * X(3));
}
const double detF = 1.1 * (0.95 * 1.05) - 0.05 * (0. - 0.02 * 0.03);

// A simple shear (det F = 1).
Coordonnee Cisaillement(const Coordonnee& p)
{
  const Coordonnee X = Cube(p);
  return Coordonnee(X(1) + 0.1 * X(2), X(2), X(3));
}

// A uniform stretch by s of the unit cube.
std::function<Coordonnee(const Coordonnee&)> Dilate(double s)
{
  return [s](const Coordonnee& p) { return Cube(p) * s; };
}

// A nonlinear motion of the distorted hexahedron.
Coordonnee Mouvement(const Coordonnee& p)
{
  const Coordonnee X = mettest::Distordu(p);
  return Coordonnee(X(1) + 0.2 * X(1) + 0.1 * X(2) - 0.05 * X(3) * X(3), X(2) - 0.08 * X(1) + 0.12 * X(2) + 0.04 * X(1) * X(3),
                    X(3) + 0.06 * X(1) - 0.1 * X(3) + 0.03 * X(2));
}

// Control parameters with the Jacobian settings given (read from a command file).
std::unique_ptr<ParaAlgoControle> Controle(int cas_jacobien, double var_maxi)
{
  auto pa = std::make_unique<ParaAlgoControle>();
  RepertoireTemporaire rep;
  RepertoireTemporaire::Ecrire("calc.info", "para_pilotage_equi_global\nCAS_JACOBIEN_NEGATIF " +
                                                std::to_string(cas_jacobien) + "\nVAR_MAXI_JACOBIEN " +
                                                std::to_string(var_maxi) + "\nresultats\n");
  std::unique_ptr<UtilLecture> lec = Lecteur("calc");
  kvtest::CaptureCout([&] {
    lec->OuvrirFichier();
    lec->NouvelleDonnee();
    pa->Lecture_paraAlgoControle(*lec);
  });
  return pa;
}

// One hexahedron, its nodes (at 0 and t on the initial shape, at t+dt moved) and its law.
struct Essai
{
  std::unique_ptr<ParaGlob> para;
  GeomHexalin ref;
  mettest::Noeuds noeuds;
  LoiElasEssai loi;
  std::unique_ptr<HexaEssai> el;

  Essai(const std::function<Coordonnee(const Coordonnee&)>& initiale,
        const std::function<Coordonnee(const Coordonnee&)>& finale, Enum_comp id = ISOELAS)
    : para(ParaGlob::param ? nullptr : std::make_unique<ParaGlob>(3)), ref(8),
      noeuds(mettest::Positions(ref, initiale), mettest::Positions(ref, initiale), mettest::Positions(ref, finale)),
      loi(id), el(std::make_unique<HexaEssai>(noeuds.tab, &loi))
  {
  }
  Vecteur Residu(const ParaAlgoControle& pa) { return *el->Calcul_implicit(pa).res; }
};

// Bulk-viscosity settings for the life of the object (they are class-wide).
struct Bulk
{
  Bulk(int mode, double c1, double c2)
  {
    ElemMeca::ActiveBulkViscosity(mode);
    ElemMeca::ChangeCoefsBulkViscosity(DeuxDoubles(c1, c2));
  }
  ~Bulk()
  {
    ElemMeca::ActiveBulkViscosity(0);
    ElemMeca::ChangeCoefsBulkViscosity(DeuxDoubles(0., 0.));
  }
};

double MaxAbs(const Vecteur& v)
{
  double m = 0.;
  for (int i = 1; i <= v.Taille(); i++) m = std::max(m, std::fabs(v(i)));
  return m;
}

// ---------------------------------------------------------------- completeness, copy, error

TEST(ElemMeca, ElementNuIncompletDansLOrdreDesManques)
{
  Essai e(Cube, Cube);
  HexaEssai nu(e.noeuds.tab, nullptr);
  int res = -1;
  const std::string s = kvtest::CaptureCout([&] { res = nu.TestComplet(); });
  EXPECT_EQ(res, 0);
  const size_t p1 = s.find(" \n la loi n'est pas defini dans l element 1\n");
  const size_t p2 = s.find("\n la masse volumique n'est pas defini dans l element 1\n");
  const size_t p3 = s.find(" \n la metrique n'est pas defini dans l element 1\n");
  const size_t p4 = s.find(" \n le type de deformation n'est pas defini dans l element 1\n");
  ASSERT_NE(p1, std::string::npos) << s;
  ASSERT_NE(p2, std::string::npos) << s;
  ASSERT_NE(p3, std::string::npos) << s;
  ASSERT_NE(p4, std::string::npos) << s;
  EXPECT_LT(p1, p2);
  EXPECT_LT(p2, p3);
  EXPECT_LT(p3, p4);
  bool possible = true;
  kvtest::CaptureCout([&] { possible = nu.ContrainteAbsoluePossible(); });
  EXPECT_FALSE(possible);
}

TEST(ElemMeca, CompletSaufLaDilatationSansLoiThermique)
{
  Essai e(Cube, Cube);
  EXPECT_EQ(e.el->TestComplet(), 1);
  EXPECT_TRUE(e.el->ContrainteAbsoluePossible());
  e.el->Change_dilatation(1);
  int res = -1;
  const std::string s = kvtest::CaptureCout([&] { res = e.el->TestComplet(); });
  EXPECT_EQ(res, 0);
  EXPECT_EQ(s, " \n L element 1 prend en compte la dilatation, alors qu'aucune loi thermo physique n'est defini,  "
               " il faut donc en definir une ! \n ");
}

TEST(ElemMeca, ErreurAbsenteAvantToutEstimateur)
{
  Essai e(Cube, Cube);
  EXPECT_EQ(e.el->Erreur_sigma(), 0.);
  EXPECT_EQ(e.el->Erreur(), 0.);
  EXPECT_FALSE(e.el->ErreurDejaCalculee());
  double x = 0.25;
  e.el->Change_erreur_relative(x);
  EXPECT_FALSE(e.el->ErreurDejaCalculee());
  KV_EXPECT_STOP(e.el->MatricesGeometrique_Et_Initiale(ParaAlgoControle()),
                 "\nvoid ElemMeca::MatricesGeometrique_Et_Initiale (Mat_pleine &,Mat_pleine &)");
  double a, b, c;
  KV_EXPECT_STOP(e.el->ErreurElement(1, a, b, c), "\nElemMeca::ErreurElement(int.....");
}

// The copy owns its own strain computer and records; face strain computers stay the
// source's (the copy's are null), so destroying both frees everything exactly once.
TEST(ElemMeca, CopieSansPartageDesDeformations)
{
  Essai e(Cube, HomogeneCube);
  ParaAlgoControle pa;
  e.el->Calcul_implicit(pa);
  Tableau<Noeud*> tab = e.noeuds.tab;
  e.el->DefSurf().Change_taille(6, nullptr);
  e.el->DefSurf()(2) = e.el->Def()->Nevez_deformation(e.el->Tab_noeud());
  {
    HexaEssai copie(*e.el);
    EXPECT_NE(copie.Def(), e.el->Def());
    EXPECT_NE(copie.Def(), nullptr);
    EXPECT_EQ(copie.DefSurf().Taille(), 6);
    EXPECT_EQ(copie.DefSurf()(2), nullptr);
    EXPECT_NE(copie.Save_def(1), e.el->Save_def(1));
    EXPECT_NE(copie.Save_def(1), nullptr);
    EXPECT_EQ(copie.Points()(3).SigHH_const()(1, 2), e.el->Points()(3).SigHH_const()(1, 2));
    EXPECT_DOUBLE_EQ(copie.Energ()(2).EnergieElastique(), e.el->Energ()(2).EnergieElastique());
    EXPECT_EQ(copie.TestComplet(), 1);
  }
  EXPECT_NE(e.el->DefSurf()(2), nullptr);
  e.el->DefSurf()(2)->ChangeNumInteg(1);
}

// ---------------------------------------------------------------- point inversion

TEST(ElemMeca, PointInterneSommetBordExterieur)
{
  Essai e(Cube, HomogeneCube);
  ParaAlgoControle pa;
  ParaGlob::param->ChangeParaAlgoControleActifs(&pa);
  Coordonnee theta(3);
  EXPECT_EQ(e.el->Interne_0(Coordonnee(0.3, 0.5, 0.6), &theta), 1);
  EXPECT_NEAR((theta - Coordonnee(-0.4, 0., 0.2)).Norme(), 0., 1e-10);
  EXPECT_EQ(e.el->Interne_0(Coordonnee(1., 1., 0.), &theta), 2);
  EXPECT_NEAR((theta - Coordonnee(1., 1., -1.)).Norme(), 0., 1e-6);
  EXPECT_EQ(e.el->Interne_0(Coordonnee(1.5, 0.5, 0.5), nullptr), 0);
  // at t+dt on the deformed element: the image of a reference point
  const Coordonnee M = HomogeneCube(Coordonnee(0.2, -0.4, 0.6));
  EXPECT_EQ(e.el->Interne_tdt(M, &theta), 1);
  EXPECT_NEAR((theta - Coordonnee(0.2, -0.4, 0.6)).Norme(), 0., 1e-6);
  KV_EXPECT_STOP(e.el->Interne_t(Coordonnee(0.5, 0.5), &theta),
                 "\n *** erreur, la dimension du point = (2)  et de l'espace geometrique (3) sont differentes! ");
  ParaGlob::param->ChangeParaAlgoControleActifs(nullptr);
}

// ---------------------------------------------------------------- loops

TEST(ElemMecaBoucles, LoiNulleResiduEtRaideurNulsVolumeIntegre)
{
  Essai e(Cube, HomogeneCube, LOI_RIEN3D);
  ParaAlgoControle pa;
  const Element::ResRaid r = e.el->Calcul_implicit(pa);
  EXPECT_EQ(MaxAbs(*r.res), 0.);
  int i, j;
  EXPECT_EQ(r.raid->MaxiValAbs(i, j), 0.);
  EXPECT_NEAR(e.el->Volume(), detF, 1e-12);
  EXPECT_NEAR(e.el->Points()(5).Volume_pti_const(), detF / 8., 1e-12);
  // the explicit loop still sums the point energies
  Vecteur* R = e.el->CalculResidu_tdt(pa);
  EXPECT_EQ(MaxAbs(*R), 0.);
  EXPECT_NEAR(e.el->Volume(), detF, 1e-12);
  double attendu = 0.;
  for (int p = 1; p <= 8; p++) attendu += e.el->Energ()(p).EnergieElastique() * e.el->Points()(p).Volume_pti_const();
  EXPECT_GT(attendu, 0.);
  EXPECT_NEAR(e.el->EnergieTotaleElement().EnergieElastique(), attendu, 1e-14);
}

// The same with the null law of the program.
TEST(ElemMecaBoucles, LoiRien3D)
{
  Essai e(Cube, HomogeneCube);
  Loi_rien3D rien;
  HexaEssai el(e.noeuds.tab, &rien);
  ParaAlgoControle pa;
  const Element::ResRaid r = el.Calcul_implicit(pa);
  int i, j;
  EXPECT_EQ(MaxAbs(*r.res), 0.);
  EXPECT_EQ(r.raid->MaxiValAbs(i, j), 0.);
  EXPECT_NEAR(el.Volume(), detF, 1e-12);
  EXPECT_EQ(MaxAbs(*el.CalculResidu_t(pa)), 0.);
  EXPECT_NEAR(el.Volume(), 1., 1e-12);
}

// The explicit residual at t+dt is the implicit one; the element's energy is the sum of
// the point densities times the point volumes.
TEST(ElemMecaBoucles, ExpliciteEgalImpliciteEtEnergies)
{
  Essai e(mettest::Distordu, Mouvement);
  ParaAlgoControle pa;
  const Vecteur Ri = e.Residu(pa);
  double E = 0.;
  for (int p = 1; p <= 8; p++) E += e.el->Energ()(p).EnergieElastique() * e.el->Points()(p).Volume_pti_const();
  EXPECT_NEAR(e.el->EnergieTotaleElement().EnergieElastique(), E, 1e-14);
  const Vecteur Re = *e.el->CalculResidu_tdt(pa);
  for (int k = 1; k <= 24; k++) EXPECT_NEAR(Re(k), Ri(k), 1e-12 * MaxAbs(Ri)) << k;
  // the internal forces are self-equilibrated
  for (int d = 1; d <= 3; d++)
  {
    double s = 0.;
    for (int n = 0; n < 8; n++) s += Ri(3 * n + d);
    EXPECT_NEAR(s, 0., 1e-12 * MaxAbs(Ri));
  }
  // at t (the initial shape) there is no stress
  EXPECT_NEAR(MaxAbs(*e.el->CalculResidu_t(pa)), 0., 1e-14);
}

struct CasJacobien
{
  int cas;               // CAS_JACOBIEN_NEGATIF
  double facteur;        // Jacobian of point 3 times this
  double volume;         // expected volume, in eighths of the element's
  bool exception;        // ErrJacobienNegatif_ElemMeca expected
  const char* message;   // expected in the output
};

// One evaluation of the element by the implicit or the explicit loop.
void Calcule(Element& el, const ParaAlgoControle& pa, bool implicite)
{
  if (implicite)
    el.Calcul_implicit(pa);
  else
    el.CalculResidu_tdt(pa);
}

// A negative or NaN Jacobian at one point, by CAS_JACOBIEN_NEGATIF, in the implicit and the
// explicit loops: kept with a message, dropped, or refused.
TEST(ElemMecaBoucles, JacobienNegatifOuNan)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const CasJacobien cas[] = {
      {0, -1., 6., false, "attention on a trouve un jacobien  negatif!! (-0.125)"},
      {1, -1., 7., false, "\n on annulle sa contribution. Element nb: 1 nb d'integ : 3"},
      {2, -1., 0., true, "attention on a trouve un jacobien  negatif!!"},
      {1, nan, 7., false, "attention on a trouve un jacobien infini ou nan !! = ("},
      {2, nan, 0., true, "attention on a trouve un jacobien infini ou nan !!"},
  };
  for (const bool implicite : {true, false})
    for (const CasJacobien& c : cas)
    {
      SCOPED_TRACE(std::string(implicite ? "implicite " : "explicite ") + std::to_string(c.cas) + " " +
                   std::to_string(c.facteur));
      Essai e(Cube, Cisaillement);
      std::unique_ptr<ParaAlgoControle> pa = Controle(c.cas, 0.);
      ASSERT_EQ(pa->JabobienNegatif(), c.cas);
      e.loi.facteur_jacobien[3] = c.facteur;
      const auto calcul = [&] { Calcule(*e.el, *pa, implicite); };
      if (c.exception)
      {
        KV_EXPECT_EXCEPTION(calcul(), ErrJacobienNegatif_ElemMeca, c.message);
        continue;
      }
      const std::string s = kvtest::CaptureCout(calcul);
      EXPECT_NE(s.find(c.message), std::string::npos) << s;
      EXPECT_NEAR(e.el->Volume(), c.volume / 8., 1e-12);
    }
}

// The dropped points are counted by the element (the largest number of one evaluation,
// the evaluations that dropped some); an element with every point dropped is named and
// refused (the step is to be cut), in the implicit and the explicit loops.
TEST(ElemMecaBoucles, PointsAbandonnesComptesEtElementRetourne)
{
  Essai e(Cube, Cisaillement);
  std::unique_ptr<ParaAlgoControle> pa = Controle(1, 0.);
  e.el->Calcul_implicit(*pa);
  EXPECT_EQ(e.el->Nb_evaluations_pti_ecartes(), 0);
  EXPECT_EQ(e.el->Nb_pti_ecartes_max(), 0);
  e.loi.facteur_jacobien[3] = -1.;
  kvtest::CaptureCout([&] { e.el->Calcul_implicit(*pa); });
  EXPECT_EQ(e.el->Nb_pti_ecartes_max(), 1);
  EXPECT_EQ(e.el->Nb_pti_evalues(), 8);
  EXPECT_EQ(e.el->Nb_evaluations_pti_ecartes(), 1);
  e.loi.facteur_jacobien[5] = 0.;
  kvtest::CaptureCout([&] { e.el->CalculResidu_tdt(*pa); });
  EXPECT_EQ(e.el->Nb_pti_ecartes_max(), 2);
  EXPECT_EQ(e.el->Nb_evaluations_pti_ecartes(), 2);
  e.loi.facteur_jacobien.clear();
  e.el->Calcul_implicit(*pa);
  EXPECT_EQ(e.el->Nb_evaluations_pti_ecartes(), 2);  // a sound evaluation adds nothing
  for (int i = 1; i <= 8; i++) e.loi.facteur_jacobien[i] = -1.;
  const char* message = "\n *** erreur: l'element 1 du maillage 1 a un jacobien negatif ou nul en tous ses 8 points "
                        "d'integration : il est entierement retourne ou ecrase et ne peut pas etre calcule";
  KV_EXPECT_EXCEPTION(e.el->Calcul_implicit(*pa), ErrJacobienNegatif_ElemMeca, message);
  KV_EXPECT_EXCEPTION(e.el->CalculResidu_tdt(*pa), ErrJacobienNegatif_ElemMeca, message);
  EXPECT_EQ(e.el->Nb_pti_ecartes_max(), 8);
  EXPECT_EQ(e.el->Nb_evaluations_pti_ecartes(), 4);
}

// Only the evaluation of a state kept by TdtversT counts as a converged state that dropped
// points; the evaluations of iterations before it and of states given up (TversTdt) are
// left in the total only.
TEST(ElemMecaBoucles, PointsEcartesRetenusSeulementDansLesEtatsConverges)
{
  Essai e(Cube, Cisaillement);
  std::unique_ptr<ParaAlgoControle> pa = Controle(1, 0.);
  e.loi.facteur_jacobien[3] = -1.;
  kvtest::CaptureCout([&] { e.el->Calcul_implicit(*pa); });  // a try given up
  e.el->TversTdt();
  kvtest::CaptureCout([&] { e.el->Calcul_implicit(*pa); });  // an iteration before convergence
  e.loi.facteur_jacobien.clear();
  e.el->Calcul_implicit(*pa);  // the converged state keeps every point
  e.el->TdtversT();
  EXPECT_EQ(e.el->Nb_evaluations_pti_ecartes(), 2);
  EXPECT_EQ(e.el->Nb_evaluations_pti_ecartes_retenues(), 0);
  EXPECT_EQ(e.el->Nb_pti_ecartes_max_retenus(), 0);
  // a converged state that drops two points, kept once however often it is committed
  e.loi.facteur_jacobien[3] = -1.;
  e.loi.facteur_jacobien[6] = 0.;
  kvtest::CaptureCout([&] { e.el->CalculResidu_tdt(*pa); });
  e.el->TdtversT();
  e.el->TdtversT();
  EXPECT_EQ(e.el->Nb_evaluations_pti_ecartes(), 3);
  EXPECT_EQ(e.el->Nb_evaluations_pti_ecartes_retenues(), 1);
  EXPECT_EQ(e.el->Nb_pti_ecartes_max_retenus(), 2);
}

// A stress whose components or whose largest component squared are not finite (NaN,
// infinite, beyond what its equivalent stresses can hold) fails the law at the point, in
// the implicit and the explicit loops, whatever the precision of the calculation.
TEST(ElemMecaBoucles, ContrainteNonFinieEchecDeLaLoi)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct
  {
    double lambda, mu;
    bool echec;
  } cas[] = {
      {1.2, 0.8, false},
      {1e140, 0.8, false},  // large, its square still a real
      {1.2, 1e300, true},   // finite components, square out of reach
      {1.2, nan, true},
      {nan, 0.8, true},
      {1.2, std::numeric_limits<double>::infinity(), true},
  };
  for (bool implicite : {true, false})
    for (const auto& c : cas)
    {
      SCOPED_TRACE(std::string(implicite ? "implicite " : "explicite ") + std::to_string(c.lambda) + " " +
                   std::to_string(c.mu));
      Essai e(Cube, Cisaillement);
      ParaAlgoControle pa;
      e.loi.lambda = c.lambda;
      e.loi.mu = c.mu;
      std::string s;
      if (c.echec)
      {
        s = kvtest::CaptureCout(
            [&] { EXPECT_THROW(Calcule(*e.el, pa, implicite), ErrNonConvergence_loiDeComportement); });
        EXPECT_NE(s.find("contrainte infinie ou nan"), std::string::npos) << s;
      }
      else
        s = kvtest::CaptureCout([&] { EXPECT_NO_THROW(Calcule(*e.el, pa, implicite)); });
    }
}

// A dropped point adds nothing: the residual is that of the seven others.
TEST(ElemMecaBoucles, PointAbandonneNeContribuePas)
{
  Essai e(mettest::Distordu, Mouvement);
  std::unique_ptr<ParaAlgoControle> pa = Controle(1, 0.);
  const Vecteur complet = e.Residu(*pa);
  const double w3 = e.el->Points()(3).Volume_pti_const();
  e.loi.facteur_jacobien[3] = -1.;
  Vecteur sans3;
  kvtest::CaptureCout([&] { sans3 = e.Residu(*pa); });
  e.loi.facteur_jacobien[3] = 1e-300;  // a negligible point 3 gives the same sum
  const Vecteur negligeable = e.Residu(*pa);
  for (int k = 1; k <= 24; k++) EXPECT_NEAR(sans3(k), negligeable(k), 1e-13 * MaxAbs(complet)) << k;
  EXPECT_GT(MaxAbs(complet - sans3), 1e-6 * MaxAbs(complet));
  EXPECT_EQ(e.el->Points()(3).Volume_pti_const(), 1e-300 * w3);
}

// The ratio of a point's Jacobian to its initial one beyond VAR_MAXI_JACOBIEN (either way)
// stops the computation, in both loops; a bound of 1 or less is none.
TEST(ElemMecaBoucles, VariationMaximaleDuJacobien)
{
  struct
  {
    double maxi, facteur;
    bool exception;
  } cas[] = {{2., 1.9, false}, {2., 0.55, false}, {2., 2.5, true}, {2., 0.4, true}, {1., 2.5, false}};
  for (const bool implicite : {true, false})
    for (const auto& c : cas)
    {
      SCOPED_TRACE(std::string(implicite ? "implicite " : "explicite ") + std::to_string(c.maxi) + " " +
                   std::to_string(c.facteur));
      Essai e(Cube, Cisaillement);
      std::unique_ptr<ParaAlgoControle> pa = Controle(0, c.maxi);
      ParaGlob::param->Change_niveau_impression(3);
      e.loi.facteur_jacobien[5] = c.facteur;
      const auto calcul = [&] { Calcule(*e.el, *pa, implicite); };
      if (c.exception)
        KV_EXPECT_EXCEPTION(calcul(), ErrVarJacobienMini_ElemMeca,
                            "\n ***  attention la variation maximal du jacobien est atteinte  !! *** "
                            "\n ele= 1 nbi=  5");
      else
      {
        kvtest::CaptureCout(calcul);
        EXPECT_NEAR(e.el->Volume(), (7. + c.facteur) / 8., 1e-12);
      }
      ParaGlob::param->Change_niveau_impression(2);
    }
}

// Failures of the law at point 3: the non-convergence keeps its code, error exits pass
// unchanged, any other exception becomes Err_inconnue_ElemMeca; the same in the explicit
// loop.
TEST(ElemMecaBoucles, RoutageDesEchecsDeLaLoi)
{
  for (bool implicite : {true, false})
  {
    SCOPED_TRACE(implicite ? "implicite" : "explicite");
    ParaAlgoControle pa;
    auto calcul = [&](Essai& e) {
      if (implicite)
        e.el->Calcul_implicit(pa);
      else
        e.el->CalculResidu_tdt(pa);
    };
    {
      Essai e(Cube, HomogeneCube);
      e.loi.echec = Echec::non_convergence;
      e.loi.pti_echec = 3;
      e.loi.code_echec = 1;
      int code = -1;
      const std::string s = kvtest::CaptureCout([&] {
        try
        {
          calcul(e);
        }
        catch (ErrNonConvergence_loiDeComportement& err)
        {
          code = err.cas;
        }
      });
      EXPECT_EQ(code, 1);
      EXPECT_EQ(s, "\n erreur de loi de comportement element= 1 point d'integration= 3\n");
    }
    {
      Essai e(Cube, HomogeneCube);
      e.loi.echec = Echec::inconnue;
      e.loi.pti_echec = 3;
      KV_EXPECT_EXCEPTION(calcul(e), Err_inconnue_ElemMeca,
                          "\n erreur inconnue de loi de comportement, element= 1 point d'integration= 3\n");
    }
    {
      Essai e(Cube, HomogeneCube);
      e.loi.echec = Echec::sortie;
      e.loi.pti_echec = 2;
      std::string s;
      EXPECT_TRUE(kvtest::Leve<ErrSortie>([&] { calcul(e); }, &s));
      EXPECT_EQ(s, "");
    }
    {
      Essai e(Cube, HomogeneCube);
      e.loi.echec = Echec::sortie_finale;
      e.loi.pti_echec = 8;
      EXPECT_TRUE(kvtest::Leve<ErrSortieFinale>([&] { calcul(e); }));
    }
  }
}

// A failure inside the driver's stress computation: the error exit reaches the caller
// and the point's counters are not left running.
TEST(ElemMecaBoucles, EchecDansLaContrainteCompteursArretes)
{
  for (Echec echec : {Echec::sortie, Echec::non_convergence, Echec::inconnue})
  {
    Essai e(Cube, HomogeneCube);
    ParaAlgoControle pa;
    e.loi.echec_dans_contrainte = true;
    e.loi.echec = echec;
    e.loi.pti_echec = 4;
    bool leve = false;
    kvtest::CaptureCout([&] {
      try
      {
        e.el->Calcul_implicit(pa);
      }
      catch (ErrSortie&)
      {
        leve = (echec == Echec::sortie);
      }
      catch (ErrNonConvergence_loiDeComportement&)
      {
        leve = (echec != Echec::sortie);
      }
    });
    EXPECT_TRUE(leve);
    EXPECT_FALSE(e.el->Points()(4).Tps_cpu_loi_comp().Comptage_en_cours());
    EXPECT_FALSE(e.el->Points()(4).TpsMetrique().Comptage_en_cours());
  }
}

// Tangent against central differences of the residual, on a distorted hexahedron, after
// a first implicit evaluation that failed at its third point: the second strain variation
// of every point must still be computed by the next evaluation.
TEST(ElemMecaBoucles, TangenteEgaleDifferencesFiniesApresUnEchec)
{
  Essai e(mettest::Distordu, Mouvement);
  ParaAlgoControle pa;
  e.loi.echec = Echec::non_convergence;
  e.loi.pti_echec = 3;
  kvtest::CaptureCout([&] { EXPECT_THROW(e.el->Calcul_implicit(pa), ErrNonConvergence_loiDeComportement); });
  EXPECT_FALSE(e.el->D2_complet());
  const Mat_pleine K = *e.el->Calcul_implicit(pa).raid;
  EXPECT_TRUE(e.el->D2_complet());
  int a, b;
  const double Kmax = K.MaxiValAbs(a, b);
  ASSERT_GT(Kmax, 0.);
  const double h = 1e-6;
  double ecart = 0.;
  for (int l = 1; l <= 24; l++)
  {
    const int noeud = (l - 1) / 3 + 1, dir = (l - 1) % 3 + 1;
    e.noeuds.Bouge_tdt(noeud, dir, h);
    const Vecteur Rp = e.Residu(pa);
    e.noeuds.Bouge_tdt(noeud, dir, -2. * h);
    const Vecteur Rm = e.Residu(pa);
    e.noeuds.Bouge_tdt(noeud, dir, h);
    for (int k = 1; k <= 24; k++) ecart = std::max(ecart, std::fabs(K(k, l) + (Rp(k) - Rm(k)) / (2. * h)));
  }
  EXPECT_LT(ecart, 1e-6 * Kmax);
  // the tangent of the later evaluations (second variation kept) is the same, to round-off
  // (the nodes moved back by +h, -2h, +h)
  const Mat_pleine K2 = *e.el->Calcul_implicit(pa).raid;
  EXPECT_NEAR(K2.MaxiValAbs(a, b), Kmax, 1e-12 * Kmax);
}

// Buckling: the initial stiffness is the tangent's stress-variation term: without stress
// (nothing moved) both matrices agree and the geometric one vanishes; under stress the
// geometric one is not zero.
TEST(ElemMecaBoucles, FlambageMatricesInitialeEtGeometrique)
{
  ParaAlgoControle pa;
  int a, b;
  {
    Essai e(mettest::Distordu, Mouvement);
    e.el->Calcul_implicit(pa);
    const double V = e.el->Volume();
    Mat_pleine geo(24, 24, 0.), init(24, 24, 0.);
    e.el->Flambage(geo, init, pa);
    EXPECT_NEAR(e.el->Volume(), V, 1e-14);
    EXPECT_GT(geo.MaxiValAbs(a, b), 0.);
  }
  Essai e0(mettest::Distordu, mettest::Distordu);
  const Mat_pleine K0 = *e0.el->Calcul_implicit(pa).raid;
  const double Kmax = K0.MaxiValAbs(a, b);
  Mat_pleine geo0(24, 24, 0.), init0(24, 24, 0.);
  e0.el->Flambage(geo0, init0, pa);
  EXPECT_EQ(geo0.MaxiValAbs(a, b), 0.);
  for (int k = 1; k <= 24; k++)
    for (int l = 1; l <= 24; l++) EXPECT_NEAR(init0(k, l), K0(k, l), 1e-12 * Kmax);
}

// Bulk viscosity: mode 1 acts in compression only; mode 2 also in expansion, where with
// c2 = 0 its stress is a tension and its power positive. The stored stress stays the law's.
TEST(ElemMecaBoucles, ViscositeDeVolume)
{
  struct
  {
    int mode;
    double s;        // stretch at t+dt (from the unit cube at t)
    bool actif;
  } cas[] = {{1, 1.02, false}, {1, 0.98, true}, {2, 1.02, true}, {2, 0.98, true}};
  for (const auto& c : cas)
  {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.s));
    ParaAlgoControle pa;
    mettest::Temps temps(1., 0.1);  // after the control parameters, which reset the time
    Essai sans(Cube, Dilate(c.s));
    const Vecteur R0 = sans.Residu(pa);
    const double sig0 = sans.el->Points()(1).SigHH_const()(1, 1);
    Bulk bulk(c.mode, 1.5, 0.);
    Essai e(Cube, Dilate(c.s));
    e.el->Change_E_el_bulk_t(0.75);
    const Vecteur R = e.Residu(pa);
    EXPECT_NEAR(e.el->Points()(1).SigHH_const()(1, 1), sig0, 1e-15);
    if (!c.actif)
    {
      EXPECT_EQ(e.el->Energie_Bulk(), 0.75);
      EXPECT_EQ(e.el->Puissance_Bulk(), 0.);
      for (int k = 1; k <= 24; k++) EXPECT_EQ(R(k), R0(k));
      continue;
    }
    EXPECT_GT(e.el->Puissance_Bulk(), 0.);
    EXPECT_NEAR(e.el->Energie_Bulk() - 0.75, 0.1 * e.el->Puissance_Bulk(), 1e-12);
    // the viscous stress is a pressure in compression, a tension in expansion: the
    // residual moves the same way as the elastic one
    double dR = 0., r0 = 0.;
    for (int k = 1; k <= 24; k++)
    {
      dR += (R(k) - R0(k)) * R0(k);
      r0 += R0(k) * R0(k);
    }
    EXPECT_GT(dR, 0.);
  }
}

// At a print level above 9 the loops offer to print the element's matrices, but only
// from a terminal: a batch run neither prompts nor waits.
TEST(ElemMecaBoucles, PasDeQuestionHorsTerminal)
{
  if (isatty(STDIN_FILENO)) GTEST_SKIP() << "standard input is a terminal";
  Essai e(Cube, HomogeneCube);
  ParaAlgoControle pa;
  ParaGlob::param->Change_niveau_impression(10);
  const std::string s = kvtest::CaptureCout([&] {
    e.el->Calcul_implicit(pa);
    e.el->CalculResidu_tdt(pa);
  });
  ParaGlob::param->Change_niveau_impression(2);
  EXPECT_EQ(s.find("? (o/n)"), std::string::npos);
  EXPECT_GT(e.el->Volume(), 0.);
}

// Commit: the energies and the bulk energy at t+dt become those at t, and the law is no
// longer at its first computation; a roll back right after changes nothing: the metric at t
// the points stored at the commit stays the one the next evaluation starts from. A roll back
// before any commit leaves the first computation to come.
TEST(ElemMecaBoucles, ValidationEtRetourArriere)
{
  {
    ParaAlgoControle pa;
    mettest::Temps temps(1., 0.1);
    Essai e(Cube, Dilate(0.97));
    e.el->Calcul_implicit(pa);
    e.el->TversTdt_();
    EXPECT_TRUE(e.el->Premier_calcul_loi());
  }
  ParaAlgoControle pa;
  mettest::Temps temps(1., 0.1);
  Bulk bulk(2, 1.5, 0.06);
  Essai e(Cube, Dilate(0.97));
  e.el->Calcul_implicit(pa);
  const double Eb = e.el->Energie_Bulk();
  const double E = e.el->EnergieTotaleElement().EnergieElastique();
  const double e3 = e.el->Energ()(3).EnergieElastique();
  ASSERT_GT(Eb, 0.);
  ASSERT_GT(E, 0.);
  EXPECT_TRUE(e.el->Premier_calcul_loi());
  EXPECT_EQ(e.el->Energ_t()(3).EnergieElastique(), 0.);
  e.el->TdtversT_();
  EXPECT_FALSE(e.el->Premier_calcul_loi());
  EXPECT_EQ(e.el->E_bulk_t(), Eb);
  EXPECT_EQ(e.el->Energie_totale_t().EnergieElastique(), E);
  EXPECT_EQ(e.el->Energ_t()(3).EnergieElastique(), e3);
  e.el->TversTdt_();
  EXPECT_FALSE(e.el->Premier_calcul_loi());
  EXPECT_EQ(e.el->Energie_Bulk(), Eb);
  EXPECT_EQ(e.el->EnergieTotaleElement().EnergieElastique(), E);
  EXPECT_EQ(e.el->Energ()(3).EnergieElastique(), e3);
}

// ---------------------------------------------------------------- point queries

TEST(ElemMecaRequetes, PositionsDesPoints)
{
  Essai e(mettest::Distordu, Mouvement);
  ParaAlgoControle pa;
  bool erreur = false;
  EXPECT_EQ(e.el->CoordPtInt(TEMPS_tdt, X1, 0, erreur).Dimension(), 0);
  EXPECT_TRUE(erreur);
  e.el->CoordPtInt(TEMPS_0, SIG11, 9, erreur);
  EXPECT_TRUE(erreur);
  const Coordonnee P4 = e.el->CoordPtInt(TEMPS_tdt, X1, 4, erreur);
  EXPECT_FALSE(erreur);
  e.el->Def()->ChangeNumInteg(4);
  EXPECT_NEAR((P4 - e.el->Def()->Position_tdt()).Norme(), 0., 1e-14);
  const Coordonnee F = e.el->CoordPtIntFace(2, TEMPS_0, 1, erreur);
  EXPECT_TRUE(erreur);
  EXPECT_EQ(F.Dimension(), 3);
  EXPECT_EQ(F.Norme(), 0.);
  e.el->CoordPtIntArete(1, TEMPS_0, 1, erreur);
  EXPECT_TRUE(erreur);
  // nearest point; a position equidistant from points 1 and 2 gives 1
  const Coordonnee P1 = e.el->CoordPtInt(TEMPS_0, X1, 1, erreur);
  const Coordonnee P2 = e.el->CoordPtInt(TEMPS_0, X1, 2, erreur);
  EXPECT_EQ(e.el->PtLePlusPres(TEMPS_0, X1, P2 * 1.0001 - P1 * 0.0001), 2);
  EXPECT_EQ(e.el->PtLePlusPres(TEMPS_0, X1, (P1 + P2) * 0.5), 1);
}

TEST(ElemMecaRequetes, FamillesEtComposantes)
{
  Essai e(Cube, Cube);
  EXPECT_EQ(e.el->NbGrandeurGene(SIG22), 6);
  EXPECT_EQ(e.el->NbGrandeurGene(X2), 6);
  EXPECT_EQ(&e.el->ElementGeometrie(ERREUR), &e.el->ElementGeometrique());
  KV_EXPECT_STOP(e.el->ElementGeometrie(PROP_CRISTA),
                 "\n cas non prevu ou non encore implante: ddl= PROP_CRISTA\n ElemMeca::ElementGeometrie(Enum_ddl  ddl) ");
  KV_EXPECT_STOP(e.el->NbGrandeurGene(TEMP),
                 "\n cas non prevu ou non encore implante: ddl= TEMP\n ElemMeca::NbGrandeurGene(Enum_ddl  ddl) ");
  // the natural base at node 7 of the unit cube at 0: g_i = 0.5 e_i
  const BaseB& g = e.el->Gib_elemeca(TEMPS_0, e.noeuds.tab(7));
  for (int i = 1; i <= 3; i++)
    for (int j = 1; j <= 3; j++) EXPECT_NEAR(g.Coordo(i)(j), i == j ? 0.5 : 0., 1e-14);
}

TEST(ElemMecaRequetes, ModulesExtremesEtLongueurCritique)
{
  Essai e(Cube, Cube);
  for (int p = 1; p <= 8; p++) e.loi.module_pti[p] = (p == 6) ? 3. : 1.;
  EXPECT_EQ(e.el->Calcul_maxi_E_qui(TEMPS_t), 3.);
  EXPECT_EQ(e.el->Calcul_mini_E_qui(TEMPS_t), 1.);
  e.loi.module_pti.clear();
  e.loi.E_defaut = 200.;
  EXPECT_EQ(e.el->Calcul_mini_E_qui(TEMPS_0), 200.);
  // unit cube, E = 4, density 1: shortest edge 1 over c = 2
  e.loi.E_defaut = 4.;
  EXPECT_DOUBLE_EQ(e.el->Long_arrete_mini_sur_c(TEMPS_0), 0.5);
  // two coincident nodes: a warning and the tiny length
  e.noeuds.tab(2)->Change_coord1(e.noeuds.tab(1)->Coord1());
  double l = 0.;
  const std::string s = kvtest::CaptureCout([&] { l = e.el->Interne_Long_arrete_mini_sur_c(TEMPS_t, 0); });
  EXPECT_NE(s.find("\n **** ERREUR une longueur d'arrete de l'element est nulle"), std::string::npos);
  EXPECT_DOUBLE_EQ(l, ConstMath::petit / 2.);
}

TEST(ElemMecaRequetes, ActivationDesInvariants)
{
  Essai e(Cube, HomogeneCube);
  EXPECT_FALSE(e.el->Points()(8).Statut_Invariants_contrainte());
  e.el->ActivCalculInvariantsContraintes();
  e.el->ActivCalculInvariantsDeformation();
  e.el->ActivCalculInvariantsVitesseDeformation();
  for (int p = 1; p <= 8; p++)
  {
    EXPECT_TRUE(e.el->Points()(p).Statut_Invariants_contrainte());
    EXPECT_TRUE(e.el->Points()(p).Statut_Invariants_deformation());
    EXPECT_TRUE(e.el->Points()(p).Statut_Invariants_vitesseDeformation());
  }
  ParaAlgoControle pa;
  e.el->Calcul_implicit(pa);
  EXPECT_GT(std::fabs(e.el->Points()(1).SigInvar_const()(1)), 0.);
}

// Asked for after a first evaluation without them (their vectors then start at zero), the
// invariants of the stress, the strain and its rate are formed by the explicit loop as by
// the implicit one.
TEST(ElemMecaRequetes, InvariantsDesDeuxBoucles)
{
  ParaAlgoControle pa;
  Vecteur inv[2][3];
  for (const bool implicite : {true, false})
  {
    SCOPED_TRACE(implicite ? "implicite" : "explicite");
    Essai e(Cube, HomogeneCube);
    PtIntegMecaInterne& pt = e.el->Points()(3);
    Calcule(*e.el, pa, implicite);
    e.el->ActivCalculInvariantsContraintes();
    e.el->ActivCalculInvariantsDeformation();
    e.el->ActivCalculInvariantsVitesseDeformation();
    Calcule(*e.el, pa, implicite);
    Vecteur* v = inv[implicite ? 0 : 1];
    v[0] = pt.SigInvar_const();
    v[1] = pt.EpsInvar_const();
    v[2] = pt.DepsInvar();
    for (int k = 0; k < 3; k++) ASSERT_EQ(v[k].Taille(), 3) << k;
    EXPECT_GT(std::fabs(v[0](1)), 0.);
    EXPECT_GT(std::fabs(v[1](1)), 0.);
  }
  for (int k = 0; k < 3; k++)
    for (int j = 1; j <= 3; j++)
      EXPECT_NEAR(inv[1][k](j), inv[0][k](j), 1e-12 * (1. + std::fabs(inv[0][k](j)))) << k << " " << j;
}

// Hooke's law saying its explicit stress reads the whole metric at 0 and t: the explicit loop
// then restores all of it at every point.
class HookeMetriqueComplete : public Loi_iso_elas3D
{
 public:
  HookeMetriqueComplete() : Loi_iso_elas3D(1000., 0.3) {}
  bool Explicite_metrique_tdt_seule() const override { return false; }
};

// With Hooke's law the explicit loop restores of the metric at 0 and t only what the law
// reads; the kinematic invariants, asked for, read the metric at t, so they are formed as by
// the full restore, on a distorted body (whose metric at t differs from point to point).
TEST(ElemMecaRequetes, InvariantsDeLaRestaurationReduite)
{
  ParaAlgoControle pa;
  Loi_iso_elas3D reduite(1000., 0.3);
  HookeMetriqueComplete complete;
  ASSERT_TRUE(reduite.Explicite_metrique_tdt_seule());
  Loi_comp_abstraite* lois[2] = {&reduite, &complete};
  Vecteur inv[2][8][2];
  for (int c = 0; c < 2; c++)
  {
    SCOPED_TRACE(c == 0 ? "reduite" : "complete");
    std::unique_ptr<ParaGlob> para(ParaGlob::param ? nullptr : std::make_unique<ParaGlob>(3));
    GeomHexalin ref(8);
    mettest::Noeuds noeuds(mettest::Positions(ref, mettest::Distordu), mettest::Positions(ref, mettest::Distordu),
                           mettest::Positions(ref, Mouvement));
    HexaEssai el(noeuds.tab, lois[c]);
    el.CalculResidu_tdt(pa);
    el.ActivCalculInvariantsDeformation();
    el.ActivCalculInvariantsVitesseDeformation();
    el.CalculResidu_tdt(pa);
    for (int i = 1; i <= 8; i++)
    {
      inv[c][i - 1][0] = el.Points()(i).EpsInvar_const();
      inv[c][i - 1][1] = el.Points()(i).DepsInvar();
    }
  }
  for (int i = 0; i < 8; i++)
    for (int k = 0; k < 2; k++)
    {
      ASSERT_EQ(inv[0][i][k].Taille(), 3);
      ASSERT_EQ(inv[1][i][k].Taille(), 3);
      EXPECT_GT(std::fabs(inv[1][i][k](1)), 0.) << i << " " << k;
      for (int j = 1; j <= 3; j++) EXPECT_EQ(inv[0][i][k](j), inv[1][i][k](j)) << i << " " << k << " " << j;
    }
}

}  // namespace
