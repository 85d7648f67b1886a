// Linear conditions of the manager on one unit hexahedron whose unknowns are the node
// positions: relations rebuilt at t+dt (preset values, scale, load curves, time window,
// projection), imposition by change of frame on the global system, couplings and band
// widths. Node (i, j, k) of the cube is 1 + i + 2 j + 4 k.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConstantesConditions.h"
#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "SystemeLagrange.h"
#include "Resolin/MatBand.h"
#include "Resolin/Mat_pleine.h"
#include "conditions/LesCondLim.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/LesCourbes1D.h"
#include "geometry/Vecteur.h"
#include "control/ParaAlgoControle.h"
#include "frame/VariablesTemps.h"
#include "nodes/Noeud.h"

namespace {

class LesCondLimLineaires : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    RepertoireTemporaire::Ecrire("cube.lis",
                                 "N_x0 1 3 5 7\nN_A 2\nN_B 8\nN_C 6\nN_D 4\nN_P 2 4 6 8\nN_Q 1 3 5 7\n"
                                 "N_z1 5 6 7 8\nE_un 1\n");
    c.Lit("< cube.kor\n< cube.lis\n" + Sections() + "TYPE_DE_CALCUL\n");
    c.mails->Travail_tdt();
    c.mails->Init_Xi_t_et_tdt_de_0();
    cas = c.mails->InitNouveauCasAssemblage(1);
    c.mails->MiseAJourPointeurAssemblage(cas);
    cl.InitNombreCasAssemblage(1);
  }
  // Sections of the command file after the meshes.
  virtual std::string Sections() const { return ""; }
  // Reads one blocked condition and one linear condition from their own command files.
  void Bloque(const std::string& texte)
  {
    FichierCourbes f(texte + "\n");
    DdlLim d;
    kvtest::CaptureCout([&] { d.Lecture(*f.lecteur); });
    for (int k = 1; k <= d.Taille(); ++k) d.ElemLim(k).Met_en_service();
    cl.Ajout_blocage(d);
  }
  void Lineaire(const std::string& texte) { Lineaire(cl, texte); }
  static void Lineaire(LesCondLim& dans, const std::string& texte)
  {
    FichierCourbes f(texte + "fin_du_fichier\n");
    I_O_Condilineaire l;
    kvtest::CaptureCout([&] { l.Lecture(*f.lecteur); });
    dans.Ajout_condilineaire(l);
  }
  void Courbes(const std::string& texte)
  {
    FichierCourbes f("les_courbes_1D\n" + texte + "les_fonctions_nD\n");
    kvtest::CaptureCout([&] { courbes.Lecture(*f.lecteur); });
  }
  // Update at t+dt = temps for every family; returns chang_statut.
  bool MiseAJour(double temps, Enum_ddl famille = NU_DDL) { return MiseAJour(cl, temps, famille); }
  bool MiseAJour(LesCondLim& l, double temps, Enum_ddl famille = NU_DDL)
  {
    bool chang = false;
    l.MiseAJour_condilineaire_tdt(1., c.mails.get(), 0.5, &c.refs, temps, &courbes, nullptr, 0., chang, 0,
                                   famille);
    return chang;
  }
  Noeud& N(int n) { return c.mails->Noeud_LesMaille(1, n); }
  int P(int n, int d) { return N(n).Pointeur_assemblage(xi[d], cas.n); }

  // Springs of stiffness 1 + direction along the twelve edges, each direction apart.
  Mat_pleine Raideur()
  {
    Mat_pleine k(24, 24, 0.);
    for (int a = 0; a < 8; ++a)
      for (int b = a + 1; b < 8; ++b)
        if (__builtin_popcount(a ^ b) == 1)
          for (int d = 0; d < 3; ++d)
          {
            const int pa = P(a + 1, d), pb = P(b + 1, d);
            const double r = 1. + d;
            k(pa, pa) += r;
            k(pb, pb) += r;
            k(pa, pb) -= r;
            k(pb, pa) -= r;
          }
    return k;
  }
  // Loads on the face x = 1 in the three directions.
  Vecteur Charges()
  {
    Vecteur f(24, 0.);
    for (int n : {2, 4, 6, 8}) f(P(n, 0)) = 1. + 0.1 * n;
    f(P(8, 1)) = 0.5;
    f(P(4, 1)) = -0.3;
    f(P(6, 2)) = -2.;
    return f;
  }

  Calcul c;
  LesCourbes1D courbes;
  Nb_assemb cas;
  LesCondLim cl;
};

