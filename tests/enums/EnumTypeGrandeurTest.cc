// Kinds of quantity values, their containers and their concrete value classes.

#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "enums/EnuTypeQuelParticulier.h"
#include "enums/EnumTypeGrandeur.h"
#include "frame/ParaGlob.h"

namespace {

// Two numbering habits meet here: the kinds of EnumTypeGrandeur and EnumType2Niveau count from 0,
// while the EnuTypeQuelParticulier values count from 1. Hence 20 map entries end at number 19 and
// 7 end at 6, but 28 entries end at 28.
TEST(EnumTypeGrandeur, NumerosDesMotsCles)
{
  EXPECT_EQ(Id_nomTypeGrandeur("RIEN_TYPEGRANDEUR"), 0);
  EXPECT_EQ(Id_nomTypeGrandeur("TENSEUR_NON_SYM_HH"), 12);
  EXPECT_EQ(Id_nomTypeGrandeur("BASE__H"), 16);
  EXPECT_EQ(Id_nomTypeGrandeur("GRANDEUR_QUELCONQUE"), 19);
  EXPECT_EQ(Id_nomType2Niveau("LISTE_IO_T"), 4);
  EXPECT_EQ(Id_nomType2Niveau("VECTOR_T"), 6);
  EXPECT_EQ(NomType2Niveau(TYPE_SIMPLE), "TYPE_SIMPLE");
  EXPECT_EQ(Id_nomTypeQuelParticulier("PARTICULIER_TABLEAU2_TENSEURHH"), 13);
  EXPECT_EQ(Id_nomTypeQuelParticulier("PARTICULIER_SCALAIRE_DOUBLE_NOMMER_INDICER"), 28);
  EXPECT_EQ(ClassPourEnumTypeGrandeur::map_EnumTypeGrandeur().size(), 20u);
  EXPECT_EQ(ClassPourEnumTypeGrandeur::map_EnumType2Niveau().size(), 7u);
  EXPECT_EQ(ClassPourEnuTypeQuelParticulier::map_EnuTypeQuelParticulier().size(), 28u);
}

TEST(EnumTypeGrandeur, UnSeulSouligneEtCartesSeparees)
{
  // the base kinds have two underscores, the particular value classes one
  KV_EXPECT_STOP(Id_nomTypeGrandeur("BASE_H"), "'BASE_H 'inconnu !\n");
  // Both words are valid, each in its own enumeration: PARTICULIER_BASE_H is value 8 of the
  // particular classes, while BASE__H is unknown there and is value 16 of the kinds.
  std::string mot("PARTICULIER_BASE_H");
  EXPECT_EQ(Id_nomTypeQuelParticulier(mot), 8);
  EXPECT_TRUE(Existe_typeQuelParticulier(mot));
  mot = "BASE__H";
  EXPECT_FALSE(Existe_typeQuelParticulier(mot));
  // the two maps of the kinds are separate
  KV_EXPECT_STOP(Id_nomTypeGrandeur("VECTOR_T"), "Id_nomTypeGrandeur(string ) \n");
  KV_EXPECT_STOP(Id_nomType2Niveau("VECTEUR"), "Id_nomType2Niveau(string ) \n");
}

TEST(EnumTypeGrandeur, ComposantesSelonLaDimension)
{
  // n1, n2 and n3 are the expected component counts in dimension 1, 2 and 3. Vectors hold d
  // components, symmetric tensors d(d+1)/2, non-symmetric and mixed tensors d*d: for d = 3 that
  // gives 3, 6 and 9. GRANDEUR_QUELCONQUE has no fixed size and answers -1.
  struct Cas { EnumTypeGrandeur type; int n1, n2, n3; };
  const Cas table[] = {
      {RIEN_TYPEGRANDEUR, 0, 0, 0}, {SCALAIRE, 1, 1, 1}, {VECTEUR, 1, 2, 3}, {TENSEUR, 1, 3, 6},
      {TENSEUR_NON_SYM, 1, 4, 9}, {SCALAIRE_ENTIER, 1, 1, 1}, {SCALAIRE_DOUBLE, 1, 1, 1},
      {TENSEURBB, 1, 3, 6}, {TENSEURHH, 1, 3, 6}, {TENSEURBH, 1, 4, 9}, {TENSEURHB, 1, 4, 9},
      {TENSEUR_NON_SYM_BB, 1, 4, 9}, {TENSEUR_NON_SYM_HH, 1, 4, 9}, {COORDONNEE, 1, 2, 3},
      {COORDONNEEB, 1, 2, 3}, {COORDONNEEH, 1, 2, 3}, {BASE__H, 1, 4, 9}, {BASE__B, 1, 4, 9},
      {CHAINE_CAR, 1, 1, 1}, {GRANDEUR_QUELCONQUE, -1, -1, -1}};
  // One row for each of the 20 kinds, so a kind added to the enumeration needs its row and this
  // number changed together.
  ASSERT_EQ(sizeof(table) / sizeof(table[0]), 20u);
  for (int d = 1; d <= 3; ++d)
  {
    // NombreElementFoncDim takes no dimension argument: building a ParaGlob is what sets the
    // global dimension it depends on. The assertion stops the test if that did not happen, since
    // the counts would then be compared with the wrong column.
    const ParaGlob para(d);
    ASSERT_EQ(ParaGlob::Dimension(), d);
    for (const Cas& c : table)
      EXPECT_EQ(NombreElementFoncDim(c.type), d == 1 ? c.n1 : (d == 2 ? c.n2 : c.n3)) << c.type << " en " << d;
  }
  // The instances built in the loop are destroyed by now, so another one is kept alive for the
  // stop check.
  const ParaGlob para(3);
  KV_EXPECT_STOP(NombreElementFoncDim(static_cast<EnumTypeGrandeur>(20)),
                 "\nErreur : valeur incorrecte du type EnumTypeGrandeur !\nNomTypeGrandeur(EnumTypeGrandeur ) \n");
}

TEST(EnumTypeGrandeur, GrandeursNumeriques)
{
  // The numeric kinds form the unbroken range 1 to 17. RIEN_TYPEGRANDEUR at 0, CHAINE_CAR at 18
  // and GRANDEUR_QUELCONQUE at 19 fall outside it, so a kind inserted in the middle shifts these
  // bounds.
  for (int v = RIEN_TYPEGRANDEUR; v <= GRANDEUR_QUELCONQUE; ++v)
    EXPECT_EQ(Type_grandeur_numerique(static_cast<EnumTypeGrandeur>(v)), v >= 1 && v <= 17) << v;
  EXPECT_FALSE(Type_grandeur_numerique(CHAINE_CAR));
  EXPECT_TRUE(Type_grandeur_numerique(BASE__H));
  KV_EXPECT_STOP(Type_grandeur_numerique(static_cast<EnumTypeGrandeur>(20)),
                 "Type_grandeur_numerique(EnumTypeGrandeur ) \n");
}

}  // namespace
