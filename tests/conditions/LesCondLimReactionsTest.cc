// Reactions and reaction torsors on a bar of two linear hexahedra [0,2]x[0,1]x[0,1]
// whose unknowns are the node positions: held on its face x = 0, loaded by point forces.

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ConstantesConditions.h"
#include "FichierCourbes.h"
#include "HexaEssai.h"
#include "KvTestSupport.h"
#include "LesMaillagesLu.h"
#include "NombreAllocations.h"
#include "RepertoireTemporaire.h"
#include "Resolin/Mat_pleine.h"
#include "conditions/LesCondLim.h"
#include "frame/ParaGlob.h"
#include "frame/UtilLecture.h"
#include "functions/courbes/LesCourbes1D.h"
#include "geometry/Vecteur.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/TypeQuelconque.h"

namespace {

const Enum_ddl rxi[3] = {R_X1, R_X2, R_X3};

// Point forces: node, direction (0..2), value.
struct Force
{
  int noeud, dir;
  double val;
};

class LesCondLimReactions : public ::testing::Test
{
 protected:
  // Reads the bar and the blocked conditions, numbers case 1, sizes the torsors.
  // With nb_elements other than 2, the reference N_tout holds every node.
  // With seul other than NU_DDL, the case numbers only that family (the explicit schemes
  // and the relaxation number the accelerations alone).
  // cas_avant cases are numbered first, as the parts of a combination before this one do.
  void Prepare(const std::vector<std::string>& conditions, bool dynamique = false, int nb_elements = 2,
               Enum_ddl seul = NU_DDL, int cas_avant = 0)
  {
    RepertoireTemporaire::Ecrire("barre.kor", Barre("barre", nb_elements, 0.));
    nb_noeuds = 4 * (nb_elements + 1);
    std::string tout = "N_tout";
    for (int m = 1; m <= nb_noeuds; ++m) tout += " " + std::to_string(m);
    // node (i, j, k) of the bar is 1 + i + 3 j + 6 k
    RepertoireTemporaire::Ecrire("barre.lis",
                                 "N_x0 1 4 7 10\nN_x2 3 6 9 12\nN_un 1\nN_bout 3 6\n"
                                 "N_A 12\nN_B 3\nN_C 9\n" + tout + "\n");
    std::string texte;
    for (const std::string& t : conditions) texte += t + "\n";
    c.Lit("< barre.kor\n< barre.lis\nblocages\n" + texte + "TYPE_DE_CALCUL\n");
    for (std::size_t i = 0; i < conditions.size(); ++i)
    {
      kvtest::CoutCapture capture;
      c.lec->NouvelleDonnee();
      DdlLim d;
      d.Lecture(*c.lec);
      for (int k = 1; k <= d.Taille(); ++k) d.ElemLim(k).Met_en_service();
      cl.Ajout_blocage(d);
    }
    // positions at t and at t+dt: the initial ones, as at the start of a calculation
    for (int m = 1; m <= nb_noeuds; ++m) N(m).Insert_coord1();
    if (dynamique)
    {
      c.mails->Plus_Les_ddl_Vitesse(LIBRE);
      c.mails->Plus_Les_ddl_Acceleration(LIBRE);
    }
    c.mails->Travail_tdt();
    c.mails->TversTdt();
    if (seul != NU_DDL)
    {
      c.mails->Inactive_ddl();
      c.mails->Active_un_type_ddl_particulier(seul);
    }
    if (cas_avant > 0)
      c.mails->InitNouveauCasAssemblage(cas_avant);
    cas = c.mails->InitNouveauCasAssemblage(1);
    c.mails->MiseAJourPointeurAssemblage(cas);
    cl.InitNombreCasAssemblage(cas.n);
    cl.DimensionneTorseurs();
  }
  Noeud& N(int n) { return c.mails->Noeud_LesMaille(1, n); }
  int P(int n, int d) { return N(n).Pointeur_assemblage(xi[d], cas.n); }
  Coordonnee X(int n) { return N(n).Coord0(); }