TEST_F(LesCondLimLineaires, EqualityByChangeOfFrameHoldsInTheSolution)
{
  Bloque("N_x0 UX UY UZ");
  // u_A = u_B along x; 2 UY + UZ at C = UY at D
  Lineaire("N_A enu= UX\nrefs_associe= N_B fin_list_refs_associe_\n"
           "val_condi_lineaire= 0 coefficients= 1 0 0 -1 0 0 fin_list_coefficients_\n");
  Lineaire("N_C enu= UX\nrefs_associe= N_D fin_list_refs_associe_\n"
           "val_condi_lineaire= 0 coefficients= 0 2 1 0 -1 0 fin_list_coefficients_\n");
  cl.Validation_blocage(&c.refs, 0.);
  EXPECT_TRUE(MiseAJour(1.));  // both start

  const Tableau<Tableau<Condilineaire> >& app = cl.Tab_CLinApplique();
  ASSERT_EQ(app.Taille(), 2);
  ASSERT_EQ(app(1).Taille(), 1);
  ASSERT_EQ(app(2).Taille(), 1);
  EXPECT_EQ(app(1)(1).Iddl(), 1);
  EXPECT_EQ(app(1)(1).Noe(), &N(2));
  EXPECT_EQ(app(2)(1).Iddl(), 2);  // the largest coefficient
  EXPECT_EQ(app(2)(1).Tab_Enum()(1), X2);
  EXPECT_TRUE(N(2).Ddl_fixe(X1));
  EXPECT_TRUE(N(6).Ddl_fixe(X2));

  const Mat_pleine k = Raideur();
  const Vecteur f = Charges();
  Mat_pleine m(k);
  Vecteur sm(f);
  cl.InitSauve(cas);
  EXPECT_TRUE(cl.CoLinCHrepere_int(m, sm, cas, nullptr));
  cl.ImposeConLimtdt(c.mails.get(), &c.refs, m, sm, cas, 0, nullptr);
  cl.CoLinBlocage(m, sm, cas, nullptr);
  Vecteur u = m.Resol_syst(sm);
  cl.RepInitiaux(u, cas);

  EXPECT_NEAR(u(P(2, 0)), u(P(8, 0)), 1e-10);
  EXPECT_NEAR(2. * u(P(6, 1)) + u(P(6, 2)) - u(P(4, 1)), 0., 1e-10);
  EXPECT_GT(std::fabs(u(P(2, 0))), 0.1);  // not trivially 0

  // the same problem by Lagrange multipliers: held positions and both relations
  std::vector<kvtest::Relation> rels;
  for (int n : {1, 3, 5, 7})
    for (int d = 0; d < 3; ++d)
    {
      Tableau<int> pt(1, P(n, d));
      rels.push_back({pt, Vecteur(1, 1.), 0.});
    }
  for (int i = 1; i <= 2; ++i)
  {
    const Condilineaire& r = app(i)(1);
    rels.push_back({r.Pt_t(), r.Val(), 0.});
  }
  const Vecteur ref = kvtest::Lagrange(k, f, rels);
  for (int p = 1; p <= 24; ++p) EXPECT_NEAR(u(p), ref(p), 1e-10) << p;

  // the increments go to the nodes: the displacements satisfy the relations
  double avant[9][3];
  for (int n = 1; n <= 8; ++n)
    for (int d = 0; d < 3; ++d) avant[n][d] = N(n).Valeur_tdt(xi[d]);
  c.mails->PlusDelta_tdt(u, cas);
  auto dep = [&](int n, int d) { return N(n).Valeur_tdt(xi[d]) - avant[n][d]; };
  EXPECT_NEAR(dep(2, 0), u(P(2, 0)), 1e-14);
  EXPECT_EQ(avant[2][0], 1.);  // the preset of node 2 kept its initial position
  EXPECT_NEAR(dep(2, 0) - dep(8, 0), 0., 1e-10);
  EXPECT_NEAR(2. * dep(6, 1) + dep(6, 2) - dep(4, 1), 0., 1e-10);

  cl.EffMarque();
  EXPECT_FALSE(N(2).Ddl_fixe(X1));
  EXPECT_FALSE(N(6).Ddl_fixe(X2));
}

