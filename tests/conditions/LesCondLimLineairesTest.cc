// Linear conditions of the manager on one unit hexahedron whose unknowns are the node
// positions: relations rebuilt at t+dt (preset values, scale, load curves, time window,
// projection), imposition by change of frame on the global system, couplings and band
// widths. Node (i, j, k) of the cube is 1 + i + 2 j + 4 k.

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FichierCourbes.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "RepertoireTemporaire.h"
#include "SystemeLagrange.h"
#include "Resolin/Mat_pleine.h"
#include "conditions/LesCondLim.h"
#include "frame/ConstMath.h"
#include "frame/ParaGlob.h"
#include "functions/courbes/LesCourbes1D.h"
#include "geometry/Vecteur.h"
#include "mesh/Noeud.h"

namespace {

const Enum_ddl xi[3] = {X1, X2, X3};

class LesCondLimLineaires : public ::testing::Test
{
 protected:
  void SetUp() override
  {
    RepertoireTemporaire::Ecrire("cube.kor", Barre("cube", 1, 0.));
    RepertoireTemporaire::Ecrire("cube.lis",
                                 "N_x0 1 3 5 7\nN_A 2\nN_B 8\nN_C 6\nN_D 4\nN_P 2 4 6 8\nN_Q 1 3 5 7\n"
                                 "N_z1 5 6 7 8\nE_un 1\n");
    c.Lit("< cube.kor\n< cube.lis\nTYPE_DE_CALCUL\n");
    c.mails->Travail_tdt();
    cas = c.mails->InitNouveauCasAssemblage(1);
    c.mails->MiseAJourPointeurAssemblage(cas);
    cl.InitNombreCasAssemblage(1);
  }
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

  cl.EffMarque();
  EXPECT_FALSE(N(2).Ddl_fixe(X1));
  EXPECT_FALSE(N(6).Ddl_fixe(X2));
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

}  // namespace
