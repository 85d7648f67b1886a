/*
 * Checks an identifier that covers two kinds of quantity: the plain values of Enum_ddl, and named
 * quantities derived from them and held in a static table. Both kinds share one numbering given by
 * Position(): 1 to 57 for the plain values, then 58 to 194 for the 137 derived ones. Construction,
 * comparison, list search and stream input are all checked against that numbering, so inserting or
 * moving an entry shifts many of the numbers expected here. A name that is neither plain nor
 * derived must stop the run with a message.
 */
#include <list>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "containers/List_io.h"
#include "containers/Tableau.h"
#include "enums/Ddl_enum_etendu.h"

namespace {

TEST(Ddl_enum_etendu, PlainAndDerivedConstruction)
{
  // The default is the plain value NU_DDL, the last of the 57. The name "-" marks an identifier
  // that has no derived name, so Nom() gives "-" while Nom_plein() gives the Enum_ddl keyword.
  const Ddl_enum_etendu defaut;
  EXPECT_EQ(defaut.Enum(), NU_DDL);
  EXPECT_EQ(defaut.Nom(), "-");
  EXPECT_EQ(defaut.Position(), 57);
  EXPECT_EQ(defaut.Nom_plein(), "NU_DDL");
  EXPECT_EQ(Tableau<Ddl_enum_etendu>(2)(2).Position(), 57);

  // With the name "-" the given Enum_ddl decides the identifier. The output operator writes a
  // space and then the full name, and that leading space separates successive identifiers on a
  // stream.
  const Ddl_enum_etendu temp(TEMP, "-");
  EXPECT_EQ(temp.Position(), 5);
  EXPECT_TRUE(temp.Nom_vide());
  EXPECT_EQ(temp.Nom_plein(), "TEMP");
  std::ostringstream o;
  o << temp;
  EXPECT_EQ(o.str(), " TEMP");

  // The derived name brings its own Enum_ddl, EPS12. Position 67 is 57 plus rank 10 in the derived
  // table.
  const Ddl_enum_etendu almansi(TEMP, "Almansi12");  // the given Enum_ddl is not used
  EXPECT_EQ(almansi.Enum(), EPS12);
  EXPECT_EQ(almansi.Position(), 67);
  EXPECT_EQ(almansi.Nom(), "Almansi12");
  EXPECT_FALSE(almansi.Nom_vide());

  // A plain keyword passed as the name is recognised too: it replaces NU_DDL by UX, and the stored
  // name goes back to "-". Both ways of building UX therefore give the same identifier.
  const Ddl_enum_etendu ux(NU_DDL, "UX");
  EXPECT_EQ(ux.Nom(), "-");
  EXPECT_EQ(ux.Enum(), UX);
  EXPECT_EQ(ux.Position(), 6);

  EXPECT_EQ(Ddl_enum_etendu(std::string("-")).Position(), 57);
  // The last derived entry: 57 + 137 = 194.
  EXPECT_EQ(Ddl_enum_etendu(std::string("ERREUR_RELATIVE")).Position(), 194);
  EXPECT_EQ(Ddl_enum_etendu(std::string("ERREUR_RELATIVE")).Enum(), ERREUR);
}

TEST(Ddl_enum_etendu, UnknownNamesStopTheRun)
{
  KV_EXPECT_STOP(Ddl_enum_etendu(std::string("Almansi14")),
                 "\n erreur de construction d un  Ddl_enum_etendu !! le nom Almansi14 n'est pas connu "
                 "\n Ddl_enum_etendu(Enum_ddl en = NU_DDL, string no = )");
  // A valid Enum_ddl does not make up for an unknown name. The lookup is case sensitive: Almansi11
  // exists, almansi11 does not.
  KV_EXPECT_STOP(Ddl_enum_etendu(X1, "almansi11"), " le nom almansi11 n'est pas connu ");
  // The constructor accepts "-", but RecupDdl_enum_etendu() stops on it and VerifExistence()
  // answers false, since "-" marks the absence of a name.
  KV_EXPECT_STOP(Ddl_enum_etendu::RecupDdl_enum_etendu("-"),
                 "\n erreur il n'existe pas de type de ddl etendue correspondant à - !!!!!"
                 "\n Ddl_enum_etendu RecupDdl_enum_etendu(string rep)");
  // Reading from a stream ends in the same unknown-name stop as construction from a string.
  std::istringstream entree("Q_sig2 ");
  Ddl_enum_etendu d;
  KV_EXPECT_STOP(entree >> d, " le nom Q_sig2 n'est pas connu ");
  EXPECT_FALSE(Ddl_enum_etendu::VerifExistence("-"));
  EXPECT_TRUE(Ddl_enum_etendu::VerifExistence("SIG11"));
  EXPECT_TRUE(Ddl_enum_etendu::VerifExistence("Q_sig"));
  EXPECT_EQ(Ddl_enum_etendu::RecupDdl_enum_etendu("Q_sig").Position(), 139);
  EXPECT_EQ(Ddl_enum_etendu::RecupDdl_enum_etendu("V2").Position(), 10);
}

TEST(Ddl_enum_etendu, ComparisonsArePositions)
{
  Ddl_enum_etendu a(X1, "-");
  // Order follows Position(): X1 comes before NU_DDL at 57, which comes just before
  // Green-Lagrange11 at 58, the first derived entry.
  EXPECT_LT(a, Ddl_enum_etendu());
  EXPECT_LT(Ddl_enum_etendu(), Ddl_enum_etendu(std::string("Green-Lagrange11")));
  EXPECT_EQ(Ddl_enum_etendu(std::string("Green-Lagrange11")).Position(), 58);
  // The name X1 overrides the given UX, so this equals the X1 built from the enumeration value.
  EXPECT_EQ(Ddl_enum_etendu(UX, "X1"), a);
  EXPECT_GE(Ddl_enum_etendu(std::string("J3")), Ddl_enum_etendu(std::string("J2")));
  EXPECT_NE(Ddl_enum_etendu(std::string("J3")), Ddl_enum_etendu(std::string("J2")));
}

TEST(Ddl_enum_etendu, TableCountsAndContactReactions)
{
  // The total covers both kinds, 57 + 137 = 194, while taillTab(), the table and the map count the
  // derived entries alone.
  EXPECT_EQ(Ddl_enum_etendu::NBmax_ddl_enum_etendue(), 194);
  EXPECT_EQ(Ddl_enum_etendu::taillTab(), 137);
  EXPECT_EQ(Ddl_enum_etendu::tab_Dee().Taille(), 137);
  EXPECT_EQ(Ddl_enum_etendu::map_Ddl_enum_etendu().size(), 137u);
  const Tableau<Ddl_enum_etendu>& fn_ft = Ddl_enum_etendu::Tab_FN_FT();
  ASSERT_EQ(fn_ft.Taille(), 2);
  EXPECT_EQ(fn_ft(1).Nom(), "reaction_normale");
  EXPECT_EQ(fn_ft(1).Position(), 147);
  EXPECT_EQ(fn_ft(2).Nom(), "reaction_tangentielle");
  EXPECT_EQ(fn_ft(2).Position(), 148);
  // the derived tensor components come as 11, 22, 33, 12, 13, 23
  EXPECT_EQ(Ddl_enum_etendu(std::string("Cauchy_local13")).Enum(), SIG13);
  // Cauchy_local11 is at 70, so component 13, fifth in this order, is at 74. Enum_ddl places 23
  // before 13, so a rank in one order must not be used in the other.
  EXPECT_EQ(Ddl_enum_etendu(std::string("Cauchy_local13")).Position(), 74);
  // Enum() does not necessarily keep the component number: DeltagradT3 gives GRADT1, whereas
  // Cauchy_local13 gives SIG13.
  EXPECT_EQ(Ddl_enum_etendu(std::string("DeltagradT3")).Enum(), GRADT1);
}

TEST(Ddl_enum_etendu, GenericNamesFamiliesAndKinds)
{
  EXPECT_EQ(Ddl_enum_etendu(std::string("Green-Lagrange11")).NomGenerique(), "reen-Lagrange1");
  EXPECT_EQ(Ddl_enum_etendu(SIG12, "-").NomGenerique(), "Sigmaij");
  EXPECT_EQ(Ddl_enum_etendu(std::string("J1")).NomGenerique(), "");

  struct Cas { const char* nom; const char* premier; };
  // Each name is paired with the first member of its family. A suffix stays with the family, so
  // N_surf_3_t0 leads to N_surf_1_t0, and a quantity without components is its own first member.
  // Nom_plein() is compared because Nom() would be "-" for a plain value such as EPS23.
  for (const Cas c : {Cas{"Almansi_totale13", "Almansi_totale11"}, Cas{"contrainte_mises", "contrainte_mises"},
                      Cas{"N_surf_3_t0", "N_surf_1_t0"}, Cas{"M_23", "M_11"}, Cas{"DeltagradT2", "DeltagradT1"},
                      Cas{"Green-Lagrange22", "Green-Lagrange11"}, Cas{"Def_principaleIII", "Def_principaleIII"},
                      Cas{"EPS23", "EPS11"}, Cas{"ERREUR_RELATIVE", "ERREUR_RELATIVE"}})
    EXPECT_EQ(Ddl_enum_etendu::PremierDdlEnumEtenduFamille(Ddl_enum_etendu(std::string(c.nom))).Nom_plein(),
              c.premier) << c.nom;

  struct Genre { const char* nom; EnumTypeGrandeur g; };
  for (const Genre c : {Genre{"Almansi11", TENSEURBB}, Genre{"SIG11", TENSEUR}, Genre{"force_gene_ext", COORDONNEE},
                        Genre{"contrainte_mises", SCALAIRE}, Genre{"X1_t0", COORDONNEE}, Genre{"M_12", TENSEURBB},
                        Genre{"Vit_def23", TENSEURBB}, Genre{"norme_gradT", SCALAIRE}, Genre{"NU_DDL", RIEN_TYPEGRANDEUR}})
    EXPECT_EQ(Ddl_enum_etendu(std::string(c.nom)).TypeDeGrandeur(), c.g) << c.nom;
}

TEST(Ddl_enum_etendu, TypedQuantityEquivalents)
{
  EXPECT_EQ(Ddl_enum_etendu::Equivalent_en_grandeur_quelconque(Ddl_enum_etendu(UX, "-")), DEPLACEMENT);
  // RIEN_TYPEQUELCONQUE means that no typed equivalent exists. Having a tensor component as
  // Enum_ddl is not enough to get one, as Cauchy_local11 shows.
  EXPECT_EQ(Ddl_enum_etendu::Equivalent_en_grandeur_quelconque(Ddl_enum_etendu(TEMP, "-")), RIEN_TYPEQUELCONQUE);
  EXPECT_EQ(Ddl_enum_etendu::Equivalent_en_grandeur_quelconque(Ddl_enum_etendu(std::string("Cauchy_local11"))),
            RIEN_TYPEQUELCONQUE);
  EXPECT_EQ(Ddl_enum_etendu::Equivalent_en_grandeur_quelconque(Ddl_enum_etendu(std::string("Q_Deps"))), Q_DEPS);
  EXPECT_EQ(Ddl_enum_etendu::Equivalent_en_grandeur_quelconque(Ddl_enum_etendu(std::string("comp_tors_reaction"))),
            COMP_TORSEUR_REACTION);

  const std::list<Ddl_enum_etendu> entree = {Ddl_enum_etendu(UX, "-"), Ddl_enum_etendu(TEMP, "-"),
                                             Ddl_enum_etendu(std::string("J2"))};
  // Both result lists start with an entry that must be gone afterwards, so the call has to replace
  // their content and not append to it. UX and J2 go to the equivalents in input order, and TEMP,
  // which has none, goes to the remaining identifiers.
  std::list<EnumTypeQuelconque> equivalents = {NUM_PTI};
  std::list<Ddl_enum_etendu> restants = {Ddl_enum_etendu()};
  Ddl_enum_etendu::Equivalent_en_grandeur_quelconque(entree, equivalents, restants);
  EXPECT_EQ(equivalents, (std::list<EnumTypeQuelconque>{DEPLACEMENT, INVAR_J2}));
  EXPECT_EQ(restants, (std::list<Ddl_enum_etendu>{Ddl_enum_etendu(TEMP, "-")}));
}

TEST(Ddl_enum_etendu, ConversionsFromPlainValues)
{
  List_io<Enum_ddl> li;
  li.push_back(SIG22);
  li.push_back(X1);
  const List_io<Ddl_enum_etendu> lde = Ddl_enum_etendu::TransfoList_io(li);
  ASSERT_EQ(lde.size(), 2u);
  EXPECT_EQ(lde.front().Position(), 17);
  // The search compares identifiers, so X1 built from its name is found although the list was
  // filled from the enumeration value. X1_t is a derived quantity with a position of its own, and
  // is not found.
  EXPECT_TRUE(Ddl_enum_etendu::Existe_dans_la_liste(lde, Ddl_enum_etendu(NU_DDL, "X1")));
  EXPECT_FALSE(Ddl_enum_etendu::Existe_dans_la_liste(lde, Ddl_enum_etendu(std::string("X1_t"))));
  Tableau<Enum_ddl> ta(3);
  ta(1) = UZ;
  ta(2) = TEMP;
  ta(3) = NU_DDL;
  const Tableau<Ddl_enum_etendu> tde = Ddl_enum_etendu::TransfoTableau(ta);
  ASSERT_EQ(tde.Taille(), 3);
  EXPECT_EQ(tde(1).Position(), 8);
  EXPECT_EQ(tde(3).Nom_plein(), "NU_DDL");
}

TEST(Ddl_enum_etendu, EveryIdentifierWrittenReadsBackAtItsPosition)
{
  std::ostringstream o;
  for (int p = 1; p <= Ddl_enum_etendu::NBmax_ddl_enum_etendue(); ++p)
  {
    // Positions up to 57 are built from the enumeration value, and later ones are taken from the
    // derived table, which is numbered from 1: 58 reads entry 1 and 194 reads entry 137.
    const Ddl_enum_etendu d = p <= NbEnum_ddl() ? Ddl_enum_etendu(static_cast<Enum_ddl>(p), "-")
                                                 : Ddl_enum_etendu::tab_Dee()(p - NbEnum_ddl());
    EXPECT_EQ(d.Position(), p);
    o << d;
  }
  // All 194 identifiers sit on one line, so a name containing a blank, or two names run together,
  // would shift the rest of the reading.
  std::istringstream i(o.str());
  for (int p = 1; p <= Ddl_enum_etendu::NBmax_ddl_enum_etendue(); ++p)
  {
    Ddl_enum_etendu d;
    i >> d;
    EXPECT_EQ(d.Position(), p);
  }
}

}  // namespace