TEST_F(LesCondLimLineaires, BothMatricesOfAnEigenproblemTakeTheSameFrame)
{
  Bloque("N_x0 UX UY UZ");
  // two relations, the second holding the unknown the first eliminates (x of node 2)
  Lineaire("N_A enu= UX\nrefs_associe= N_B fin_list_refs_associe_\n"
           "val_condi_lineaire= 0 coefficients= 1 0 0 -1 0 0 fin_list_coefficients_\n");
  Lineaire("N_C enu= UX\nrefs_associe= N_A fin_list_refs_associe_\n"
           "val_condi_lineaire= 0 coefficients= 0 2 1 -1 0 0 fin_list_coefficients_\n");
  cl.Validation_blocage(&c.refs, 0.);
  MiseAJour(1.);
  const Tableau<Tableau<Condilineaire> >& app = cl.Tab_CLinApplique();
  ASSERT_EQ(app.Taille(), 2);
  const Condilineaire& r1 = app(1)(1);
  const Condilineaire& r2 = app(2)(1);

  const Mat_pleine k = Raideur();
  // a second symmetric matrix of other values, in the band storage the buckling gives it
  MatBand g(BANDE_SYMETRIQUE, 24, 24, 0.);
  Mat_pleine gp(24, 24, 0.);
  for (int i = 1; i <= 24; ++i)
    for (int j = i; j <= 24; ++j)
    {
      const double v = (i == j) ? 3. + 0.1 * i : std::sin(0.7 * i + 1.3 * j) / (1 + std::abs(i - j));
      g(i, j) = v;
      gp(i, j) = gp(j, i) = v;
    }
  Mat_pleine m(k);
  cl.InitSauve(cas);
  ASSERT_TRUE(cl.CoLinCHrepere_2Mat(m, g, cas));
  cl.ImpConLimtdt2Mat(c.mails.get(), &c.refs, m, g, cas, 0);
  ASSERT_EQ(cl.CondLim_cas(1).SauveLineaires().size(), 2u);

  // the new unknowns of the relations are removed: row and column of a unit diagonal in
  // the first matrix, empty in the second
  std::vector<int> retirees;
  for (const Condilineaire* r : {&r1, &r2}) retirees.push_back(r->Pt_t()(1));
  for (int n : {1, 3, 5, 7})
    for (int d = 0; d < 3; ++d) retirees.push_back(P(n, d));
  auto retiree = [&](int p) { return std::find(retirees.begin(), retirees.end(), p) != retirees.end(); };
  for (int p : retirees)
    for (int j = 1; j <= 24; ++j)
    {
      EXPECT_EQ(m(p, j), (p == j) ? 1. : 0.) << p << " " << j;
      EXPECT_EQ(m(j, p), (p == j) ? 1. : 0.) << p << " " << j;
      EXPECT_EQ(g(std::min(p, j), std::max(p, j)), 0.) << p << " " << j;
    }

  // any two vectors of the remaining unknowns, brought back to the initial ones, satisfy
  // the conditions and give the same products with both matrices as before the change
  auto vecteur = [&](double phase) {
    Vecteur w(24, 0.);
    for (int p = 1; p <= 24; ++p)
      if (!retiree(p)) w(p) = std::cos(phase * p + 0.4);
    return w;
  };
  auto produit = [](const Vecteur& a, const Mat_abstraite& mat, const Vecteur& b, bool sup) {
    double s = 0.;
    for (int i = 1; i <= 24; ++i)
      for (int j = 1; j <= 24; ++j) s += a(i) * (sup ? mat(std::min(i, j), std::max(i, j)) : mat(i, j)) * b(j);
    return s;
  };
  const Vecteur w1 = vecteur(0.9), w2 = vecteur(2.3);
  Vecteur u1(w1), u2(w2);
  cl.RepInitiaux(u1, cas);
  cl.RepInitiaux(u2, cas);
  for (const Vecteur* u : {&u1, &u2})
  {
    EXPECT_NEAR((*u)(P(2, 0)) - (*u)(P(8, 0)), 0., 1e-12);
    EXPECT_NEAR(2. * (*u)(P(6, 1)) + (*u)(P(6, 2)) - (*u)(P(2, 0)), 0., 1e-12);
    EXPECT_GT(std::fabs((*u)(P(2, 0))), 0.1);  // not trivially 0
  }
  EXPECT_NEAR(produit(w1, m, w2, false), produit(u1, k, u2, false), 1e-10);
  EXPECT_NEAR(produit(w1, g, w2, true), produit(u1, gp, u2, false), 1e-10);
  EXPECT_NEAR(produit(w2, g, w2, true), produit(u2, gp, u2, false), 1e-10);

  // without any relation applied nothing changes and nothing is recorded
  LesCondLim seule;
  seule.InitNombreCasAssemblage(1);
  Mat_pleine m2(k);
  MatBand g2(g);
  EXPECT_FALSE(seule.CoLinCHrepere_2Mat(m2, g2, cas));
  EXPECT_TRUE(seule.CondLim_cas(1).SauveLineaires().empty());
  cl.EffMarque();
}