  // Stiffness of the bar: that of one unit cube of the Hooke law, put at x = 0 and x = 1;
  // element and mesh nodes are matched by their positions.
  Mat_pleine Raideur()
  {
    hexatest::Element1 e(hexatest::Genres()[0], hexatest::Cube);
    EXPECT_TRUE(e.el);
    const Mat_pleine ke = *e.el->Calcul_implicit(e.pa).raid;
    const int nbne = 8;
    const int n = c.mails->NbTotalDdlActifs();
    Mat_pleine k(n, n, 0.);
    for (int decalage = 0; decalage <= 1; ++decalage)
    {
      std::vector<int> noeud(nbne + 1, 0);
      for (int r = 1; r <= nbne; ++r)
        for (int m = 1; m <= 12; ++m)
        {
          Coordonnee y = e.X0(r);
          y(1) += decalage;
          if ((X(m) - y).Norme() < 1e-12) noeud[r] = m;
        }
      for (int r = 1; r <= nbne; ++r)
      {
        EXPECT_NE(noeud[r], 0);
        for (int s = 1; s <= nbne; ++s)
          for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
              k(P(noeud[r], a), P(noeud[s], b)) += ke(3 * (r - 1) + a + 1, 3 * (s - 1) + b + 1);
      }
    }
    return k;
  }
  Vecteur Charges(const std::vector<Force>& forces)
  {
    Vecteur f(c.mails->NbTotalDdlActifs(), 0.);
    for (const Force& F : forces) f(P(F.noeud, F.dir)) += F.val;
    return f;
  }
  // Resultant and moment about the origin of point forces at the initial positions.
  static void Torseur(const std::vector<Force>& forces, LesCondLimReactions& t, double R[3], double M[3])
  {
    for (int d = 0; d < 3; ++d) R[d] = M[d] = 0.;
    for (const Force& F : forces)
    {
      double f[3] = {0., 0., 0.};
      f[F.dir] = F.val;
      const Coordonnee x = t.X(F.noeud);
      for (int d = 0; d < 3; ++d) R[d] += f[d];
      M[0] += x(2) * f[2] - x(3) * f[1];
      M[1] += x(3) * f[0] - x(1) * f[2];
      M[2] += x(1) * f[1] - x(2) * f[0];
    }
  }
  double Globale(const std::string& nom)
  {
    const TypeQuelconque* q = c.para.GrandeurGlobal(nom);
    EXPECT_NE(q, nullptr) << nom;
    return q == nullptr ? 0. : q->Const_Grandeur_pointee()->GrandeurNumOrdre(1);
  }

  // Appends a linear condition read from its own command file.
  void Lineaire(const std::string& texte)
  {
    FichierCourbes f(texte + "fin_du_fichier\n");
    I_O_Condilineaire l;
    kvtest::CaptureCout([&] { l.Lecture(*f.lecteur); });
    cl.Ajout_condilineaire(l);
  }
  // Builds the relations of the linear conditions at t+dt = 1.
  void Relations()
  {
    cl.Validation_blocage(&c.refs, 0.);
    bool chang = false;
    LesCourbes1D courbes;
    cl.MiseAJour_condilineaire_tdt(1., c.mails.get(), 1., &c.refs, 1., &courbes, nullptr, 0., chang, 0, NU_DDL);
  }

