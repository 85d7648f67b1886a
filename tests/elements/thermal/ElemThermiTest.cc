// The thermal element base on a small segment kind: construction and copy, conduction
// residual and tangent (closed form, central differences with a conductivity that
// depends on the temperature), Jacobian controls, capacity matrices, completeness,
// commit and roll back, the restart record, complements, frontiers and the wave-speed
// bound.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "ElemThermiEssai.h"
#include "KvTestSupport.h"
#include "RepertoireTemporaire.h"
#include "blocks/Bloc.h"
#include "boundary/ElFrontiere.h"
#include "enums/Enum_calcul_masse.h"
#include "frame/ConstMath.h"
#include "frame/UtilLecture.h"

using thermitest::BarreThermiEssai;
using thermitest::DeuxNoeuds;
using thermitest::LoiConductionEssai;

namespace {

// Control parameters with these Jacobian options, read as from a command file.
std::unique_ptr<ParaAlgoControle> Controle_thermi(int cas_jacobien, double var_maxi)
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

// A 3D problem, a segment from A to B of nbi points and its law.
struct Essai
{
  std::unique_ptr<ParaGlob> para;
  DeuxNoeuds noeuds;
  LoiConductionEssai loi;
  std::unique_ptr<BarreThermiEssai> el;
  std::unique_ptr<ParaAlgoControle> pa;

  Essai(const Coordonnee& A, const Coordonnee& B, int nbi = 1, double lambda = 2., double beta = 0.)
    : para(ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr), noeuds(A, B),
      pa(std::make_unique<ParaAlgoControle>())
  {
    pa->Modif_temps(1., 0.1);
    loi.lambda0 = lambda;
    loi.beta = beta;
    el = std::make_unique<BarreThermiEssai>(noeuds.tab, &loi, nbi);
  }
};

const Coordonnee Origine(0., 0., 0.);
const Coordonnee Oblique(1.2, -0.5, 0.9);

double Longueur(const Coordonnee& A, const Coordonnee& B) { return (B - A).Norme(); }

}  // namespace

// ---------------------------------------------------------------- construction and copy

TEST(ElemThermi, Construction)
{
  auto para = ParaGlob::param == nullptr ? std::make_unique<ParaGlob>(3) : nullptr;
  BarreThermiEssai d{BarreThermiEssai::Defaut()};
  EXPECT_EQ(d.Num_elt_const(), -3);
  EXPECT_EQ(d.Num_maillage(), 0);
  EXPECT_EQ(d.Id_TypeProblem(), THERMIQUE);
  EXPECT_TRUE(d.Premier_calcul());
  EXPECT_EQ(d.Masse_volumique(), -0.9985900163884616);
  EXPECT_EQ(d.Type_hourglass(), STABHOURGLASS_NON_DEFINIE);
  EXPECT_FALSE(d.Avec_dilatation());
  // no estimate yet: no error
  EXPECT_EQ(d.Erreur(), 0.);
  EXPECT_FALSE(d.ErreurDejaCalculee());
  const Coordonnee M(0.3, 0.1, 0.);
  for (Enum_dure t : {TEMPS_0, TEMPS_t, TEMPS_tdt})
  {
    EXPECT_EQ(d.Section(t, M), 0.);
    EXPECT_EQ(d.SectionMoyenne(t), 0.);
    EXPECT_EQ(d.Epaisseurs(t, M), 0.);
    EXPECT_EQ(d.EpaisseurMoyenne(t), 0.);
  }
  DeuxNoeuds n(Origine, Oblique);
  BarreThermiEssai parNoms(BarreThermiEssai::ParNoms(), n.tab);
  EXPECT_EQ(parNoms.Id_TypeProblem(), THERMIQUE);
  EXPECT_EQ(parNoms.Id_geometrie(), POUT);
  EXPECT_EQ(parNoms.Id_interpolation(), LINEAIRE);
  EXPECT_EQ(parNoms.Num_elt_const(), 2);
  BarreThermiEssai parEnum(n.tab, nullptr);
  EXPECT_EQ(parEnum.Id_TypeProblem(), THERMIQUE);
}

