/*
 * Checks the functions that classify, group and convert the values of Enum_ddl. Some depend on the
 * value alone: family, rank, kind, tensor indices and reactions. Others pick the components in use
 * from the space dimension held globally by ParaGlob, so those tests build a ParaGlob before
 * calling them. Values, names or component counts outside the accepted set must stop the run with
 * a message.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "containers/Tableau.h"
#include "containers/Tableau2.h"
#include "enums/Enum_ddl.h"
#include "frame/ParaGlob.h"

namespace {

// Copies a table numbered from 1 into a vector, so that a test can compare content, order and size
// with a braced list in one expectation.
std::vector<Enum_ddl> Liste(const Tableau<Enum_ddl>& t)
{
  std::vector<Enum_ddl> v;
  for (int i = 1; i <= t.Taille(); ++i)
    v.push_back(t(i));
  return v;
}

TEST(Enum_ddl, CountKeywordWidthAndFixedOutputWidth)
{
  EXPECT_EQ(NbEnum_ddl(), 57);
  EXPECT_EQ(NU_DDL, 57);
  size_t plus_long = 0;
  for (int i = 1; i <= NbEnum_ddl(); ++i)
    plus_long = std::max(plus_long, Nom_ddl(static_cast<Enum_ddl>(i)).size());
  // The constant must equal the length of the longest keyword, so a longer new keyword requires
  // changing it too.
  EXPECT_EQ(plus_long, size_t(nbmax_caractere_enum_ddl));
  std::ostringstream o;
  // Each keyword is right aligned on 13 characters and followed by a blank: 11 + 2 for X1, 2 + 11
  // for PROP_CRISTA.
  o << X1 << PROP_CRISTA;
  EXPECT_EQ(o.str(), std::string(11, ' ') + "X1 " + "  PROP_CRISTA ");
  EXPECT_TRUE(ExisteEnum_ddl("SIG13"));
  EXPECT_FALSE(ExisteEnum_ddl("sig13"));
}

TEST(Enum_ddl, FamiliesRanksKindsAndTypedQuantities)
{
  // One row gives all the classifications of a value: first member of the family, rank in it,
  // whether the components in use depend on the dimension, kind, generic name and typed quantity.
  struct Cas { Enum_ddl a; Enum_ddl premier; int rang; bool fonc_dim; EnumTypeGrandeur g;
               const char* generique; EnumTypeQuelconque equi; };
  // Ranks follow the declaration order of the stress family, 11, 22, 33, 12, 23, 13, so SIG23 has
  // rank 5 and EPS13 rank 6. UN_DDL_ENUM_ETENDUE is the answer for values without a typed quantity
  // of their own; R_GAMMA3 gets it although it is a coordinate component.
  const Cas cas[] = {
      {X3, X1, 3, true, COORDONNEE, "Xi", POSITION_GEOMETRIQUE},
      {TEMP, TEMP, 1, false, SCALAIRE, "TEMP", UN_DDL_ENUM_ETENDUE},
      {UY, UX, 2, true, COORDONNEE, "Ui", DEPLACEMENT},
      {SIG12, SIG11, 4, true, TENSEUR, "Sigmaij", CONTRAINTE_COURANTE},
      {SIG23, SIG11, 5, true, TENSEUR, "Sigmaij", CONTRAINTE_COURANTE},
      {EPS13, EPS11, 6, true, TENSEUR, "Epsilonij", DEFORMATION_COURANTE},
      {DEPS22, DEPS11, 2, true, TENSEUR, "Dij", VITESSE_DEFORMATION_COURANTE},
      {DELTA_TEMP, DELTA_TEMP, 1, false, SCALAIRE, "DELTA_TEMP", UN_DDL_ENUM_ETENDUE},
      {FLUXD2, FLUXD1, 2, true, COORDONNEE, "FLUXD", FLUXD},
      {R_GAMMA3, R_GAMMA1, 3, true, COORDONNEE, "R_GAMMAi", UN_DDL_ENUM_ETENDUE},
      {NU_DDL, NU_DDL, 1, false, RIEN_TYPEGRANDEUR, "NU_DDL", UN_DDL_ENUM_ETENDUE},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(Nom_ddl(c.a));
    EXPECT_EQ(PremierDdlFamille(c.a), c.premier);
    EXPECT_EQ(Indice_coor(c.a, 6), c.rang);
    EXPECT_EQ(FoncDim(c.a), c.fonc_dim);
    // The overload taking a keyword must agree with the one taking the value.
    EXPECT_EQ(FoncDim(Nom_ddl(c.a)), c.fonc_dim);
    EXPECT_EQ(TypeGrandeur(c.a), c.g);
    EXPECT_EQ(NomGeneric(c.a), c.generique);
    EXPECT_EQ(Equi_Enum_ddl_en_enu_quelconque(c.a), c.equi);
  }
  // TEMP and DELTA_TEMP count as one family although PremierDdlFamille() returns each of them
  // unchanged. Comparing first members is therefore not a replacement for Meme_famille(). The
  // relation is checked in both directions.
  EXPECT_TRUE(Meme_famille(TEMP, DELTA_TEMP));
  EXPECT_TRUE(Meme_famille(DELTA_TEMP, TEMP));
  EXPECT_TRUE(Meme_famille(SIG11, SIG13));
  EXPECT_TRUE(Meme_famille(EPAIS, EPAIS));
  EXPECT_FALSE(Meme_famille(EPAIS, TEMP));
  EXPECT_FALSE(Meme_famille(X1, UX));
  EXPECT_FALSE(Meme_famille(SIG11, EPS11));
}

TEST(Enum_ddl, ValueSelectionsStopOnAValueOutsideTheEnumeration)
{
  // NU_DDL is 57, so 58 is the first value past the end.
  const Enum_ddl hors = static_cast<Enum_ddl>(58);
  KV_EXPECT_STOP(FoncDim(hors), "\nErreur : valeur incorrecte du type Enum_ddl !\nNOM_DDL(Enum_ddl ) \n");
  KV_EXPECT_STOP(TypeGrandeur(hors), "NOM_DDL(Enum_ddl ) \n");
  // The expected text holds two messages in a row: the start of this function's own, then the one
  // given by the conversion of the value to its keyword.
  KV_EXPECT_STOP(PremierDdlFamille(static_cast<Enum_ddl>(0)),
                 "\nErreur : valeur incorrecte du type Enum_ddl: \nErreur : valeur incorrecte du type Enum_ddl !\n");
  KV_EXPECT_STOP(NomGeneric(hors), "\nErreur : valeur incorrecte du type Enum_ddl: ");
  KV_EXPECT_STOP(Equi_Enum_ddl_en_enu_quelconque(hors), "\nErreur : valeur incorrecte du type Enum_ddl: ");
  KV_EXPECT_STOP(FoncDim(std::string("UW")),
                 "\nErreur : nom du degre de liberte inconnu ! (UW) \nID_NOM_DDL(const string& ) \n");
}

TEST(Enum_ddl, ComponentsInUseInDimensionTwo)
{
  // Sets the dimension that the calls below depend on, so it has to come first.
  ParaGlob para(2);
  ASSERT_EQ(ParaGlob::Dimension(), 2);
  // In dimension 2 a symmetric tensor keeps 11, 22 and 12, whichever component of the family is
  // asked for.
  EXPECT_EQ(Liste(TableauTypeDdl(EPS22)), (std::vector<Enum_ddl>{EPS11, EPS22, EPS12}));
  EXPECT_EQ(Liste(TableauTypeDdl(V2)), (std::vector<Enum_ddl>{V1, V2}));
  EXPECT_EQ(Liste(TableauTypeDdl(TEMP)), (std::vector<Enum_ddl>{TEMP}));
  // NU_DDL gives an empty table in dimensions 2 and 3 but a table holding itself in dimension 1,
  // so a caller must not count on a first element.
  EXPECT_TRUE(Liste(TableauTypeDdl(NU_DDL)).empty());
  // The components are grouped by family, positions first, then V and GAMMA, with as many of each
  // as the dimension.
  EXPECT_EQ(Liste(Combinaison(1)), (std::vector<Enum_ddl>{X1, X2, V1, V2, GAMMA1, GAMMA2}));
  struct Cas { Enum_ddl a; bool compat; };
  // A value is compatible when its component exists in the plane: SIG12 does, SIG13, SIG23 and
  // SIG33 do not. Values without components, such as TEMP, pass, and so does NU_DDL despite its
  // empty table.
  for (const Cas c : {Cas{SIG12, true}, Cas{SIG13, false}, Cas{SIG23, false}, Cas{SIG33, false},
                      Cas{DEPS22, true}, Cas{X3, false}, Cas{UY, true}, Cas{R_GAMMA3, false},
                      Cas{DGRADT3, false}, Cas{TEMP, true}, Cas{NU_DDL, true}})
    EXPECT_EQ(CompatDim(c.a), c.compat) << Nom_ddl(c.a);
  EXPECT_FALSE(CompatDim(std::string("EPS13")));
  KV_EXPECT_STOP(CompatDim(std::string("pas_un_ddl")), "\nErreur : nom du degre de liberte inconnu ! (pas_un_ddl)");
}

TEST(Enum_ddl, ComponentsInUseInDimensionOne)
{
  ParaGlob para(1);
  EXPECT_EQ(Liste(TableauTypeDdl(NU_DDL)), (std::vector<Enum_ddl>{NU_DDL}));
  // The result describes the family, so it need not contain the value passed in: SIG33 gives SIG11
  // alone.
  EXPECT_EQ(Liste(TableauTypeDdl(SIG33)), (std::vector<Enum_ddl>{SIG11}));
  EXPECT_EQ(Liste(Combinaison(1)), (std::vector<Enum_ddl>{X1, V1, GAMMA1}));
  EXPECT_FALSE(CompatDim(SIG12));
  EXPECT_FALSE(CompatDim(X2));
  EXPECT_TRUE(CompatDim(X1));
  EXPECT_TRUE(CompatDim(PR));
}

TEST(Enum_ddl, ComponentsInUseInDimensionThreeAndAxisymmetry)
{
  ParaGlob para(3);
  EXPECT_EQ(Liste(TableauTypeDdl(TEMP)), (std::vector<Enum_ddl>{TEMP}));
  EXPECT_EQ(Liste(TableauTypeDdl(EPS23)).size(), 6u);
  EXPECT_TRUE(Liste(TableauTypeDdl(NU_DDL)).empty());
  EXPECT_EQ(Liste(TableauTypeDdlmobileAvecAxi(UZ)), (std::vector<Enum_ddl>{UX, UY, UZ}));
  // The same kind of unknown name stops the run in dimension 2, so an accepted name is no proof
  // that the keyword exists.
  EXPECT_TRUE(CompatDim(std::string("n_importe_quoi")));  // not looked at in dimension 3
  // Changes the global state, so the plain dimension 3 checks have to come before. Afterwards the
  // mobile variant drops UZ from the displacements but keeps six stress components, and
  // TableauTypeDdl() still returns all three displacements.
  ParaGlob::Change_en_AxiSymetrie();
  EXPECT_EQ(Liste(TableauTypeDdlmobileAvecAxi(UZ)), (std::vector<Enum_ddl>{UX, UY}));
  EXPECT_EQ(Liste(TableauTypeDdlmobileAvecAxi(SIG11)).size(), 6u);
  EXPECT_EQ(Liste(TableauTypeDdl(UZ)), (std::vector<Enum_ddl>{UX, UY, UZ}));
}

TEST(Enum_ddl, CombinationsAndTheirStops)
{
  EXPECT_EQ(Combinaison(0).Taille(), 0);
  // The result holds the same component number from each family of the combination: GAMMA3 gives
  // X3, V3 and GAMMA3.
  EXPECT_EQ(Liste(MemeCombinaison(1, GAMMA3)), (std::vector<Enum_ddl>{X3, V3, GAMMA3}));
  EXPECT_EQ(Liste(MemeCombinaison(1, V2)), (std::vector<Enum_ddl>{X2, V2, GAMMA2}));
  // Case 0 is the empty combination. MemeCombinaison() then returns the value itself, whereas
  // Dans_combinaison() answers false.
  EXPECT_EQ(Liste(MemeCombinaison(0, UX)), (std::vector<Enum_ddl>{UX}));
  EXPECT_TRUE(Dans_combinaison(1, GAMMA2));
  EXPECT_FALSE(Dans_combinaison(1, UX));
  EXPECT_FALSE(Dans_combinaison(0, X1));
  KV_EXPECT_STOP(MemeCombinaison(1, UX),
                 "\nErreur : ddl ne faisant pas partie de la combinaison 1, UX"
                 "\n Tableau <Enum_ddl> MemeCombinaison(int cas,Enum_ddl a) \n");
  KV_EXPECT_STOP(Combinaison(2), "\nErreur : cas de combinaison non encore implanté, cas= 2"
                                 "\n Tableau <Enum_ddl> Combinaison(int cas) \n");
  KV_EXPECT_STOP(Dans_combinaison(5, X1), "cas= 5\n Dans_combinaison(int cas,Enum_ddl a) \n");
}

TEST(Enum_ddl, DisplacementsAndCoordinates)
{
  // The two conversions run in opposite directions and keep the component number. Each stops on a
  // value that already belongs to its target family.
  EXPECT_EQ(UxyzXi(UY), X2);
  EXPECT_EQ(XiUxyz(X3), UZ);
  KV_EXPECT_STOP(UxyzXi(X1), "\nErreur : nom du degre de liberte X1 , different de UX ou UY ou UZ !\n"
                             "UxyzXi(Enum_ddl en) \n");
  KV_EXPECT_STOP(XiUxyz(UX), " , different de X1 ou X2 ou X3 !\nXiUxyzi(Enum_ddl en) \n");
}

TEST(Enum_ddl, TensorComponentOrderAndIndexPairs)
{
  const Tableau2<int> o3 = OrdreContrainte(3);
  // With three components, row 3 holds the pair (1, 2), the shear term.
  EXPECT_EQ(o3(3, 1), 1);
  EXPECT_EQ(o3(3, 2), 2);
  EXPECT_EQ(o3(2, 1), 2);
  const Tableau2<int>& o6 = OrdreContrainteR(6);
  // Equal addresses show that the reference variant hands out one shared table, the same as
  // OrdreContrainte6(), and does not build a new one per call.
  EXPECT_EQ(&o6, &OrdreContrainteR(6));
  EXPECT_EQ(&o6, &OrdreContrainte6());
  // This array is indexed from 0 and the tables from 1, hence the k - 1. For k = 5 both must give
  // (2, 3), the indices of SIG23.
  const int attendu6[6][2] = {{1, 1}, {2, 2}, {3, 3}, {1, 2}, {2, 3}, {1, 3}};
  for (int k = 1; k <= 6; ++k)
  {
    EXPECT_EQ(o6(k, 1), attendu6[k - 1][0]);
    EXPECT_EQ(o6(k, 2), attendu6[k - 1][1]);
    // the stored order is the order of the members of the stress family
    const Deuxentiers_enu p = IJind(static_cast<Enum_ddl>(SIG11 + k - 1), 6);
    EXPECT_EQ(p.i, attendu6[k - 1][0]);
    EXPECT_EQ(p.j, attendu6[k - 1][1]);
  }
  EXPECT_EQ(OrdreContrainteR(1)(1, 1), 1);
  const Deuxentiers_enu d13 = IJind(DEPS13, 6);
  EXPECT_EQ(d13.i, 1);
  EXPECT_EQ(d13.j, 3);
  const Deuxentiers_enu e12 = IJind(EPS12, 3);
  EXPECT_EQ(e12.i, 1);
  EXPECT_EQ(e12.j, 2);
  const Deuxentiers_enu e11 = IJind(EPS11, 1);
  // Checks both indices at once: 1 * 10 + 1 = 11.
  EXPECT_EQ(e11.i * 10 + e11.j, 11);
  // The value must belong to the reduced set for the given count: 33 is absent with 3 components
  // and 22 with 1. X1 is refused even with 6, as it is no tensor component, and a count of 2 is
  // refused before any value could match.
  KV_EXPECT_STOP(IJind(SIG33, 3), "\nErreur : valeur incorrecte de l'énumération en fonction du "
                                  "nombre de composantes : enu= SIG33 nbcomposantes 3  !\n"
                                  "IJind(Enum_ddl a,int nbcomposantes)\n");
  KV_EXPECT_STOP(IJind(EPS22, 1), "enu= EPS22 nbcomposantes 1");
  KV_EXPECT_STOP(IJind(X1, 6), "enu= X1 nbcomposantes 6");
  KV_EXPECT_STOP(IJind(SIG11, 2), "\nErreur : valeur incorrecte du nombre de composantes : 2  !\n"
                                  "IJind(Enum_ddl a,int nbcomposantes)\n");
  // Counts of 9 and 4 are both refused but with different texts: the first includes the number,
  // the second does not.
  KV_EXPECT_STOP(OrdreContrainte(9), "\nErreur : valeur incorrecte du nombre de composantes !\n"
                                     " \n nombre = 9 \n OrdreContrainte(int nbcomposantes) \n");
  KV_EXPECT_STOP(OrdreContrainte(4), "\nErreur : valeur incorrecte du nombre de composantes !\n"
                                     "OrdreContrainte(int nbcomposantes) \n");
  KV_EXPECT_STOP(OrdreContrainteR(9), "\nErreur : valeur incorrecte du nombre de composantes : 9  !\n"
                                      "OrdreContrainteR(int nbcomposantes) \n");
}

TEST(Enum_ddl, Reactions)
{
  // These values have a reaction counterpart. For each one, the conversion must give a reaction,
  // the value itself must not be one, and converting back must return the starting value.
  const Enum_ddl avec_reaction[] = {X1, X2, X3, EPAIS, TEMP, V1, V2, V3, GAMMA1, GAMMA2, GAMMA3};
  for (const Enum_ddl a : avec_reaction)
  {
    const Enum_ddl r = Vers_enum_reac(a);
    EXPECT_TRUE(Ddl_reaction(r)) << Nom_ddl(a);
    EXPECT_FALSE(Ddl_reaction(a)) << Nom_ddl(a);
    EXPECT_EQ(Enum_reac_vers_enum(r), a);
  }
  EXPECT_EQ(Vers_enum_reac(TEMP), R_TEMP);
  EXPECT_EQ(Vers_enum_reac(V2), R_V2);
  EXPECT_FALSE(Ddl_reaction(NU_DDL));
  // Displacements have no reaction here, although positions do.
  KV_EXPECT_STOP(Vers_enum_reac(UX), "\nErreur : enum de reaction non implante pour le ddl : UX!\n"
                                     "Vers_enum_reac(Enum_ddl ) \n");
  // The way back accepts reactions alone, so a plain value such as X1 stops the run.
  KV_EXPECT_STOP(Enum_reac_vers_enum(X1), "pour le ddl : X1!\nEnum_reac_vers_enum(Enum_ddl ) \n");
  KV_EXPECT_STOP(Enum_reac_vers_enum(NU_DDL), "pour le ddl : NU_DDL!\n");
}

}  // namespace