TEST_F(LesCondLimLineaires, PresetValueFollowsScaleAndCurveAndTheRelationHolds)
{
  Courbes("rampe COURBEPOLYNOMIALE\n debut_coef= 0. 1. fin_coef\nun COURBEPOLYNOMIALE\n debut_coef= 1. 0. fin_coef\n");
  // u_A - u_B = 0.5 (times the curve), scale 2
  const std::string debut = "N_A enu= UX\nrefs_associe= N_B fin_list_refs_associe_ ECHELLE: 2\n"
                            "val_condi_lineaire= 0.5 coefficients= 1 0 0 -1 0 0 fin_list_coefficients_";
  struct Cas
  {
    const char* nom;
    std::string texte;
    double temps;
    double x_A;  // X1 of node 2 at t+dt, initially 1; node 8 moved by 0.2 along x
  } const table[] = {
      {"scale alone", debut + "\n", 1., 1.7},
      {"scale alone, later", debut + "\n", 2., 1.7},
      {"curve t", debut + " AvecFonctionsDeCharges_\ndeb_fonction_de_charge= rampe un un un un un un "
                          "fin_list_fonctions_de_charges_\n", 1., 1.7},
      {"curve t, later", debut + " AvecFonctionsDeCharges_\ndeb_fonction_de_charge= rampe un un un un un un "
                                 "fin_list_fonctions_de_charges_\n", 2., 2.2},
      // a curve on a coefficient: 2 u_A - 2 t u_B = 2 * 0.5
      {"curve on u_B", debut + " AvecFonctionsDeCharges_\ndeb_fonction_de_charge= un un un un rampe un un "
                               "fin_list_fonctions_de_charges_\n", 2., 1.9},
  };
  N(8).Change_val_tdt(X1, 1.2);
  for (const Cas& k : table)
  {
    SCOPED_TRACE(k.nom);
    LesCondLim l;
    Lineaire(l, k.texte);
    MiseAJour(l, k.temps);
    EXPECT_NEAR(N(2).Valeur_tdt(X1), k.x_A, 1e-12);
    // the relation built (scale and curves in its coefficients) holds for the preset
    const Condilineaire& r = l.Tab_CLinApplique()(1)(1);
    ASSERT_EQ(r.Val().Taille(), 6);
    double s = 0.;
    for (int e = 1; e <= 6; ++e)
    {
      const Noeud& n = *r.TabNoeud()((e - 1) / 3 + 1);
      s += r.Val()(e) * (n.Valeur_tdt(r.Tab_Enum()(e)) - n.Valeur_0(r.Tab_Enum()(e)));
    }
    EXPECT_NEAR(s, r.Beta(), 1e-12);
    EXPECT_EQ(r.Val()(1), 2.);
    l.EffMarque();
  }
}