TEST(ElemThermi, Copie)
{
  Essai e(Origine, Oblique, 2);
  e.el->Change_erreur(0.25);
  e.el->Save_thermo(2).valeur = 7.5;
  e.noeuds.Temperatures(1., 3.);
  e.el->Calcul_implicit(*e.pa);
  e.el->TdtversT();
  ASSERT_FALSE(e.el->Premier_calcul());
  e.el->Change_type_hourglass(STABHOURGLASS_PAR_COMPORTEMENT);

  std::unique_ptr<Element> c(e.el->Nevez_copie());
  auto& copie = static_cast<BarreThermiEssai&>(*c);
  EXPECT_EQ(copie.Id_TypeProblem(), THERMIQUE);
  EXPECT_TRUE(copie.Premier_calcul());
  EXPECT_EQ(copie.Type_hourglass(), STABHOURGLASS_PAR_COMPORTEMENT);
  EXPECT_EQ(copie.Elements_hourglass().Taille(), 0);
  EXPECT_EQ(copie.LoiThermo(), &e.loi);
  // the mechanical records stay null, as many as the source's
  ASSERT_EQ(copie.Save_loi_meca().Taille(), 2);
  EXPECT_EQ(copie.Save_loi_meca()(1), nullptr);
  EXPECT_EQ(copie.Save_loi_meca()(2), nullptr);
  // own records, equal to the source's
  EXPECT_EQ(copie.Save_thermo(2).valeur, 7.5);
  EXPECT_NE(&copie.Save_thermo(2), &e.el->Save_thermo(2));
  ASSERT_NE(copie.Save_defo()(1), nullptr);
  EXPECT_NE(copie.Save_defo()(1), e.el->Save_defo()(1));
  EXPECT_NE(copie.Defo(), e.el->Defo());
  // its own error value, which outlives the source
  e.el.reset();
  EXPECT_EQ(copie.Erreur(), 0.25);
}

// ---------------------------------------------------------------- conduction

// A segment of length L, lambda constant, nodal temperatures T1 and T2: residual
// (lambda/L)(T2 - T1) at node 1 and its opposite at node 2, tangent (lambda/L)[[1, -1],
// [-1, 1]], residual = -tangent T, volume L, element energy the sum of the point energies
// (T/2 at each point) times their weighted Jacobian.
TEST(ElemThermi, ConductionFormeFermee)
{
  struct Cas
  {
    Coordonnee B;
    int nbi;
    double lambda, T1, T2;
  };
  const Cas cas[] = {{Coordonnee(2., 0., 0.), 1, 2., 10., 30.},
                     {Oblique, 1, 0.7, -3., 5.},
                     {Oblique, 2, 1.5, 100., 20.},
                     {Coordonnee(0., 0., 4.), 3, 3., 0., 1.}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.nbi);
    Essai e(Origine, c.B, c.nbi, c.lambda);
    e.noeuds.Temperatures(c.T1, c.T2);
    const Element::ResRaid rr = e.el->Calcul_implicit(*e.pa);
    const double L = Longueur(Origine, c.B);
    const double k = c.lambda / L;
    const Vecteur& R = *rr.res;
    const Mat_pleine& K = *rr.raid;
    EXPECT_NEAR(R(1), k * (c.T2 - c.T1), 1e-12 * std::fabs(k * 100.));
    EXPECT_NEAR(R(2), k * (c.T1 - c.T2), 1e-12 * std::fabs(k * 100.));
    const double T[2] = {c.T1, c.T2};
    for (int i = 1; i <= 2; ++i)
    {
      double KT = 0.;
      for (int j = 1; j <= 2; ++j)
      {
        EXPECT_NEAR(K(i, j), (i == j ? k : -k), 1e-12 * k);
        KT += K(i, j) * T[j - 1];
      }
      EXPECT_NEAR(R(i), -KT, 1e-11 * std::fabs(k * 100.));
    }
    EXPECT_NEAR(e.el->Volume(), L, 1e-12 * L);
    EXPECT_NEAR(e.el->EnergieTotaleElement().EnergieElastique(), 0.5 * 0.5 * (c.T1 + c.T2) * L, 1e-10 * L * 100.);
    // the flux of the points follows q = lambda g^11 dT/dtheta
    const double q = c.lambda * (4. / (L * L)) * 0.5 * (c.T2 - c.T1);
    EXPECT_NEAR(e.el->Points()(1).FluxH()(1), q, 1e-12 * std::fabs(q) + 1e-14);
  }
}

