/*
 * Pins down how an identifier is resolved from an enum value, a name or both, and how new names
 * join a table shared by the whole process. Plain values keep their enum number as position, and
 * added names follow after the last of them. Because the table outlives each test, sizes and
 * positions are mostly taken relative to counts read at the start. Comparison goes by position, so
 * the family value and the kind of quantity are checked separately. The text form is written, then
 * read back by a reader that may add to the table.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "enums/TypeQuelconque_enum_etendu.h"

namespace {

using TQ = TypeQuelconque_enum_etendu;

TEST(TypeQuelconque_enum_etendu, PlainIdentifiers)
{
  const TQ defaut;
  EXPECT_EQ(defaut, TQ(RIEN_TYPEQUELCONQUE, "-"));
  EXPECT_EQ(defaut, TQ(std::string("-")));
  EXPECT_EQ(defaut.Position(), 1);
  EXPECT_TRUE(defaut.Nom_vide());
  EXPECT_EQ(defaut.NomPlein(), "RIEN_TYPEQUELCONQUE");
  EXPECT_EQ(defaut.TypeDeGrandeurTG(), RIEN_TYPEGRANDEUR);

  // Three constructors, one result: a name that is itself an enum value replaces the family value
  // passed with it, so RIEN_TYPEQUELCONQUE gives way to CONTRAINTE_MISES. The stored name falls
  // back to "-", which marks an identifier without an added name.
  for (const TQ& t : {TQ(RIEN_TYPEQUELCONQUE, "CONTRAINTE_MISES"), TQ(std::string("CONTRAINTE_MISES")),
                      TQ("CONTRAINTE_MISES")})
  {
    EXPECT_EQ(t.Nom(), "-");
    EXPECT_EQ(t.EnumTQ(), CONTRAINTE_MISES);
    EXPECT_EQ(t.Position(), 20);
    EXPECT_EQ(t.TypeDeGrandeurTG(), SCALAIRE);
  }
  // "-" is accepted by the constructors as the empty name, but it does not count as an existing
  // one.
  EXPECT_FALSE(TQ::VerifExistence("-"));
  EXPECT_FALSE(TQ::VerifExistence("sig_c"));
  EXPECT_TRUE(TQ::VerifExistence("NUM_PTI"));
  EXPECT_EQ(TQ::RecupTypeQuelconque_enum_etendu("NUM_PTI").Position(), NUM_PTI);
}

TEST(TypeQuelconque_enum_etendu, AddedIdentifiersTakeTheNextPositions)
{
  // the registry lives as long as the process: other tests may have added names before
  const int n0 = TQ::taillTab();
  // 224 is the number of built-in positions, so the total is that plus the names already added.
  EXPECT_EQ(TQ::NBmax_TypeQuelconque_enum_etendue(), 224 + n0);
  // With an empty table the new name gets position 225, the first after the built-in values.
  const TQ a = TQ::Ajout_un_TypeQuelconque_enum_etendu(COMP_TORSEUR_REACTION, "torseur_A", COORDONNEE);
  EXPECT_EQ(a.Position(), 225 + n0);
  EXPECT_EQ(a.Nom(), "torseur_A");
  EXPECT_EQ(a.EnumTQ(), COMP_TORSEUR_REACTION);
  EXPECT_EQ(a.TypeDeGrandeurTG(), COORDONNEE);
  EXPECT_EQ(TQ::NBmax_TypeQuelconque_enum_etendue(), 225 + n0);

  // a second addition of the same name returns the first, unchanged
  const TQ a2 = TQ::Ajout_un_TypeQuelconque_enum_etendu(INTEG_SUR_VOLUME, "torseur_A", VECTEUR);
  EXPECT_EQ(a2.Position(), 225 + n0);
  EXPECT_EQ(a2.EnumTQ(), COMP_TORSEUR_REACTION);
  EXPECT_EQ(a2.TypeDeGrandeurTG(), COORDONNEE);
  EXPECT_EQ(TQ::taillTab(), n0 + 1);

  // a value name adds nothing
  const TQ d = TQ::Ajout_un_TypeQuelconque_enum_etendu(INTEG_SUR_VOLUME, "DEPLACEMENT", VECTEUR);
  // The enum value DEPLACEMENT wins over both the family and the kind passed in the call.
  EXPECT_EQ(d, TQ(DEPLACEMENT, "-"));
  EXPECT_TRUE(d.Nom_vide());
  EXPECT_EQ(TQ::taillTab(), 1);

  const TQ b = TQ::Ajout_un_TypeQuelconque_enum_etendu(INTEG_SUR_VOLUME, "integ_B", VECTEUR);
  EXPECT_EQ(b.Position(), 226);
  // The order follows the positions: built-in values come before added names, and added names sort
  // by when they were added.
  EXPECT_LT(a, b);
  EXPECT_LT(TQ(NUM_ARETE, "-"), a);

  // built from another family value and an added name: that position and kind, the given value
  const TQ c(COMP_TORSEUR_REACTION, "integ_B");
  EXPECT_EQ(c.Position(), 226);
  EXPECT_EQ(c.TypeDeGrandeurTG(), VECTEUR);
  EXPECT_EQ(c.EnumTQ(), COMP_TORSEUR_REACTION);
  // The two differ in family value, COMP_TORSEUR_REACTION against INTEG_SUR_VOLUME, and are still
  // equal, since only the position is compared.
  EXPECT_EQ(c, b);
  // built from the name alone: everything from the table
  EXPECT_EQ(TQ(std::string("integ_B")).EnumTQ(), INTEG_SUR_VOLUME);
  EXPECT_EQ(TQ("integ_B").Position(), 226);
  EXPECT_TRUE(TQ::VerifExistence("integ_B"));
  EXPECT_EQ(TQ::RecupTypeQuelconque_enum_etendu("integ_B").Position(), 226);
  EXPECT_EQ(TQ::tab_Daa()(2).Nom(), "integ_B");
}

TEST(TypeQuelconque_enum_etendu, StopsOnUnknownNames)
{
  KV_EXPECT_STOP(TQ(NUM_PTI, "inconnu"),
                 "\n erreur de construction d un  TypeQuelconque_enum_etendu !! le nom inconnu n'est pas connu "
                 "\n TypeQuelconque_enum_etendu(EnumTypeQuelconque en = RIEN_TYPEQUELCONQUE, string no = )");
  KV_EXPECT_STOP(TQ(std::string("sig_c")), " le nom sig_c n'est pas connu ");
  KV_EXPECT_STOP(TQ("sig_c"), " le nom sig_c n'est pas connu \n TypeQuelconque_enum_etendu(char* no )");
  // A typed pointer selects the char* constructor; a bare nullptr would also fit std::string and
  // could be ambiguous.
  const char* nul = nullptr;
  // Braces are needed here: written as a statement, TQ(nul) would declare a variable named nul.
  KV_EXPECT_STOP(TQ{nul}, "\n *** erreur de construction d'un  TypeQuelconque_enum_etendu !!"
                          " le pointeur no est nul !! \n TypeQuelconque_enum_etendu(char* no  )");
  KV_EXPECT_STOP(TQ::RecupTypeQuelconque_enum_etendu("-"),
                 "\n erreur il n'existe pas de type de ddl etendue correspondant  - !!!!!"
                 "\n TypeQuelconque_enum_etendu RecupTypeQuelconque_enum_etendu(string rep)");
}

TEST(TypeQuelconque_enum_etendu, TextFormReadBackWithCreation)
{
  std::ostringstream o;
  const int n0 = TQ::taillTab();  // names added by earlier tests of the process
  const int p0 = TQ::NBmax_TypeQuelconque_enum_etendue();
  o << TQ(CONTRAINTE_MISES, "-");
  // Three words are written: name, family value, kind of quantity. Without an added name the value
  // stands in for the name and so appears twice.
  EXPECT_EQ(o.str(), " CONTRAINTE_MISES CONTRAINTE_MISES  SCALAIRE  ");
  const TQ ajoute = TQ::Ajout_un_TypeQuelconque_enum_etendu(INTEG_SUR_VOLUME, "integ_C", VECTEUR);
  std::ostringstream o2;
  o2 << ajoute << TQ() ;
  EXPECT_EQ(o2.str(), " integ_C INTEG_SUR_VOLUME  VECTEUR   RIEN_TYPEQUELCONQUE RIEN_TYPEQUELCONQUE  RIEN_TYPEGRANDEUR  ");

  // Three identifiers one after the other: each read must take exactly its own three words, or the
  // next one starts in the wrong place.
  std::istringstream i(o.str() + o2.str());
  EXPECT_EQ(TQ::Lecture_avec_creation_eventuelle(i), TQ(CONTRAINTE_MISES, "-"));
  EXPECT_EQ(TQ::Lecture_avec_creation_eventuelle(i), ajoute);
  EXPECT_EQ(TQ::Lecture_avec_creation_eventuelle(i), TQ());
  // Only the explicit addition counts; reading integ_C back found it in the table and created
  // nothing.
  EXPECT_EQ(TQ::taillTab(), n0 + 1);
  EXPECT_EQ(ajoute.Position(), p0 + 1);

  // a name met for the first time is created at the next position
  std::istringstream nouveau(" integ_D INTEG_SUR_VOLUME_ET_TEMPS  VECTEUR  ");
  const TQ d = TQ::Lecture_avec_creation_eventuelle(nouveau);
  // integ_C holds p0 + 1, so the next new name lands on p0 + 2.
  EXPECT_EQ(d.Position(), p0 + 2);
  EXPECT_EQ(d.EnumTQ(), INTEG_SUR_VOLUME_ET_TEMPS);

  // the input operator takes the position from the name and the two other words as read
  std::istringstream j(o2.str());
  TQ lu;
  j >> lu;
  EXPECT_EQ(lu, ajoute);
  // Checked on its own, because the equality above says nothing about the family value or the
  // kind.
  EXPECT_EQ(lu.EnumTQ(), INTEG_SUR_VOLUME);
  EXPECT_EQ(lu.TypeDeGrandeurTG(), VECTEUR);

  // A known name read with another value or kind must stop the run; the entry in the table is not
  // changed to match the text.
  std::istringstream faux(" integ_C INTEG_SUR_VOLUME_ET_TEMPS  SCALAIRE  ");
  KV_EXPECT_STOP(TQ::Lecture_avec_creation_eventuelle(faux),
                 "\n erreur en lecture du type quelconque integ_C  l'enumere INTEG_SUR_VOLUME existant "
                 " est different de celui lu INTEG_SUR_VOLUME_ET_TEMPS  le type de grandeur VECTEUR existant "
                 " est different de celui lu SCALAIRE ");
  std::istringstream inconnu(" integ_E PAS_UNE_VALEUR VECTEUR ");
  KV_EXPECT_STOP(TQ::Lecture_avec_creation_eventuelle(inconnu), "'PAS_UNE_VALEUR 'inconnu !");
}

TEST(TypeQuelconque_enum_etendu, ConversionsFromValues)
{
  List_io<EnumTypeQuelconque> li;
  li.push_back(VITESSE);
  li.push_back(NUM_FACE);
  const List_io<TQ> l = TQ::TransfoList_io(li);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l.back().Position(), NUM_FACE);
  EXPECT_TRUE(TQ::Existe_dans_la_liste(l, TQ(std::string("VITESSE"))));
  EXPECT_FALSE(TQ::Existe_dans_la_liste(l, TQ(DEPLACEMENT, "-")));
  Tableau<EnumTypeQuelconque> ta(2);
  // Tableau is indexed from 1, unlike the list above.
  ta(1) = V_vol;
  ta(2) = NUM_PTI;
  const Tableau<TQ> t = TQ::TransfoTableau(ta);
  ASSERT_EQ(t.Taille(), 2);
  EXPECT_EQ(t(1).Position(), 122);
  EXPECT_EQ(t(2).NomPlein(), "NUM_PTI");
}

}  // namespace