TEST_F(LesCondLimLineaires, WindowValidationStartsAndEndsConditions)
{
  Bloque("N_D UZ TEMPS_MINI= 1 TEMPS_MAXI= 2");
  Lineaire("N_A enu= UX\nrefs_associe= N_B fin_list_refs_associe_ TEMPS_MINI= 1 TEMPS_MAXI= 2\n"
           "val_condi_lineaire= 0 coefficients= 1 0 0 -1 0 0 fin_list_coefficients_\n");
  const Mat_pleine k = Raideur();
  // relations applied to a system at this step
  auto applique = [&]() {
    Mat_pleine m(k);
    Vecteur sm(24, 1.);
    cl.InitSauve(cas);
    return cl.CoLinCHrepere_int(m, sm, cas, nullptr);
  };
  cl.Validation_blocage(&c.refs, 0.);
  EXPECT_FALSE(cl.Tab_iocondiline()(1).Etat_validation());
  EXPECT_FALSE(cl.TabBloq()(1).Etat_validation());
  struct Etape
  {
    double temps;
    bool relations;
    bool changement;  // activity differs from the last validation
  } const etapes[] = {{1., false, false}, {1.5, true, true}, {1.8, true, false}, {2.5, false, true}, {3., false, false}};
  for (const Etape& e : etapes)
  {
    SCOPED_TRACE(e.temps);
    EXPECT_EQ(MiseAJour(e.temps), e.changement);
    EXPECT_EQ(cl.Tab_CLinApplique()(1).Taille(), e.relations ? 1 : 0);
    EXPECT_EQ(applique(), e.relations);
    EXPECT_EQ(N(2).Ddl_fixe(X1), e.relations);
    cl.EffMarque();
    EXPECT_FALSE(N(2).Ddl_fixe(X1));
    // after convergence: both halves of the validation follow the window
    cl.Validation_blocage(&c.refs, e.temps);
    EXPECT_EQ(cl.Tab_iocondiline()(1).Etat_validation(), e.relations);
    EXPECT_EQ(cl.TabBloq()(1).Etat_validation(), e.relations);
  }
}

TEST_F(LesCondLimLineaires, UpdateOfOneFamilyLeavesTheOthersEmpty)
{
  Lineaire("N_A enu= UX\nrefs_associe= N_B fin_list_refs_associe_\n"
           "val_condi_lineaire= 0 coefficients= 1 0 0 -1 0 0 fin_list_coefficients_\n");
  MiseAJour(1.);
  ASSERT_EQ(cl.Tab_CLinApplique()(1).Taille(), 1);
  cl.EffMarque();
  MiseAJour(1., TEMP);
  EXPECT_EQ(cl.Tab_CLinApplique()(1).Taille(), 0);
  MiseAJour(1., X2);  // the family of the positions
  EXPECT_EQ(cl.Tab_CLinApplique()(1).Taille(), 1);
}

TEST_F(LesCondLimLineaires, ProjectionOnAPlaneMovesTheNodesAndChecksTheirBlockedDirections)
{
  Lineaire("N_z1 enu= X1\ndef_auto_coef_planOuDroite_ centre_fixe_ 0 0 1 coefficients= 0 0 2 fin_list_coefficients_\n");
  N(6).Change_val_tdt(X3, 1.3);
  N(7).Change_val_tdt(X2, 0.6);
  N(5).Change_fixe(X1, true);  // the plane does not involve x
  MiseAJour(1.);
  EXPECT_DOUBLE_EQ(N(6).Valeur_tdt(X3), 1.);
  EXPECT_DOUBLE_EQ(N(7).Valeur_tdt(X2), 0.6);
  const Tableau<Condilineaire>& r = cl.Tab_CLinApplique()(1);
  ASSERT_EQ(r.Taille(), 4);
  for (int n = 1; n <= 4; ++n)
  {
    EXPECT_EQ(r(n).Tab_Enum()(1), X3);
    EXPECT_EQ(r(n).Tab_Enum()(2), X1);
    EXPECT_EQ(r(n).Val()(1), 1.);
    EXPECT_EQ(r(n).Val()(2), 0.);
    EXPECT_EQ(r(n).Val_Uk_impose(), ConstMath::tresgrand);
  }
  cl.EffMarque();
  N(8).Change_fixe(X3, true);
  KV_EXPECT_STOP(MiseAJour(1.5), " deja bloque suivant la direction 3 on ne peut pas appliquer ");
  EXPECT_FALSE(cl.Temps_cpu_CLL().Comptage_en_cours());
}