// With lambda = lambda0 (1 + beta T) the tangent is the derivative of minus the residual
// with respect to the nodal temperatures at t+dt.
TEST(ElemThermi, TangenteParDifferencesCentrees)
{
  for (int nbi : {1, 2, 3})
  {
    SCOPED_TRACE(nbi);
    Essai e(Coordonnee(0.1, 0.2, -0.3), Oblique, nbi, 1.3, 0.04);
    const double T[2] = {12., 47.};
    e.noeuds.Temperatures(T[0], T[1]);
    const Mat_pleine K = *e.el->Calcul_implicit(*e.pa).raid;
    const double h = 1e-5;
    for (int k = 1; k <= 2; ++k)
    {
      double Tp[2] = {T[0], T[1]}, Tm[2] = {T[0], T[1]};
      Tp[k - 1] += h;
      Tm[k - 1] -= h;
      e.noeuds.Temperatures(Tp[0], Tp[1]);
      const Vecteur Rp = *e.el->Calcul_implicit(*e.pa).res;
      e.noeuds.Temperatures(Tm[0], Tm[1]);
      const Vecteur Rm = *e.el->Calcul_implicit(*e.pa).res;
      for (int i = 1; i <= 2; ++i)
      {
        const double dR = (Rp(i) - Rm(i)) / (2. * h);
        EXPECT_NEAR(K(i, k), -dR, 1e-6 * std::fabs(K(i, k))) << i << " " << k;
      }
    }
    // the conductivity's variation is in the tangent: it is not symmetric
    EXPECT_GT(std::fabs(K(1, 2) - K(2, 1)), 1e-6 * std::fabs(K(1, 2)));
  }
}

// ---------------------------------------------------------------- Jacobian controls

TEST(ElemThermi, Jacobiens)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Cas
  {
    int cas;             // CAS_JACOBIEN_NEGATIF
    double var_maxi;     // VAR_MAXI_JACOBIEN
    double facteur;      // Jacobian of point 1 times this
    int issue;           // 0 computed, 1 dropped, 2 negative exception, 3 variation exception
    const char* message; // expected in the output
  };
  const Cas cas[] = {
      {0, 0., -1., 0, "attention on a trouve un jacobien  negatif!! (-"},
      {1, 0., -1., 1, "\n on annulle sa contribution. Element nb: 1 nb d'integ : 1"},
      {2, 0., -1., 2, "attention on a trouve un jacobien  negatif!!"},
      {3, 0., -1., 1, ""},
      {0, 0., nan, 2, "attention on a trouve un jacobien infini ou nan !! = ("},
      {1, 0., nan, 2, "attention on a trouve un jacobien infini ou nan !! = ("},
      {0, 2., 2.5, 3, ""},
      {0, 2., 0.6, 0, ""},
      {0, 0., 2.5, 0, ""},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(std::to_string(c.cas) + " " + std::to_string(c.var_maxi) + " " + std::to_string(c.facteur));
    Essai e(Origine, Coordonnee(2., 0., 0.), 2);
    e.pa = Controle_thermi(c.cas, c.var_maxi);
    e.noeuds.Temperatures(0., 1.);
    e.loi.facteur_jacobien[1] = c.facteur;
    if (c.issue == 2)
    {
      // thrown as the mechanical type, which the algorithms catch
      KV_EXPECT_EXCEPTION(e.el->Calcul_implicit(*e.pa), ErrJacobienNegatif_ElemMeca, c.message);
      EXPECT_TRUE(kvtest::Leve<ErrJacobienNegatif_ElemThermi>([&] { e.el->Calcul_implicit(*e.pa); }));
      continue;
    }
    if (c.issue == 3)
    {
      KV_EXPECT_EXCEPTION(e.el->Calcul_implicit(*e.pa), ErrVarJacobienMini_ElemMeca, c.message);
      EXPECT_TRUE(kvtest::Leve<ErrVarJacobienMini_ElemThermi>([&] { e.el->Calcul_implicit(*e.pa); }));
      continue;
    }
    const std::string s = kvtest::CaptureCout([&] { e.el->Calcul_implicit(*e.pa); });
    EXPECT_NE(s.find(c.message), std::string::npos) << s;
    if (c.issue == 1)
    {
      // the second point alone: half the element
      EXPECT_NEAR(e.el->Volume(), 1., 1e-12);
      continue;
    }
    // point 1 with its Jacobian times facteur, point 2 as it is
    EXPECT_NEAR(e.el->Volume(), 1. + (c.facteur == -1. ? -1. : c.facteur), 1e-12);
  }
}

