// Introduction of the conditions into the nodes of one hexahedron, their initial state,
// the over-blocking check and the list of blocked unknowns.

#include <list>
#include <string>

#include <gtest/gtest.h>

#include "ConstantesConditions.h"
#include "CubeConditions.h"
#include "frame/ParaGlob.h"
#include "nodes/Noeud.h"

namespace {

// Eight nodes of one cube carry the checks: odd numbers lie on x = 0, even ones on x = 1.
// TEMPS_MINI= -1 puts time 0 inside the window of a condition, TEMPS_MINI= 1 leaves it outside,
// and the two groups of records end in different states.
TEST(LesCondLimIntroduction, InitialValuesAndFixedStatus)
{
  CubeConditions e;
  // Blocking records come first, initial ones second. TabBloq() keeps the order of this list, so
  // entry 1 is N_x0 and entry 2 is N_x1, which the service checks below rely on.
  e.Prepare({"N_x0 UX UY UZ TEMPS_MINI= -1", "N_x1 UY TEMPS_MINI= 1", "N_un 'PR= 3' TEMPS_MINI= 1",
             "N_deux 'PR= 2' TEMPS_MINI= -1"},
            {"N_un 'UX= 0.1'", "N_deux 'X2= 0.3'", "N_x1 'TEMP= 20'"});
  e.Introduit();
  // an initial displacement moves the position at t and t+dt, never the one at 0
  EXPECT_FALSE(e.N(1).Existe_ici(UX));
  // UX is carried by the position X1: node 1 starts at x = 0, so a displacement of 0.1 gives 0 +
  // 0.1 at t and at t+dt.
  EXPECT_DOUBLE_EQ(e.N(1).Valeur_t(X1), 0.1);
  EXPECT_DOUBLE_EQ(e.N(1).Valeur_tdt(X1), 0.1);
  EXPECT_DOUBLE_EQ(e.N(1).Valeur_0(X1), 0.);
  EXPECT_DOUBLE_EQ(e.N(2).Valeur_t(X2), 0.3);
  EXPECT_DOUBLE_EQ(e.N(2).Valeur_tdt(X2), 0.3);
  EXPECT_DOUBLE_EQ(e.N(2).Valeur_0(X2), 0.);
  // a temperature no element gave: added as a fixed data, values at 0, t and t+dt set
  for (int n : {2, 4, 6, 8})
  {
    // Asserted, not just expected: the reads below need the dof to be present in the node.
    ASSERT_TRUE(e.N(n).Existe_ici(TEMP)) << n;
    // Being a data and not a variable keeps TEMP out of the unknowns, even though it is in service
    // and fixed.
    EXPECT_FALSE(e.N(n).UneVariable(TEMP));
    EXPECT_TRUE(e.N(n).Ddl_fixe(TEMP));
    EXPECT_TRUE(e.N(n).En_service(TEMP));
    EXPECT_EQ(e.N(n).Valeur_0(TEMP), 20.);
    EXPECT_EQ(e.N(n).Valeur_t(TEMP), 20.);
    EXPECT_EQ(e.N(n).Valeur_tdt(TEMP), 20.);
  }
  // Node 1 is outside N_x1, so the dof is added on the nodes of the reference and not on the whole
  // mesh.
  EXPECT_FALSE(e.N(1).Existe_ici(TEMP));
  // active at 0: the positions of x = 0 fixed, the others free
  for (int n = 1; n <= 8; ++n)
    for (Enum_ddl d : xi)
      EXPECT_EQ(e.N(n).Ddl_fixe(d), n % 2 == 1) << n << " " << Nom_ddl(d);
  // starting after 0: entries out of service, a missing dof added as a fixed data at 0
  EXPECT_FALSE(e.cl.TabBloq()(2).ElemLim_const(1).Service());
  EXPECT_TRUE(e.cl.TabBloq()(1).ElemLim_const(1).Service());
  // The window of 'PR= 3' opens after 1, yet the dof is already created at time 0, with the value
  // 0 and not 3.
  ASSERT_TRUE(e.N(1).Existe_ici(PR));
  EXPECT_TRUE(e.N(1).Ddl_fixe(PR));
  EXPECT_FALSE(e.N(1).UneVariable(PR));
  EXPECT_EQ(e.N(1).Valeur_t(PR), 0.);
  // active at 0 on a missing dof: added fixed once, values 0
  ASSERT_TRUE(e.N(2).Existe_ici(PR));
  EXPECT_TRUE(e.N(2).Ddl_fixe(PR));
  // The dof is created in the fixed state and the condition then acts on it. Counting both as
  // separate blockings would leave it over-fixed.
  EXPECT_FALSE(e.N(2).Ddl_sous_ou_sur_fixe(PR));
  // The introduction only prepares the dof: the 2 of the record is not applied here.
  EXPECT_EQ(e.N(2).Valeur_tdt(PR), 0.);
  // validated at 0
  EXPECT_TRUE(e.cl.TabBloq()(1).Etat_validation());
  // Validation follows the window: entry 1 contains time 0, entry 2 starts at 1.
  EXPECT_FALSE(e.cl.TabBloq()(2).Etat_validation());
}

// With no TEMPS_MINI the window starts at 0 and its lower bound is excluded, so time 0 is outside
// it. This is why the other cases write TEMPS_MINI= -1 when they need a condition active from the
// start.
TEST(LesCondLimIntroduction, NoConditionActsAtTimeZeroWithoutWindow)
{
  CubeConditions e;
  e.Prepare({"N_x0 UX"});
  e.Introduit();
  EXPECT_FALSE(e.N(1).Ddl_fixe(X1));
  EXPECT_FALSE(e.cl.TabBloq()(1).ElemLim_const(1).Service());
}

TEST(LesCondLimIntroduction, DoubleBlockingWarnsAndIsBroughtBack)
{
  {
  CubeConditions e;
  // Node 1 belongs to both references, and 'UX= 0' blocks the same X1 as the plain UX. Node 3 is
  // in N_x0 only and serves as the control.
  e.Prepare({"N_x0 UX TEMPS_MINI= -1", "N_un 'UX= 0' UY TEMPS_MINI= -1"});
  // The warning depends on the print level, which is held by the global ParaGlob. It is raised
  // just for this call and lowered again, so that the second half runs at level 2.
  ParaGlob::param->Change_niveau_impression(8);
  const std::string sortie = kvtest::CaptureCout([&] { e.Introduit(); });
  ParaGlob::param->Change_niveau_impression(2);
  EXPECT_NE(sortie.find("\n ***** ATTENTION *****, le ddl X1 du noeud 1 du maillage cube est bloque plusieurs fois"
                        ", cela indique que plusieurs conditions limites sont supperposees"),
            std::string::npos)
      << sortie;
  // Node 3 is blocked once and must not be reported.
  EXPECT_EQ(sortie.find("du noeud 3"), std::string::npos) << sortie;
  EXPECT_TRUE(e.N(1).Ddl_fixe(X1));
  // After the warning the dof is left simply fixed. An over-fixed state would need two releases
  // before the dof became free.
  EXPECT_FALSE(e.N(1).Ddl_sous_ou_sur_fixe(X1));
  }
  // silent at the default level
  CubeConditions f;
  // Same doubling, this time with two plain UX records: the print level changes the message, not
  // the correction of the state.
  f.Prepare({"N_x0 UX TEMPS_MINI= -1", "N_un UX TEMPS_MINI= -1"});
  EXPECT_EQ(kvtest::CaptureCout([&] { f.Introduit(); }).find("ATTENTION"), std::string::npos);
  EXPECT_FALSE(f.N(1).Ddl_sous_ou_sur_fixe(X1));
}

TEST(LesCondLimIntroduction, GroupOfCaseOneAddedOutOfService)
{
  CubeConditions e;
  e.Prepare({"N_un UX TEMPS_MINI= -1"});
  // Argument 1 selects the case where a position dof works with its velocity and acceleration: X1
  // brings V1 and GAMMA1.
  e.Introduit(1);
  for (Enum_ddl f : {V1, GAMMA1})
  {
    ASSERT_TRUE(e.N(1).Existe_ici(f)) << Nom_ddl(f);
    // HSFIXE means fixed and out of service: V1 and GAMMA1 follow the blocking of X1 without being
    // active themselves.
    EXPECT_EQ(e.N(1).Ddl_noeud_t(f).Retour_Fixe(), HSFIXE) << Nom_ddl(f);
    EXPECT_EQ(e.N(1).Valeur_0(f), 0.);
    EXPECT_EQ(e.N(1).Valeur_tdt(f), 0.);
  }
  EXPECT_TRUE(e.N(1).Ddl_fixe(X1));
  // The group is added to the nodes of the condition only; node 3 is not in N_un.
  EXPECT_FALSE(e.N(3).Existe_ici(V1));
  // the fixing and freeing of X1 carry its group
  DdlLim& cond = const_cast<DdlLim&>(e.cl.TabBloq()(1));
  // TabBloq() gives constant access, hence the cast above: freeing a dof also takes the entry of
  // the condition out of service, which changes the condition itself.
  LesCondLim::Retire_cl(1, cond, X1, e.N(1), 1);
  EXPECT_FALSE(e.N(1).Ddl_fixe(X1));
  EXPECT_FALSE(e.N(1).Ddl_fixe(V1));
  EXPECT_FALSE(cond.ElemLim_const(1).Service());
  // The reverse call restores both sides, the dofs of the node and the service flag of the entry.
  LesCondLim::Mise_cl(1, cond, X1, e.N(1), 1);
  EXPECT_TRUE(e.N(1).Ddl_fixe(GAMMA1));
  EXPECT_TRUE(cond.ElemLim_const(1).Service());
}

// The group of a dof is built in the order position, velocity, acceleration. A displacement is
// first brought back to its position, so UY gives X2, V2 and GAMMA2.
TEST(LesCondLimIntroduction, DdlAssocie)
{
  CubeConditions e;
  e.Prepare({});
  Tableau<Ddl> t(3);
  Ddl d(UY, 0.5);
  LesCondLim::Ddl_associe(d, e.N(1), t, 1);
  ASSERT_EQ(t.Taille(), 3);
  EXPECT_EQ(t(1).Id_nom(), X2);
  EXPECT_EQ(t(2).Id_nom(), V2);
  EXPECT_EQ(t(3).Id_nom(), GAMMA2);
  // The members of the group take the value of the starting dof, here 0.5.
  EXPECT_EQ(t(3).Valeur(), 0.5);
  Ddl p(TEMP, 1.);
  LesCondLim::Ddl_associe(p, e.N(1), t, 0);
  // In case 0 the dof stands alone, and the table is resized from 3 to 1, so a caller may hand in
  // a table of another size.
  ASSERT_EQ(t.Taille(), 1);
  EXPECT_EQ(t(1).Id_nom(), TEMP);
}

TEST(LesCondLimIntroduction, TableauIndice)
{
  CubeConditions e;
  e.Prepare({"N_x0 UX UZ TEMPS_MINI= -1", "N_deux UY TEMPS_MINI= 2"});
  e.Introduit();
  // at node 3 X1 becomes a data: nothing is listed for that node, not even X3
  Tableau<Enum_ddl> x1(1);
  x1(1) = X1;
  e.N(3).ChangeVariable_a_Donnee(x1);
  // The assembly case is created after X1 of node 3 has become a data, so that the pointers are
  // numbered with the final set of variables.
  const Nb_assemb cas = e.c.mails->InitNouveauCasAssemblage(1);
  e.c.mails->MiseAJourPointeurAssemblage(cas);
  Tableau<Nb_assemb> t_cas(1);
  t_cas(1) = cas;
  const std::list<LesCondLim::Gene_asso> l = e.cl.Tableau_indice(e.c.mails.get(), t_cas, &e.c.refs, 1., 0);
  std::list<std::pair<int, Enum_ddl>> vus;
  for (const LesCondLim::Gene_asso& g : l)
  {
    // One assembly case was passed, so each entry carries a single pointer.
    ASSERT_EQ(g.pointe.Taille(), 1);
    // The list gives pointers, not nodes. They are turned back into a node and a dof by
    // comparison, reading the pointer only where the dof exists and is a variable.
    for (int n = 1; n <= 8; ++n)
      if (e.N(n).Existe_ici(g.enu) && e.N(n).UneVariable(g.enu) && e.N(n).Pointeur_assemblage(g.enu, cas.n) == g.pointe(1))
        vus.push_back({n, g.enu});
  }
  // The face x = 0 holds nodes 1, 3, 5 and 7. With node 3 left out, three nodes times two dofs
  // give six entries, in node order. The condition on N_deux is still inactive at t = 1.
  const std::list<std::pair<int, Enum_ddl>> attendus = {{1, X1}, {1, X3}, {5, X1}, {5, X3}, {7, X1}, {7, X3}};
  EXPECT_EQ(vus, attendus);
  // the second condition is active from t = 2 on
  EXPECT_EQ(e.cl.Tableau_indice(e.c.mails.get(), t_cas, &e.c.refs, 3., 0).size(), 7u);
}

TEST(LesCondLimIntroduction, TableauIndiceOfCaseOne)
{
  CubeConditions e;
  e.Prepare({"N_un UY TEMPS_MINI= -1"});
  // Velocities and accelerations are added as free dofs before the assembly cases are numbered, so
  // that V2 and GAMMA2 have pointers of their own.
  e.c.mails->Plus_Les_ddl_Vitesse(LIBRE);
  e.c.mails->Plus_Les_ddl_Acceleration(LIBRE);
  Tableau<Nb_assemb> t_cas(3);
  for (int i = 1; i <= 3; ++i)
  {
    t_cas(i) = e.c.mails->InitNouveauCasAssemblage(1);
    e.c.mails->MiseAJourPointeurAssemblage(t_cas(i));
  }
  e.Introduit(1);
  const std::list<LesCondLim::Gene_asso> l = e.cl.Tableau_indice(e.c.mails.get(), t_cas, &e.c.refs, 1., 1);
  // A blocked group gives one entry, named after its position dof, and not three.
  ASSERT_EQ(l.size(), 1u);
  const LesCondLim::Gene_asso& g = l.front();
  EXPECT_EQ(g.enu, X2);
  ASSERT_EQ(g.pointe.Taille(), 3);
  const Enum_ddl groupe[3] = {X2, V2, GAMMA2};
  for (int i = 1; i <= 3; ++i)
  {
    EXPECT_GT(g.pointe(i), 0) << i;
    // Pointer i is read in assembly case i: X2 in the first, V2 in the second, GAMMA2 in the
    // third.
    EXPECT_EQ(g.pointe(i), e.N(1).Pointeur_assemblage(groupe[i - 1], t_cas(i).n)) << i;
    EXPECT_TRUE(e.N(1).Ddl_fixe(groupe[i - 1])) << i;
  }
}

struct CasErreur
{
  // Used as the suffix of the test name, so it must hold letters and digits only.
  const char* nom;
  std::vector<std::string> bloq, init;
  const char* message;
};

// Found by GoogleTest through argument lookup; without it a failing case would be shown as raw
// bytes.
void PrintTo(const CasErreur& c, std::ostream* os) { *os << c.nom; }

class LesCondLimIntroductionErreur : public ::testing::TestWithParam<CasErreur>
{};

TEST_P(LesCondLimIntroductionErreur, StopsWithItsMessage)
{
  // Both stages run inside the expected stop, since some records are refused by
  // IntroductionDonnees and others by Initial.
  const CasErreur& c = GetParam();
  CubeConditions e;
  e.Prepare(c.bloq, c.init);
  e.c.mails->Travail_tdt();
  KV_EXPECT_STOP(
      {
        e.cl.IntroductionDonnees(e.c.mails.get(), &e.c.refs, &e.courbes, &e.fonctions);
        e.cl.Initial(e.c.mails.get(), &e.c.refs, &e.courbes, &e.fonctions, true, 0);
      },
      c.message);
}

// The two short fields give two values and one value for faces of four nodes.
// TangenteDansLeDesordre swaps X2 and X3, and TangenteHorsCoque has the right order but lies on
// elements that are not SFE.
INSTANTIATE_TEST_SUITE_P(
    Cas, LesCondLimIntroductionErreur,
    ::testing::Values(
        CasErreur{"ChampTropCourt", {"N_x0 champ_de:\n'UX= 1', 'UX= 2'\nfin_champ_de_"}, {},
                  "\n erreur: la condition limite de champ n'a pas le meme nombre de ddl bloque que le nombre de "
                  "noeud de la reference associee !! \n void LesCondLim::InitialDonnees(... "
                  " condition limite : "},
        CasErreur{"ChampInitialTropCourt", {}, {"N_x1 champ_de:\n'UX= 1'\nfin_champ_de_"},
                  "associee !! \n void LesCondLim::IntroductionDonnees(... "},
        CasErreur{"BlocageSurElements", {"E_un UX"}, {},
                  "\n blocage autre que des noeuds, pas d'action implentee a ce sujet !!"
                  "\n void LesCondLim::InitialDonnees(... "},
        CasErreur{"InitialisationSurElements", {}, {"E_un 'UX= 1'"},
                  "\n introduction  autre que des noeuds, pas d'action implentee a ce sujet !!"
                  "void LesCondLim::IntroductionDonnees(... "},
        CasErreur{"TangenteDansLeDesordre", {"A_un typeCL_= TANGENTE_CL 'X1= 1' 'X3= 0' 'X2= 0'"}, {},
                  "\n erreur: pour l'encastrement ou la symetrie, le deuxieme ddl doit etre X2 "
                  "\n void LesCondLim::InitialDonnees(... "},
        CasErreur{"TangenteHorsCoque", {"A_un typeCL_= TANGENTE_CL 'X1= 1' 'X2= 0' 'X3= 0'"}, {},
                  "\n erreur: pour l'encastrement ou la symetrie, les elements doivent etre  de type SFE : "
                  "et non l'element=  "},
        CasErreur{"CourbeInconnue", {"N_un 'UX= COURBE_CHARGE: c9' TEMPS_MINI= -1"}, {}, "c9"}),
    [](const ::testing::TestParamInfo<CasErreur>& i) { return std::string(i.param.nom); });

TEST(LesCondLimIntroduction, InitialDofNoElementGave)
{
  // without the introduction, the node lacks V1
  {
  CubeConditions e;
  e.Prepare({}, {"N_un 'V1= 1'"});
  e.c.mails->Travail_tdt();
  // Initial is called directly, skipping IntroductionDonnees, which is the step that adds the
  // missing dof to the node.
  KV_EXPECT_STOP(e.cl.Initial(e.c.mails.get(), &e.c.refs, &e.courbes, &e.fonctions, true, 0),
                 "\n erreur, ce ddl ne fait pas partie des ddl attribues par les elements donc inutiles !! "
                 "ddl = V1\n cas des ddl d'initialisation \n void LesCondLim::Initial(LesMaillages * lesMail) ");
  }
  // with it, V1 is a data of the node and takes its value
  CubeConditions f;
  f.Prepare({}, {"N_un 'V1= 1'"});
  f.Introduit();
  EXPECT_FALSE(f.N(1).UneVariable(V1));
  EXPECT_EQ(f.N(1).Valeur_t(V1), 1.);
}

TEST(LesCondLimIntroduction, DimensionOfTheBlockedDof)
{
  // a plane problem refuses UZ; the mesh is read in 3D then the dimension changed
  CubeConditions e;
  e.Prepare({"N_un UZ"}, {});
  e.c.mails->Travail_tdt();
  // The dimension is global and read at the time of the check, so the change must come after
  // Prepare has built the 3D mesh.
  kvtest::CaptureCout([&] { e.c.para.ChangeDimension(2); });
  ASSERT_EQ(ParaGlob::Dimension(), 2);
  KV_EXPECT_STOP(e.cl.Initial(e.c.mails.get(), &e.c.refs, &e.courbes, &e.fonctions, true, 0),
                 "\n *** erreur, le ddl de blocage : UZ pour la reference N_un n'est pas compatible avec la "
                 "dimension ( 2) de l'espace de travail \n");
  // Put back to 3 while e still exists, because its mesh was built in 3D.
  kvtest::CaptureCout([&] { e.c.para.ChangeDimension(3); });
}

}  // namespace