TEST_F(LesCondLimLineaires, CouplingsAndBandWidths)
{
  Lineaire("N_P enu= UY\nrefs_associe= N_Q fin_list_refs_associe_ TEMPS_MINI= 5\n"
           "val_condi_lineaire= 0 coefficients= 0 1 0 0 -1 0 fin_list_coefficients_\n");
  Lineaire("N_A enu= UX\nrefs_associe= N_B fin_list_refs_associe_\nstricte_egalite_\n");
  // outside its window the first condition still couples its nodes
  const Tableau<Tableau<Condilineaire> > t = cl.ConnectionCLL(c.mails.get(), &c.refs);
  ASSERT_EQ(t.Taille(), 2);
  ASSERT_EQ(t(1).Taille(), 4);
  const int p[4] = {2, 4, 6, 8}, q[4] = {1, 3, 5, 7};
  for (int j = 1; j <= 4; ++j)
  {
    ASSERT_EQ(t(1)(j).TabNoeud().Taille(), 2);
    EXPECT_EQ(t(1)(j).TabNoeud()(1), &N(p[j - 1]));
    EXPECT_EQ(t(1)(j).TabNoeud()(2), &N(q[j - 1]));
  }
  ASSERT_EQ(t(2).Taille(), 1);
  EXPECT_EQ(t(2)(1).TabNoeud().Taille(), 2);

  ParaAlgoControle pa;
  pa.Modif_temps(6., 0.5);
  ASSERT_EQ(ParaGlob::Variables_de_temps()->TempsCourant(), 6.);
  const std::list<Condilineaire> egalites = cl.ConnectionCLL_stricte_egalite(c.mails.get(), &c.refs);
  ASSERT_EQ(egalites.size(), 1u);
  EXPECT_EQ(egalites.front().Tab_Enum().Taille(), 1);
  EXPECT_EQ(egalites.front().TabNoeud()(2), &N(8));

  // before the first condition's window, a strict equality builds one relation per
  // component, X_m(2) - X_m(8) = 0, eliminating X_m on node 2, or on node 8 where node 2
  // holds it (X3 here), preset to follow the other node
  N(2).Change_fixe(X3, true);
  N(8).Change_val_tdt(X2, N(8).Valeur_0(X2) + 0.125);
  N(2).Change_val_tdt(X3, N(2).Valeur_0(X3) - 0.25);
  MiseAJour(4.);
  EXPECT_EQ(cl.Tab_CLinApplique()(1).Taille(), 0);
  const Tableau<Condilineaire>& egalite = cl.Tab_CLinApplique()(2);
  ASSERT_EQ(egalite.Taille(), 3);
  for (int m = 1; m <= 3; ++m)
  {
    const Condilineaire& r = egalite(m);
    const Enum_ddl x = static_cast<Enum_ddl>(X1 + m - 1);
    Noeud& elimine = (m == 3) ? N(8) : N(2);
    Noeud& autre = (m == 3) ? N(2) : N(8);
    EXPECT_EQ(r.Iddl(), m);
    ASSERT_EQ(r.TabNoeud().Taille(), 2);
    EXPECT_EQ(r.TabNoeud()(1), &elimine);
    EXPECT_EQ(r.TabNoeud()(2), &autre);
    ASSERT_EQ(r.Val().Taille(), 6);
    EXPECT_EQ(r.Tab_Enum()(1), x);
    EXPECT_EQ(r.Tab_Enum()(3 + m), x);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(r.Val()(k), k == 1 ? 1. : (k == 3 + m ? -1. : 0.));
    EXPECT_EQ(r.Beta(), 0.);
    EXPECT_DOUBLE_EQ(r.Val_Uk_impose(), elimine.Valeur_0(x) + autre.Valeur_tdt(x) - autre.Valeur_0(x));
    EXPECT_TRUE(elimine.Ddl_fixe(x));
  }
  cl.EffMarque();
  N(2).Change_fixe(X3, false);

  int demi = -1, total = -1, cumule = -1;
  EXPECT_TRUE(cl.Largeur_Bande(demi, total, cas, c.mails.get(), &c.refs, cumule));
  // pairs (2,1), (4,3), (6,5), (8,7) of 3 unknowns each, and the pair (2,8)
  int e_max = 0, somme = 0;
  for (int j = 0; j < 4; ++j)
  {
    const int e = std::abs(N(p[j]).PosiAssemb(1) - N(q[j]).PosiAssemb(1)) + 3;
    e_max = std::max(e_max, e);
    somme += 5 + e;
  }
  const int e28 = std::abs(N(2).PosiAssemb(1) - N(8).PosiAssemb(1)) + 3;
  EXPECT_EQ(demi, std::max(e_max, e28) + 1);
  EXPECT_EQ(total, std::max(e_max, e28) + 1);
  EXPECT_EQ(cumule, somme + 5 + e28);

  LesCondLim seule;
  seule.InitNombreCasAssemblage(1);
  Lineaire(seule, "N_A enu= UX\nval_condi_lineaire= 0 coefficients= 1 1 0 fin_list_coefficients_\n");
  EXPECT_FALSE(seule.Largeur_Bande(demi, total, cas, c.mails.get(), &c.refs, cumule));
  EXPECT_EQ(demi, 3);
  EXPECT_EQ(total, 6);
  EXPECT_EQ(cumule, 5);

  // inside the window the first condition eliminates Y on both nodes 2 and 8: their
  // equality along Y has no unknown left, and the run stops on it, naming the component
  // and both nodes
  KV_EXPECT_STOP(MiseAJour(6.), "la composante UY est tenue (blocage ou autre condition) par le noeud 2");
}