// ---------------------------------------------------------------- capacity

TEST(ElemThermi, Capacite)
{
  const double rho = 3.;
  for (int nbi : {2, 3})
  {
    SCOPED_TRACE(nbi);
    Essai e(Origine, Oblique, nbi);
    const double V = Longueur(Origine, Oblique);
    const Mat_pleine egaux = *e.el->CalculMatriceMasse(MASSE_DIAG_COEF_EGAUX);
    ASSERT_EQ(egaux.Nb_ligne(), 1);
    EXPECT_NEAR(egaux(1, 1), rho * V / 2., 1e-12);
    EXPECT_NEAR(egaux(1, 2), rho * V / 2., 1e-12);
    // points placed symmetrically: equal shares
    const Mat_pleine var = *e.el->CalculMatriceMasse(MASSE_DIAG_COEF_VAR);
    EXPECT_NEAR(var(1, 1), rho * V / 2., 1e-12);
    EXPECT_NEAR(var(1, 2), rho * V / 2., 1e-12);
    // exact with two points or more: rho V / 6 [[2, 1], [1, 2]]
    const Mat_pleine m = *e.el->CalculMatriceMasse(MASSE_CONSISTANTE);
    ASSERT_EQ(m.Nb_ligne(), 2);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) EXPECT_NEAR(m(i, j), rho * V / 6. * (i == j ? 2. : 1.), 1e-12);
  }
  Essai e(Origine, Oblique, 2);
  KV_EXPECT_STOP(e.el->CalculMatriceMasse(static_cast<Enum_calcul_masse>(7)),
                 "\nErreur : valeur incorrecte du type Enum_calcul_masse !\nElemThermi::Cal_Mat_masse (... \n");
}

// ---------------------------------------------------------------- completeness

TEST(ElemThermi, Completude)
{
  struct Cas
  {
    bool loi;
    int loi_complete;
    bool densite;
    bool metrique;
    int attendu;
    const char* messages;  // expected, in this order
  };
  const Cas cas[] = {
      {true, 1, true, true, 1, ""},
      {false, 1, false, true, 0,
       " \n la loi thermo physique n'est pas defini dans l element 1\n"
       "\n la masse volumique n'est pas defini dans l element 1\n"},
      {true, 0, true, false, 0,
       " \n la loi thermo physique n'est pas complete dans l element 1\n"
       " \n la metrique n'est pas defini dans l element 1\n"},
  };
  for (const Cas& c : cas)
  {
    Essai e(Origine, Oblique);
    e.loi.complet = c.loi_complete;
    if (!c.loi) e.el->Sans_loi();
    if (!c.densite) e.el->Change_masse_volumique(-0.9985900163884616);
    if (!c.metrique) e.el->Sans_metrique();
    int r = -1;
    const std::string s = kvtest::CaptureCout([&] { r = e.el->TestComplet(); });
    EXPECT_EQ(r, c.attendu);
    EXPECT_EQ(s, c.messages);
    bool possible = true;
    kvtest::CaptureCout([&] { possible = e.el->FluxAbsoluePossible(); });
    EXPECT_EQ(possible, c.attendu == 1);
  }
}

// ---------------------------------------------------------------- commit and roll back