  Calcul c;
  int nb_noeuds = 0;
  Nb_assemb cas;
  LesCondLim cl;
};

// Imposition, solution, then the residual at the solution: the torsor of the held face
// is that of the applied loads (its reactions are residuals; the forces of the supports,
// printed with the opposite sign, are equal and opposite to the loads).
TEST_F(LesCondLimReactions, TorsorOfTheHeldFaceBalancesTheLoads)
{
  Prepare({"N_x0 UX UY UZ"});
  ASSERT_EQ(cl.NbTorseurs(), 1);
  EXPECT_EQ(cl.NomTorseur(1), "N_x0");
  const std::vector<Force> forces = {{3, 0, 10.}, {6, 1, -4.}, {9, 2, 7.}, {12, 0, -2.5}, {5, 2, 3.}, {11, 1, 1.5}};
  const Mat_pleine k = Raideur();
  const Vecteur f = Charges(forces);
  Mat_pleine m(k);
  Vecteur sm(f);
  cl.InitSauve(cas);
  cl.ImposeConLimtdt(c.mails.get(), &c.refs, m, sm, cas, 0, nullptr);
  const Vecteur u = m.Resol_syst(sm);
  Vecteur residu(f);
  residu -= k.Prod_mat_vec(u);

  cl.ReacAvantCHrepere(residu, c.mails.get(), &c.refs, cas, 0);

  double R[3], M[3];
  Torseur(forces, *this, R, M);
  const double echelle = 10., bras = 10. * 2.;
  const LesCondLim::TorseurReac& t = cl.Torseur_de_reaction(1);
  ASSERT_TRUE(t.existe);
  ASSERT_EQ(t.resultante.Dimension(), 3);
  for (int d = 0; d < 3; ++d)
  {
    EXPECT_NEAR(t.resultante(d + 1), R[d], 1e-10 * echelle) << d;
    EXPECT_NEAR(t.moment(d + 1), M[d], 1e-10 * bras) << d;
    EXPECT_EQ(Globale("tors_N_x0_Re_" + std::to_string(d + 1)), t.resultante(d + 1));
    EXPECT_EQ(Globale("tors_N_x0_Mo_" + std::to_string(d + 1)), t.moment(d + 1));
  }
  // the support forces (opposite of the stored reactions) balance the loads
  const Tableau<LesCondLim::ReactStoc>& reac = cl.Reactions();
  ASSERT_EQ(reac.Taille(), 12);
  double appui[3] = {0., 0., 0.};
  for (int i = 1; i <= reac.Taille(); ++i)
  {
    const LesCondLim::ReactStoc& r = reac(i);
    const int d = r.ddl.Id_nom() - X1;
    ASSERT_TRUE(d >= 0 && d < 3);
    EXPECT_EQ(r.casAss, 1);
    EXPECT_EQ(r.numMail, 1);
    EXPECT_EQ(r.ddl.Valeur(), residu(P(r.numNoeud, d)));
    appui[d] -= r.ddl.Valeur();
    // written into the node, readable and fixed
    EXPECT_EQ(N(r.numNoeud).Valeur_tdt(rxi[d]), r.ddl.Valeur());
    EXPECT_TRUE(N(r.numNoeud).Ddl_fixe(rxi[d]));
    EXPECT_FALSE(N(r.numNoeud).UneVariable(rxi[d]));
  }
  for (int d = 0; d < 3; ++d) EXPECT_NEAR(appui[d] + R[d], 0., 1e-10 * echelle) << d;

  // the same from the values the imposition saved, imposing on the residual
  const LesCondLim::TorseurReac avant = cl.Torseur_de_reaction(1);
  Vecteur sm2(residu);
  cl.InitSauve(cas);
  cl.ImposeConLimtdt(c.mails.get(), &c.refs, sm2, cas, 0, nullptr);
  cl.CalculReaction(c.mails.get(), &c.refs, cas, 0);
  for (int d = 1; d <= 3; ++d)
  {
    EXPECT_EQ(cl.Torseur_de_reaction(1).resultante(d), avant.resultante(d));
    EXPECT_EQ(cl.Torseur_de_reaction(1).moment(d), avant.moment(d));
  }
  // a second computation gives the same, the fixed status of R_X1 does not grow
  cl.ReacAvantCHrepere(residu, c.mails.get(), &c.refs, cas, 0);
  EXPECT_FALSE(N(1).Ddl_sous_ou_sur_fixe(R_X1));
  EXPECT_EQ(cl.Torseur_de_reaction(1).resultante(1), avant.resultante(1));
}

TEST_F(LesCondLimReactions, ImpositionAndReactionsOfAStepAllocateNothingOnceWarm)
{
  // what an explicit step does with its blocked unknowns (the accelerations numbered, the
  // position-velocity-acceleration combination), a node held by two torsors
  Prepare({"N_x0 UX UY UZ", "N_x0 UX", "N_un UX"}, true, 2, GAMMA1);
  Vecteur f(c.mails->NbTotalDdlActifs(), 0.);
  f(N(1).Pointeur_assemblage(GAMMA1, cas.n)) = 10.;
  f(N(4).Pointeur_assemblage(GAMMA2, cas.n)) = -3.;
  Vecteur sm(f), residu(f);
  const auto pas = [&] {
    cl.InitSauve(cas);
    sm = f;
    cl.ImposeConLimtdt(c.mails.get(), &c.refs, sm, cas, 1, nullptr);
    residu = f;
    cl.ReacAvantCHrepere(residu, c.mails.get(), &c.refs, cas, 1);
    int position = 0;
    cl.MaxEffort(position, cas);
    cl.EffMarque();
  };
  EXPECT_EQ(kvtest::AllocationsAChaud(pas), 0);
  // each held unknown is still counted once per torsor
  ASSERT_EQ(cl.NbTorseurs(), 2);
  EXPECT_EQ(cl.Reactions().Taille(), 12);
  EXPECT_EQ(cl.Torseur_de_reaction(1).resultante(1), 10.);
  EXPECT_EQ(cl.Torseur_de_reaction(1).resultante(2), -3.);
  EXPECT_EQ(cl.Torseur_de_reaction(2).resultante(1), 10.);
  EXPECT_EQ(cl.Torseur_de_reaction(2).resultante(2), 0.);
}

TEST_F(LesCondLimReactions, TorsorOfAReferenceAgainstHandValues)
{
  Prepare({"N_bout UX UZ"});
  Vecteur residu(c.mails->NbTotalDdlActifs(), 100.);
  // node 3 at (2, 0, 0), node 6 at (2, 1, 0)
  residu(P(3, 0)) = 1.;
  residu(P(3, 2)) = 2.;
  residu(P(6, 0)) = -3.;
  residu(P(6, 2)) = 0.5;
  cl.ReacAvantCHrepere(residu, c.mails.get(), &c.refs, cas, 0);
  const LesCondLim::TorseurReac& t = cl.Torseur_de_reaction(1);
  const double R[3] = {-2., 0., 2.5}, M[3] = {0.5, -5., 3.};
  for (int d = 0; d < 3; ++d)
  {
    EXPECT_DOUBLE_EQ(t.resultante(d + 1), R[d]) << d;
    EXPECT_DOUBLE_EQ(t.moment(d + 1), M[d]) << d;
  }
  EXPECT_EQ(cl.Reactions().Taille(), 4);
}

TEST_F(LesCondLimReactions, OneReactionOnX2)
{
  Prepare({"N_un UY"});
  // node 1 moved to (1, 0, 3) at t+dt
  N(1).Change_val_tdt(X1, 1.);
  N(1).Change_val_tdt(X3, 3.);
  LesCondLim::TorseurReac t = cl.Torseur_de_reaction(1);
  t.Zero_init_torseur();
  LesCondLim::ReactStoc r;
  r.numMail = 1;
  r.numNoeud = 1;
  r.ddl = Ddl(X2, 2.);
  LesCondLim::CalculTorseurReaction(t, N(1), r);
  const double R[3] = {0., 2., 0.}, M[3] = {-6., 0., 2.};
  for (int d = 0; d < 3; ++d)
  {
    EXPECT_EQ(t.resultante(d + 1), R[d]);
    EXPECT_EQ(t.moment(d + 1), M[d]);
  }
  // a kind that is not a position adds nothing
  r.ddl = Ddl(TEMP, 5.);
  LesCondLim::CalculTorseurReaction(t, N(1), r);
  EXPECT_EQ(t.resultante(2), 2.);
}

// A node held by several conditions: each unknown is one reaction, counted once in the
// torsor of its reference, and in the torsor of each other reference that holds it.
TEST_F(LesCondLimReactions, UnknownHeldTwiceIsCountedOncePerTorsor)
{
  Prepare({"N_x0 UX UY UZ", "N_x0 UX", "N_un UX"});
  ASSERT_EQ(cl.NbTorseurs(), 2);
  EXPECT_EQ(cl.NomTorseur(2), "N_un");
  Vecteur residu(c.mails->NbTotalDdlActifs(), 0.);
  double somme[3] = {0., 0., 0.};
  for (int n : {1, 4, 7, 10})
    for (int d = 0; d < 3; ++d)
    {
      residu(P(n, d)) = n + 0.25 * d;
      somme[d] += residu(P(n, d));
    }
  struct Calc
  {
    const char* nom;
    bool imposition;
  };
  for (const Calc& k : {Calc{"residu", false}, Calc{"imposition", true}})
  {
    SCOPED_TRACE(k.nom);
    if (k.imposition)
    {
      // imposed twice: the second imposition saves 0, the first value is the reaction
      Vecteur sm(residu);
      cl.InitSauve(cas);
      cl.ImposeConLimtdt(c.mails.get(), &c.refs, sm, cas, 0, nullptr);
      cl.CalculReaction(c.mails.get(), &c.refs, cas, 0);
    }
    else
      cl.ReacAvantCHrepere(residu, c.mails.get(), &c.refs, cas, 0);
    EXPECT_EQ(cl.Reactions().Taille(), 12);
    for (int d = 0; d < 3; ++d) EXPECT_EQ(cl.Torseur_de_reaction(1).resultante(d + 1), somme[d]) << d;
    EXPECT_EQ(cl.Torseur_de_reaction(2).resultante(1), 1.);
    EXPECT_EQ(cl.Torseur_de_reaction(2).resultante(2), 0.);
    EXPECT_EQ(N(1).Valeur_tdt(R_X1), 1.);
  }
}

// Combination 1: the velocity and the acceleration of a held position are reactions of
// their own kinds, which feed no torsor.
TEST_F(LesCondLimReactions, CombinationOneGivesReactionsOfEachKind)
{
  Prepare({"N_un UX"}, true);
  const int n = c.mails->NbTotalDdlActifs();
  Vecteur residu(n, 0.);
  const Enum_ddl genres[3] = {X1, V1, GAMMA1};
  for (int k = 0; k < 3; ++k) residu(N(1).Pointeur_assemblage(genres[k], cas.n)) = 10. + k;
  cl.ReacAvantCHrepere(residu, c.mails.get(), &c.refs, cas, 1);
  const Tableau<LesCondLim::ReactStoc>& r = cl.Reactions();
  ASSERT_EQ(r.Taille(), 3);
  for (int k = 0; k < 3; ++k)
  {
    EXPECT_EQ(r(k + 1).ddl.Id_nom(), genres[k]);
    EXPECT_EQ(r(k + 1).ddl.Valeur(), 10. + k);
    EXPECT_EQ(N(1).Valeur_tdt(Vers_enum_reac(genres[k])), 10. + k);
  }
  EXPECT_EQ(cl.Torseur_de_reaction(1).resultante(1), 10.);
}

// A case of the accelerations alone, as the explicit schemes and the relaxation solve: the
// reactions of GAMMA1..3 are the forces of the supports, in the torsor and in part 4.
TEST_F(LesCondLimReactions, AccelerationsAloneGiveTheForces)
{
  Prepare({"N_x0 UX UY UZ"}, true, 2, GAMMA1);
  ASSERT_EQ(c.mails->NbTotalDdlActifs(), 3 * nb_noeuds);
  Vecteur residu(c.mails->NbTotalDdlActifs(), 0.);
  // node 1 at (0, 0, 0), 4 at (0, 1, 0), 7 at (0, 0, 1), 10 at (0, 1, 1)
  double R[3] = {0., 0., 0.}, M[3] = {0., 0., 0.};
  for (int n : {1, 4, 7, 10})
    for (int d = 0; d < 3; ++d)
    {
      const double r = n + 0.5 * d - 3.;
      residu(N(n).Pointeur_assemblage(static_cast<Enum_ddl>(GAMMA1 + d), cas.n)) = r;
      double f[3] = {0., 0., 0.};
      f[d] = r;
      const Coordonnee x = X(n);
      R[d] += r;
      M[0] += x(2) * f[2] - x(3) * f[1];
      M[1] += x(3) * f[0] - x(1) * f[2];
      M[2] += x(1) * f[1] - x(2) * f[0];
    }
  cl.ReacAvantCHrepere(residu, c.mails.get(), &c.refs, cas, 1);
  ASSERT_EQ(cl.Reactions().Taille(), 12);
  EXPECT_EQ(cl.Reactions()(1).ddl.Id_nom(), GAMMA1);
  const LesCondLim::TorseurReac& t = cl.Torseur_de_reaction(1);
  for (int d = 0; d < 3; ++d)
  {
    EXPECT_DOUBLE_EQ(t.resultante(d + 1), R[d]) << d;
    EXPECT_DOUBLE_EQ(t.moment(d + 1), M[d]) << d;
  }
  EXPECT_NE(R[0], 0.);
  std::ostringstream s;
  cl.Affiche_reaction(s, c.mails.get());
  EXPECT_NE(s.str().find("# N_list_noe_en_react 1 4 7 10 \n\n # --- les (4) forces \n"
                         "1   -2 -1.5 -1 \n4   1 1.5 2 \n7   4 4.5 5 \n10   7 7.5 8 \n"),
            std::string::npos)
      << s.str();
}

TEST_F(LesCondLimReactions, TorsorsNamesAndLists)
{
  Prepare({"N_x0 UX", "nom_mail= barre N_x0 UY", "N_x0 UZ", "nom_mail= barre N_un UZ"});
  ASSERT_EQ(cl.NbTorseurs(), 3);
  EXPECT_EQ(cl.NomTorseur(1), "N_x0");
  EXPECT_EQ(cl.NomTorseur(2), "barre_N_x0");
  EXPECT_EQ(cl.NomTorseur(3), "barre_N_un");
  for (int i = 1; i <= 3; ++i)
  {
    EXPECT_TRUE(cl.Torseur_de_reaction(i).bloque_ou_CLL);
    for (const char* g : {"_Re_", "_Mo_"})
      for (int d = 1; d <= 3; ++d)
        EXPECT_NE(c.para.GrandeurGlobal("tors_" + cl.NomTorseur(i) + g + std::to_string(d)), nullptr);
  }
  // sizing again registers nothing twice
  cl.DimensionneTorseurs();
  EXPECT_EQ(cl.NbTorseurs(), 3);

  const Tableau<List_io<String_et_entier> > listes = cl.TabListTorseurReaction(*c.mails);
  ASSERT_EQ(listes.Taille(), 1);
  std::vector<std::string> noms;
  std::vector<int> nums;
  for (const String_et_entier& s : listes(1))
  {
    noms.push_back(s.nom1);
    nums.push_back(s.n);
  }
  EXPECT_EQ(noms, (std::vector<std::string>{"N_x0", "N_x0", "N_un"}));
  EXPECT_EQ(nums, (std::vector<int>{1, 2, 3}));

  Vecteur residu(c.mails->NbTotalDdlActifs(), 1.);
  cl.ReacAvantCHrepere(residu, c.mails.get(), &c.refs, cas, 0);
  // node 1 is held by the two torsors of N_x0 and by that of N_un
  EXPECT_EQ(cl.Torseur_de_reaction(1).resultante(3), 4.);
  EXPECT_EQ(cl.Torseur_de_reaction(2).resultante(2), 4.);
  EXPECT_EQ(cl.Torseur_de_reaction(3).resultante(3), 1.);
  const Tableau<List_io<Ddl_enum_etendu> > types = cl.Les_type_de_ddl_en_reaction();
  ASSERT_EQ(types.Taille(), 1);
  EXPECT_EQ(types(1).size(), 3u);
}

// The report labels a reaction by the kind of its assembly (1 positions, 3 accelerations),
// whatever number the calculation gave it (the parts of a combination number theirs in turn).
struct EtiquetteReaction
{
  bool dynamique;
  Enum_ddl seul;
  int cas_avant;
  Enum_ddl ddl;
  const char* attendu;
};

class LesCondLimReactionsEtiquette : public LesCondLimReactions,
                                     public ::testing::WithParamInterface<EtiquetteReaction>
{
};

TEST_P(LesCondLimReactionsEtiquette, ReportLabelsTheKindOfTheAssembly)
{
  const EtiquetteReaction& l = GetParam();
  Prepare({"N_bout UX"}, l.dynamique, 2, l.seul, l.cas_avant);
  Vecteur residu(c.mails->NbTotalDdlActifs(), 0.);
  residu(N(3).Pointeur_assemblage(l.ddl, cas.n)) = 1.;
  cl.ReacAvantCHrepere(residu, c.mails.get(), &c.refs, cas, l.dynamique ? 1 : 0);
  std::ostringstream s;
  cl.Affiche_reaction(s, c.mails.get());
  EXPECT_NE(s.str().find(l.attendu), std::string::npos) << s.str();
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LesCondLimReactionsEtiquette,
    ::testing::Values(
        EtiquetteReaction{false, NU_DDL, 0, X1, "\ncas assemb 1  maillage 1, noeud 3, ddl = X1, valeur = -1"},
        EtiquetteReaction{false, NU_DDL, 5, X1, "\ncas assemb 1  maillage 1, noeud 3, ddl = X1, valeur = -1"},
        EtiquetteReaction{true, GAMMA1, 0, GAMMA1, "\ncas assemb 3  maillage 1, noeud 3, ddl = GAMMA1, valeur = -1"},
        EtiquetteReaction{true, GAMMA1, 5, GAMMA1,
                          "\ncas assemb 3  maillage 1, noeud 3, ddl = GAMMA1, valeur = -1"}));

TEST_F(LesCondLimReactions, ReportOfTheReactions)
{
  Prepare({"N_bout UX UZ"});
  Vecteur residu(c.mails->NbTotalDdlActifs(), 0.);
  residu(P(3, 0)) = 1.;
  residu(P(3, 2)) = 2.;
  residu(P(6, 0)) = -3.;
  residu(P(6, 2)) = 0.5;
  cl.ReacAvantCHrepere(residu, c.mails.get(), &c.refs, cas, 0);
  std::ostringstream s1, s2;
  cl.Affiche_reaction(s1, c.mails.get());
  cl.Affiche_reaction(s2, c.mails.get());
  EXPECT_EQ(s1.str(), s2.str());
  const std::string texte = s1.str();
  EXPECT_NE(texte.find("sortie des efforts generes par l'exterieur sur les noeuds"), std::string::npos);
  // parts 1 and 2: the opposite of the stored value; the torsor as it is
  EXPECT_NE(texte.find("\ncas assemb 1  maillage 1, noeud 6, ddl = X1, valeur = 3"), std::string::npos);
  EXPECT_NE(texte.find("\ncas assemb 1  maillage 1, noeud 3, ddl = X3, valeur = -2"), std::string::npos);
  EXPECT_NE(texte.find(" nom_ref N_bout\n   F= -2 0 2.5 \n   M=0.5 -5 3 "), std::string::npos);
  // part 4: the stored values as forces
  EXPECT_NE(texte.find("# nom_mail= barre\n# N_list_noe_en_react 3 6 \n\n # --- les (2) forces \n"
                       "3   1 0 2 \n6   -3 0 0.5 \n"),
            std::string::npos)
      << texte;
}

// A at (2, 1, 1), B at (2, 0, 0), C at (2, 0, 1).
// Part 4 of the report lists the nodes 21 a line.
TEST_F(LesCondLimReactions, ReportBreaksTheListOfNodes)
{
  Prepare({"N_tout UY"}, false, 5);
  ASSERT_EQ(nb_noeuds, 24);
  Vecteur residu(c.mails->NbTotalDdlActifs(), 0.);
  for (int m = 1; m <= 24; ++m) residu(P(m, 1)) = m;
  cl.ReacAvantCHrepere(residu, c.mails.get(), &c.refs, cas, 0);
  std::ostringstream s;
  cl.Affiche_reaction(s, c.mails.get());
  std::string liste = "# N_list_noe_en_react ";
  for (int m = 1; m <= 21; ++m) liste += std::to_string(m) + " ";
  liste += "\n22 23 24 \n\n # --- les (24) forces \n1   0 1 0 \n2   0 2 0 \n";
  EXPECT_NE(s.str().find(liste), std::string::npos) << s.str();
}

TEST_F(LesCondLimReactions, LinearConditionReactionsAndTheirTorsors)
{
  Prepare({"N_x0 UX UY UZ"});
  // u_A = u_B along x; u_C along y = u_A along x: the unknown X1 of A is reached twice
  Lineaire("N_A enu= UX\nrefs_associe= N_B fin_list_refs_associe_\n"
           "val_condi_lineaire= 0 coefficients= 1 0 0 -1 0 0 fin_list_coefficients_\n");
  Lineaire("N_C enu= UX\nrefs_associe= N_A fin_list_refs_associe_\n"
           "val_condi_lineaire= 0 coefficients= 0 1 0 -1 0 0 fin_list_coefficients_\n");
  cl.DimensionneTorseurs();
  ASSERT_EQ(cl.NbTorseurs(), 4);
  const char* noms[4] = {"N_x0", "N_ACLL", "N_BCLL", "N_CCLL"};
  for (int i = 1; i <= 4; ++i)
  {
    EXPECT_EQ(cl.NomTorseur(i), noms[i - 1]);
    EXPECT_EQ(cl.Torseur_de_reaction(i).bloque_ou_CLL, i == 1);
  }
  Relations();
  ASSERT_EQ(cl.Tab_CLinApplique()(1).Taille(), 1);

  Vecteur residu(c.mails->NbTotalDdlActifs(), 0.);
  residu(P(12, 0)) = 2.;
  residu(P(3, 0)) = -5.;
  residu(P(9, 1)) = 3.;
  residu(P(9, 0)) = 7.;  // coefficient 0: no reaction
  cl.ReacAvantCHrepere(residu, c.mails.get(), &c.refs, cas, 0);

  const Tableau<LesCondLim::ReactStoc>& r = cl.Reactions_CLin();
  ASSERT_EQ(r.Taille(), 3);
  const int noeuds[3] = {12, 3, 9};
  const Enum_ddl genres[3] = {X1, X1, X2};
  const double valeurs[3] = {2., -5., 3.};
  for (int k = 0; k < 3; ++k)
  {
    EXPECT_EQ(r(k + 1).numNoeud, noeuds[k]) << k;
    EXPECT_EQ(r(k + 1).ddl.Id_nom(), genres[k]) << k;
    EXPECT_EQ(r(k + 1).ddl.Valeur(), valeurs[k]) << k;
    EXPECT_EQ(N(noeuds[k]).Valeur_tdt(Vers_enum_reac(genres[k])), valeurs[k]) << k;
  }
  const double R[4][3] = {{0., 0., 0.}, {2., 0., 0.}, {-5., 0., 0.}, {0., 3., 0.}};
  const double M[4][3] = {{0., 0., 0.}, {0., 2., -2.}, {0., 0., 0.}, {-3., 0., 6.}};
  for (int i = 0; i < 4; ++i)
    for (int d = 0; d < 3; ++d)
    {
      EXPECT_EQ(cl.Torseur_de_reaction(i + 1).resultante(d + 1), R[i][d]) << i << " " << d;
      EXPECT_EQ(cl.Torseur_de_reaction(i + 1).moment(d + 1), M[i][d]) << i << " " << d;
      EXPECT_EQ(Globale("tors_" + std::string(noms[i]) + "_Mo_" + std::to_string(d + 1)), M[i][d]);
    }

  const Tableau<List_io<String_et_entier> > listes = cl.TabListTorseurReaction(*c.mails);
  std::vector<std::string> lus;
  for (const String_et_entier& s : listes(1)) lus.push_back(s.nom1);
  EXPECT_EQ(lus, (std::vector<std::string>{"N_x0", "N_A_CLL", "N_B_CLL", "N_C_CLL"}));
  std::ostringstream sortie;
  cl.Affiche_reaction(sortie, c.mails.get());
  EXPECT_NE(sortie.str().find(" nom_ref N_A_CLL \n   F= 2 0 0 \n   M=0 2 -2 "), std::string::npos);
  EXPECT_NE(sortie.str().find("les reactions dues aux conditions lineaires "
                              "\n==========================================================================\n"
                              "\ncas assemb 1  maillage 1, noeud 12, ddl = X1, valeur = -2"),
            std::string::npos);

  // after the changes of frame: the blocked reactions, then one per applied relation
  Vecteur apres(c.mails->NbTotalDdlActifs(), 0.);
  for (int p = 1; p <= apres.Taille(); ++p) apres(p) = 0.5 * p;
  cl.ReacApresCHrepere(apres, c.mails.get(), &c.refs, cas, 0);
  const Tableau<LesCondLim::ReactStoc>& ra = cl.Reactions_apres_CHrepere();
  ASSERT_EQ(ra.Taille(), 12 + 2);
  EXPECT_EQ(ra(1).ddl.Valeur(), apres(P(ra(1).numNoeud, ra(1).ddl.Id_nom() - X1)));
  for (int m = 1; m <= 2; ++m)
  {
    const Condilineaire& rel = cl.Tab_CLinApplique()(m)(1);
    const LesCondLim::ReactStoc& x = ra(12 + m);
    EXPECT_EQ(x.numNoeud, rel.Noe()->Num_noeud());
    EXPECT_EQ(x.ddl.Id_nom(), rel.Tab_Enum()(1));
    EXPECT_EQ(x.ddl.Valeur(), apres(rel.Pt_t()(1)));
  }
}

TEST_F(LesCondLimReactions, MissingGlobalQuantityStops)
{
  Prepare({"N_bout UX"});
  c.para.Suppression_grandeur_consultable("tors_N_bout_Mo_2");
  Vecteur residu(c.mails->NbTotalDdlActifs(), 1.);
  KV_EXPECT_STOP(cl.ReacAvantCHrepere(residu, c.mails.get(), &c.refs, cas, 0),
                 "\n *** pb dans l'exportation de composantes de torseur  !!  la variable globale  "
                 "tors_N_bout_Mo_2, n'est pas disponible, on ne peut pas continuer  \n LesCondLim::ReacAvantCHrepere(...");
}

// Node 6 at (2, 1, 0), moved at t to (2.5, 1, 0) and at t+dt to (3, 1.5, 0).
TEST_F(LesCondLimReactions, ValuesAtANodeForTheFunctions)
{
  Prepare({"N_un UX"});
  Noeud& n = N(6);
  n.Change_coord1(Coordonnee(2.5, 1., 0.));
  n.Change_coord2(Coordonnee(3., 1.5, 0.));
  Ddl temp(TEMP, 0., LIBRE);
  n.PlusDdl(temp);
  n.Ajout_val_t(TEMP, 5.);
  struct Cas
  {
    const char* nom;
    Enum_dure temps;
    double attendu;
  };
  const Cas cas_[] = {
      {"UX", TEMPS_0, 0.},    {"UX", TEMPS_t, 0.5},   {"UY", TEMPS_tdt, 0.5},  {"X1", TEMPS_0, 2.},
      {"X1", TEMPS_tdt, 3.},  {"X2_t", TEMPS_tdt, 1.}, {"X1_t", TEMPS_0, 2.5}, {"X1_t0", TEMPS_tdt, 2.},
      {"TEMP", TEMPS_t, 5.},  {"comp_tors_reaction", TEMPS_t, 0.},
  };
  for (const Cas& k : cas_)
  {
    List_io<Ddl_enum_etendu> li;
    li.push_back(Ddl_enum_etendu::RecupDdl_enum_etendu(k.nom));
    std::string sortie;
    Tableau<double> v;
    sortie = kvtest::CaptureCout([&] { v = cl.Valeur_multi_interpoler_ou_calculer(n, k.temps, li); });
    ASSERT_EQ(v.Taille(), 1);
    EXPECT_EQ(v(1), k.attendu) << k.nom << " " << k.temps;
    EXPECT_EQ(sortie.find("cas de ddl actuellement non traite") != std::string::npos,
              std::string(k.nom) == "comp_tors_reaction")
        << k.nom;
  }

  List_io<TypeQuelconque> lq;
  for (EnumTypeQuelconque e : {POSITION_GEOMETRIQUE, DEPLACEMENT, POSITION_GEOMETRIQUE_t0, POSITION_GEOMETRIQUE_t})
    lq.push_back(TypeQuelconque(e, X1, Grandeur_coordonnee(Coordonnee(3))));
  cl.Valeurs_Tensorielles_interpoler_ou_calculer(n, TEMPS_tdt, lq);
  const double attendus[4][3] = {{3., 1.5, 0.}, {1., 0.5, 0.}, {2., 1., 0.}, {2.5, 1., 0.}};
  int i = 0;
  for (TypeQuelconque& q : lq)
  {
    const Coordonnee& x = dynamic_cast<Grandeur_coordonnee*>(q.Grandeur_pointee())->ConteneurCoordonnee_const();
    for (int d = 0; d < 3; ++d) EXPECT_EQ(x(d + 1), attendus[i][d]) << i << " " << d;
    ++i;
  }
  List_io<TypeQuelconque> vitesse;
  vitesse.push_back(TypeQuelconque(VITESSE, X1, Grandeur_coordonnee(Coordonnee(3))));
  KV_EXPECT_STOP(cl.Valeurs_Tensorielles_interpoler_ou_calculer(n, TEMPS_t, vitesse),
                 "\nErreur : la vitesse n'existe pas au noeud 6 du maillage 1"
                 "\nLesCondLim::Valeurs_Tensorielles_interpoler_ou_calculer(.. \n");
  EXPECT_FALSE(cl.Temps_cpu_CL().Comptage_en_cours());
}

// In a plane problem the moment is about the normal axis, in its first component.
TEST(TorseurReac, PlaneProblem)
{
  ParaGlob para(2);
  Tableau<Ddl> ddl(2);
  ddl(1) = Ddl(X1, 1., LIBRE);
  ddl(2) = Ddl(X2, 0., LIBRE);
  const Coordonnee x(1., 0.);
  Noeud noe(1, x, x, x, ddl, 1);
  LesCondLim::TorseurReac t;
  t.resultante.Change_dim(2);
  t.moment.Change_dim(2);
  LesCondLim::ReactStoc r;
  r.ddl = Ddl(X2, 2.);
  LesCondLim::CalculTorseurReaction(t, noe, r);
  EXPECT_EQ(t.resultante(1), 0.);
  EXPECT_EQ(t.resultante(2), 2.);
  EXPECT_EQ(t.moment(1), 2.);
  EXPECT_EQ(t.moment(2), 0.);
}

TEST(TorseurReac, TextForm)
{
  LesCondLim::TorseurReac t;
  t.existe = true;
  t.resultante = Coordonnee(1., 2., 3.);
  t.moment = Coordonnee(-1., 0.5, 0.);
  std::ostringstream s;
  s << t;
  std::istringstream e(s.str());
  LesCondLim::TorseurReac lu;
  e >> lu;
  EXPECT_TRUE(lu.existe);
  EXPECT_EQ(lu.resultante(2), 2.);
  EXPECT_EQ(lu.moment(1), -1.);
  std::istringstream faux(" Torseur 1");
  KV_EXPECT_STOP(faux >> lu, "");
}

}  // namespace