TEST_F(LesCondLimLineaires, OutsideRelationsAndEmptyCases)
{
  Mat_pleine k = Raideur();
  for (int p = 1; p <= 24; ++p) k(p, p) += 1.;  // no rigid motion without holding
  const Vecteur f = Charges();
  {
    Mat_pleine m(k);
    Vecteur sm(f);
    std::list<Condilineaire> vide;
    cl.InitSauve(cas);
    EXPECT_FALSE(cl.CoLinCHrepere_int(m, sm, cas, nullptr));
    EXPECT_FALSE(cl.CoLinCHrepere_ext(m, sm, vide, cas, nullptr));
    EXPECT_FALSE(cl.CoLinUneOpe_ext(m, sm, vide, cas, nullptr));
    EXPECT_TRUE(cl.CondLim_cas(1).SauveLineaires().empty());
  }
  // contact-like relation: X3 of node 6 - X3 of node 2 = 0.25, with its own value
  Tableau<Enum_ddl> kinds(2, X3);
  Tableau<Noeud*> noeuds(2);
  noeuds(1) = &N(6);
  noeuds(2) = &N(2);
  Vecteur val(2);
  val(1) = 1.;
  val(2) = -1.;
  const Condilineaire contact(kinds, Tableau<int>(2, 0), val, 0.25, 1, noeuds);
  for (bool une_ope : {false, true})
  {
    SCOPED_TRACE(une_ope);
    std::list<Condilineaire> l(1, contact);
    Mat_pleine m(k);
    Vecteur sm(f);
    cl.InitSauve(cas);
    Vecteur u;
    if (une_ope)
    {
      EXPECT_TRUE(cl.CoLinUneOpe_ext(m, sm, l, cas, nullptr));
      u = m.Resol_syst(sm);
    }
    else
    {
      EXPECT_TRUE(cl.CoLinCHrepere_ext(m, sm, l, cas, nullptr));
      cl.CoLinBlocage(m, sm, cas, nullptr);
      u = m.Resol_syst(sm);
      cl.RepInitiaux(u, cas);
    }
    EXPECT_EQ(cl.CondLim_cas(1).SauveLineaires().size(), 1u);
    EXPECT_NEAR(u(P(6, 2)) - u(P(2, 2)), 0.25, 1e-10);
    const Vecteur ref = kvtest::Lagrange(k, f, {{l.front().Pt_t(), val, 0.25}});
    for (int p = 1; p <= 24; ++p) EXPECT_NEAR(u(p), ref(p), 1e-10) << p;
  }
}