TEST(ElemThermi, ValidationEtRetour)
{
  Essai e(Origine, Oblique, 2);
  e.noeuds.Temperatures(4., 8.);
  e.el->Calcul_implicit(*e.pa);
  e.el->Energie_bulk_tdt() = 0.5;
  const double E1 = e.el->Energies_tdt()(1).EnergieElastique();
  ASSERT_NE(E1, 0.);
  EXPECT_EQ(e.el->Energies_t()(1).EnergieElastique(), 0.);
  EXPECT_TRUE(e.el->Premier_calcul());
  e.el->TdtversT();
  EXPECT_FALSE(e.el->Premier_calcul());
  EXPECT_EQ(e.el->Energies_t()(1).EnergieElastique(), E1);
  EXPECT_EQ(e.el->Energie_bulk_t(), 0.5);
  // the next computation starts from the bulk energy at t
  e.el->Energie_bulk_tdt() = 9.;
  e.el->Calcul_implicit(*e.pa);
  EXPECT_EQ(e.el->Energie_Bulk(), 0.5);
  EXPECT_EQ(e.el->Puissance_Bulk(), 0.);
  e.el->Energies_tdt()(2).Inita(42.);
  e.el->Energie_bulk_tdt() = 3.;
  e.el->TversTdt();
  EXPECT_TRUE(e.el->Premier_calcul());
  EXPECT_EQ(e.el->Energies_tdt()(2).EnergieElastique(), e.el->Energies_t()(2).EnergieElastique());
  EXPECT_EQ(e.el->Energie_bulk_tdt(), 0.5);
  // an element not prepared (no strain record) keeps its flag
  DeuxNoeuds n(Origine, Oblique);
  BarreThermiEssai nu(n.tab, nullptr);
  nu.TdtversT();
  EXPECT_TRUE(nu.Premier_calcul());
}

// ---------------------------------------------------------------- restart record

TEST(ElemThermi, Reprise)
{
  Essai e(Origine, Oblique, 2);
  e.el->Change_erreur(0.25);
  e.el->Change_masse_volumique(7.8);
  e.el->Change_dilatation(true);
  e.el->Save_thermo(1).valeur = 1.5;
  e.el->Save_thermo(2).valeur = -2.5;
  e.el->Energies_t()(1).Inita(0.125);
  e.el->Energies_t()(2).Inita(3.);
  for (int cas : {1, 2})
  {
    SCOPED_TRACE(cas);
    std::ostringstream s1;
    e.el->Ecriture_base_info(s1, cas);
    const std::string ecrit = s1.str();
    EXPECT_NE(ecrit.find("erreur_de_densite_de_flux 0.25"), std::string::npos) << ecrit;
    EXPECT_NE(ecrit.find(" data_spec_loi_comp_ThemoPhysique pt_int= 1 "), std::string::npos) << ecrit;
    EXPECT_NE(ecrit.find("\n" + std::string(23, ' ') + "pt_int= 2 "), std::string::npos) << ecrit;
    EXPECT_NE(ecrit.find("\n" + std::string(15, ' ') + "pt_int= 2 "), std::string::npos) << ecrit;
    EXPECT_EQ(ecrit.find("data_spec_loi_comp_meca"), std::string::npos);  // its entry 1 is absent
    EXPECT_EQ(ecrit.find("masse_volumique") != std::string::npos, cas == 1);

    DeuxNoeuds n(Origine, Oblique);
    LoiConductionEssai loi;
    BarreThermiEssai lu(n.tab, &loi, 2, 1.);
    std::istringstream ent(ecrit);
    lu.Lecture_base_info(ent, &e.noeuds.tab, cas);
    EXPECT_EQ(lu.Erreur(), 0.25);
    EXPECT_EQ(lu.Save_thermo(2).valeur, -2.5);
    EXPECT_EQ(lu.Energies_t()(1).EnergieElastique(), 0.125);
    EXPECT_EQ(lu.Energies_t()(2).DissipationVisqueuse(), 3.);
    // case 2 holds neither the density nor the dilatation flag
    EXPECT_EQ(lu.Masse_volumique(), cas == 1 ? 7.8 : 1.);
    EXPECT_EQ(lu.Avec_dilatation(), cas == 1);
    std::ostringstream s2;
    lu.Ecriture_base_info(s2, cas);
    EXPECT_EQ(s2.str(), ecrit);
  }
  // without an error value: none is created on reading
  {
    DeuxNoeuds n(Origine, Oblique);
    LoiConductionEssai loi;
    BarreThermiEssai sans(n.tab, &loi, 2);
    std::ostringstream s;
    sans.Ecriture_base_info(s, 1);
    EXPECT_NE(s.str().find("pas_d'erreur_de_densite_de_flux \n"), std::string::npos);
    BarreThermiEssai lu(n.tab, &loi, 2);
    std::istringstream ent(s.str());
    lu.Lecture_base_info(ent, &n.tab, 1);
    EXPECT_FALSE(lu.ErreurDejaCalculee());
  }
  // a damaged point numbering stops the reading, as does another case
  std::ostringstream s;
  e.el->Ecriture_base_info(s, 1);
  std::string abime = s.str();
  const std::string label = std::string(23, ' ') + "pt_int= 2 ";
  abime.replace(abime.find(label), label.size(), std::string(23, ' ') + "pt_int= 3 ");
  {
    DeuxNoeuds n(Origine, Oblique);
    LoiConductionEssai loi;
    BarreThermiEssai lu(n.tab, &loi, 2);
    std::istringstream ent(abime);
    KV_EXPECT_STOP(lu.Lecture_base_info(ent, &e.noeuds.tab, 1),
                   "\n *** erreur en lecture des donnees du point d'integration 2 de l'element 1");
    std::istringstream ent3(s.str());
    KV_EXPECT_STOP(lu.Lecture_bas_inf(ent3, &e.noeuds.tab, 3),
                   "\nErreur : valeur incorrecte du type de lecture !\n"
                   "ElemThermi::Lecture_bas_inf (istream& ent,const int cas) cas= 3");
  }
  std::ostringstream s3;
  KV_EXPECT_STOP(e.el->Ecriture_bas_inf(s3, 3), "\nErreur : valeur incorrecte du type d'écriture !\n"
                                                "ElemThermi::Ecriture_bas_inf(ostream& sort,const int cas) cas= 3");
}

// ---------------------------------------------------------------- complements

TEST(ElemThermi, Complements)
{
  struct Cas
  {
    const char* nom;
    double valeur;
    bool accepte;
    double densite;
    bool dilatation;
  };
  const Cas cas[] = {{"masse_volumique", 7.8, true, 7.8, false},
                     {"dilatation_thermique", 1., true, 3., true},
                     {"dilatation_thermique", 2., true, 3., false},
                     {"dilatation_thermique", 0.5, true, 3., false},
                     {"sections", 2., false, 3., false}};
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(std::string(c.nom) + " " + std::to_string(c.valeur));
    Essai e(Origine, Oblique);
    e.el->Change_dilatation(true);
    BlocGen b(1, 1);
    b.Change_nom(1, c.nom);
    b.Change_val(1, c.valeur);
    Element* r = e.el->Complete(b, nullptr);
    EXPECT_EQ(r, c.accepte ? e.el.get() : nullptr);
    EXPECT_EQ(e.el->Masse_volumique(), c.densite);
    if (c.accepte && std::string(c.nom) == "dilatation_thermique") { EXPECT_EQ(e.el->Avec_dilatation(), c.dilatation); }
  }
}

// ---------------------------------------------------------------- frontiers

TEST(ElemThermi, Frontieres)
{
  // all at once: the line, then the two end points
  {
    Essai e(Origine, Oblique);
    const Tableau<ElFrontiere*>& t = e.el->Frontiere_elethermi(6, false);
    ASSERT_EQ(t.Taille(), 3);
    EXPECT_EQ(t(1)->Type_geom_front(), LIGNE);
    EXPECT_EQ(t(2)->TabNoeud()(1), e.noeuds.tab(1));
    EXPECT_EQ(t(3)->TabNoeud()(1), e.noeuds.tab(2));
    EXPECT_EQ(e.el->Ind_front_lin(), 1);
    EXPECT_EQ(e.el->Ind_front_point(), 1);
    EXPECT_EQ(e.el->Ind_front_surf(), 0);
    const ElFrontiere* ligne = t(1);
    // again without force: nothing changes; with force: built again
    EXPECT_EQ(e.el->Frontiere_elethermi(6, false)(1), ligne);
    EXPECT_EQ(e.el->Frontiere_elethermi(6, true).Taille(), 3);
  }
  // one by one, in either order: the same layout
  for (bool ligne_d_abord : {true, false})
  {
    SCOPED_TRACE(ligne_d_abord);
    Essai e(Origine, Oblique);
    if (ligne_d_abord) { ASSERT_NE(e.el->Frontiere_lineique(1, false), nullptr); }
    ASSERT_NE(e.el->Frontiere_points(1, false), nullptr);
    EXPECT_EQ(e.el->Ind_front_point(), 2);
    // a null entry of a present section is built only with force
    EXPECT_EQ(e.el->Frontiere_points(2, false), nullptr);
    ASSERT_NE(e.el->Frontiere_points(2, true), nullptr);
    EXPECT_EQ(e.el->Ind_front_point(), 1);
    if (!ligne_d_abord) { ASSERT_NE(e.el->Frontiere_lineique(1, false), nullptr); }
    const Tableau<ElFrontiere*>& t = e.el->Tab_frontiere();
    ASSERT_EQ(t.Taille(), 3);
    EXPECT_EQ(t(1)->Type_geom_front(), LIGNE);
    EXPECT_EQ(t(2)->TabNoeud()(1), e.noeuds.tab(1));
    EXPECT_EQ(t(3)->TabNoeud()(1), e.noeuds.tab(2));
    EXPECT_EQ(e.el->Posi_tab_front_lin(), 0);
    EXPECT_EQ(e.el->Posi_tab_front_point(), 1);
    EXPECT_EQ(e.el->Frontiere_points(3, true), nullptr);
    EXPECT_EQ(e.el->Frontiere_surfacique(1, true), nullptr);
  }
  // the position of the point of the edge, none of a face
  Essai e(Origine, Oblique);
  bool erreur = true;
  const Coordonnee M = e.el->CoordPtIntArete(1, TEMPS_0, 1, erreur);
  EXPECT_FALSE(erreur);
  const Vecteur& phi = e.el->Tab_frontiere()(1)->ElementGeometrique().TaPhi()(1);
  EXPECT_NEAR((M - phi(2) * Oblique).Norme(), 0., 1e-14);
  EXPECT_NEAR(phi(1) + phi(2), 1., 1e-14);
  e.el->CoordPtIntArete(1, TEMPS_0, 99, erreur);
  EXPECT_TRUE(erreur);
  e.el->CoordPtIntArete(2, TEMPS_0, 1, erreur);
  EXPECT_TRUE(erreur);
  e.el->CoordPtIntFace(1, TEMPS_0, 1, erreur);
  EXPECT_TRUE(erreur);
  e.el->CoordPtInt(TEMPS_0, TEMP, 2, erreur);
  EXPECT_TRUE(erreur);
  EXPECT_EQ(e.el->NbGrandeurGene(GRADT2), 1);
}