TEST_F(LesCondLimLineaires, NodesWithoutTheDegreeOfFreedomGetNoRelation)
{
  Lineaire("N_P enu= TEMP\nval_condi_lineaire= 3 coefficients= 1 fin_list_coefficients_\n");
  cl.Validation_blocage(&c.refs, 0.);
  EXPECT_FALSE(MiseAJour(1.));  // no node carries it: no change of activity either
  const Tableau<Condilineaire>& r = cl.Tab_CLinApplique()(1);
  ASSERT_EQ(r.Taille(), 4);
  for (int n = 1; n <= 4; ++n)
  {
    EXPECT_EQ(r(n).Iddl(), -1);
    EXPECT_EQ(r(n).Val_Uk_impose(), ConstMath::tresgrand);
  }
  Mat_pleine m = Raideur();
  Vecteur sm(24, 1.);
  cl.InitSauve(cas);
  EXPECT_FALSE(cl.CoLinCHrepere_int(m, sm, cas, nullptr));
  cl.EffMarque();
}

class LesCondLimLineairesLues : public LesCondLimLineaires
{
 protected:
  std::string Sections() const override
  {
    return "condition_limite_lineaire_\n"
           "N_P enu= UX\nrefs_associe= N_Q fin_list_refs_associe_\n"
           "val_condi_lineaire= 0 coefficients= 1 0 0 -1 0 0 fin_list_coefficients_\n"
           "N_A enu= UX\nval_condi_lineaire= 0 coefficients= 0 1 -1 fin_list_coefficients_\n";
  }
};

TEST_F(LesCondLimLineairesLues, SectionReadThenAppliedOnTheGlobalSystem)
{
  kvtest::CaptureCout([&] { cl.Lecture2(*c.lec, c.refs); });
  ASSERT_EQ(cl.Tab_iocondiline().Taille(), 2);
  EXPECT_TRUE(MiseAJour(0.5));
  ASSERT_EQ(cl.Tab_CLinApplique()(1).Taille(), 4);
  ASSERT_EQ(cl.Tab_CLinApplique()(2).Taille(), 1);

  Mat_pleine k = Raideur();
  for (int p = 1; p <= 24; ++p) k(p, p) += 0.5;
  const Vecteur f = Charges();
  Mat_pleine m(k);
  Vecteur sm(f);
  cl.InitSauve(cas);
  EXPECT_TRUE(cl.CoLinCHrepere_int(m, sm, cas, nullptr));
  cl.CoLinBlocage(m, sm, cas, nullptr);
  Vecteur u = m.Resol_syst(sm);
  cl.RepInitiaux(u, cas);

  // x of the face x = 1 follows the face x = 0 node by node; UY = UZ at node 2
  std::vector<kvtest::Relation> rels;
  const int p[4] = {2, 4, 6, 8}, q[4] = {1, 3, 5, 7};
  for (int j = 0; j < 4; ++j)
  {
    EXPECT_NEAR(u(P(p[j], 0)), u(P(q[j], 0)), 1e-10) << p[j];
    const Condilineaire& r = cl.Tab_CLinApplique()(1)(j + 1);
    rels.push_back({r.Pt_t(), r.Val(), 0.});
  }
  EXPECT_NEAR(u(P(2, 1)), u(P(2, 2)), 1e-10);
  rels.push_back({cl.Tab_CLinApplique()(2)(1).Pt_t(), cl.Tab_CLinApplique()(2)(1).Val(), 0.});
  const Vecteur ref = kvtest::Lagrange(k, f, rels);
  for (int i = 1; i <= 24; ++i) EXPECT_NEAR(u(i), ref(i), 1e-10) << i;
  cl.EffMarque();
}

}  // namespace