// ---------------------------------------------------------------- point location, wave speed

// A segment in a 3D space: a point outside is 0, a point inside stops (the pair of
// dimensions is not handled).
TEST(ElemThermi, PointInterne)
{
  Essai e(Origine, Coordonnee(2., 0., 0.));
  ParaGlob::param->ChangeParaAlgoControleActifs(e.pa.get());
  EXPECT_EQ(e.el->Interne_0(Coordonnee(5., 0., 0.), nullptr), 0);
  KV_EXPECT_STOP(e.el->Interne_0(Coordonnee(0.5, 0., 0.), nullptr),
                 " \n *** erreur : cas non implemente pour l'instant  dim_glob= 3 dim_loc= 1");
  KV_EXPECT_STOP(e.el->Interne_0(Coordonnee(0.5, 0.), nullptr), "et de l'espace geometrique (3) sont differentes!");
  ParaGlob::param->ChangeParaAlgoControleActifs(nullptr);
}

// Without a mechanical law there is no wave speed: no bound, never NaN.
TEST(ElemThermi, LongueurSurVitesseSansLoiMecanique)
{
  Essai e(Origine, Oblique);
  double l = 0.;
  kvtest::CaptureCout([&] { l = e.el->Long_arrete_mini_sur_c(TEMPS_0); });
  EXPECT_EQ(l, ConstMath::tresgrand);
  EXPECT_EQ(e.el->Calcul_maxi_E_qui(TEMPS_0), 0.);
  EXPECT_EQ(e.el->Calcul_mini_E_qui(TEMPS_0), 0.);
  // two nodes at one place: reported, and still no bound
  DeuxNoeuds n(Origine, Origine);
  BarreThermiEssai nul(n.tab, &e.loi);
  const std::string s = kvtest::CaptureCout([&] { l = nul.Long_arrete_mini_sur_c(TEMPS_tdt); });
  EXPECT_NE(s.find("\n **** ERREUR une longueur d'arrete de l'element est nulle"), std::string::npos) << s;
  EXPECT_EQ(l, ConstMath::tresgrand);
}
