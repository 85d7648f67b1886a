// The base of the visualisation orders: menu line, answer matching, list cleaning,
// coordinate sets and the general line of a .CVisu block.

#include <string>

#include <gtest/gtest.h>

#include "CVisuLu.h"
#include "KvTestSupport.h"
#include "output/OrdreVisu.h"
#include "quantities/TypeQuelconque.h"

namespace
{
// An order whose own reading takes the rest of the current record.
class OrdreEssai : public OrdreVisu
{
 public:
  OrdreEssai() : OrdreVisu(".................................maillage initiale", "le maillage initial", "mi") {}
  // Takes the start keyword, lets the general reading consume the activity line, then gathers
  // every word still on the stream, each followed by one blank: a record "a b" gives "a b ".
  void Lecture_parametres_OrdreVisu(UtilLecture& entree) override
  {
    std::string mot;
    *entree.flot_donnee_CVisu >> mot;  // the start keyword
    Lect_para_OrdreVisu_general(entree);
    // Cleared only after the general reading, so a second reading with the same object does not
    // add to the words of the first.
    reste.clear();
    while (*entree.flot_donnee_CVisu >> mot) reste += mot + " ";
  }
  std::string reste;
};
}  // namespace

TEST(OrdreVisu, NomsDuTypeIncrementAllerRetourEtErreurs)
{
  // Round trip: each type is turned into its name and back, so the two conversions must agree on
  // the spelling.
  for (auto t : {OrdreVisu::PREMIER_INCRE, OrdreVisu::INCRE_COURANT, OrdreVisu::DERNIER_INCRE})
    EXPECT_EQ(OrdreVisu::Id_nom_TypeIncre(OrdreVisu::Nom_TypeIncre(t)), t);
  auto r = kvtest::ExecuteJusquArret([] { OrdreVisu::Id_nom_TypeIncre("AUTRE"); });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("nom du degre de type d'increment inconnu ! (AUTRE)"), std::string::npos);
  // The cast gives a value outside the three types tested above, which the name lookup must stop
  // on instead of returning a name.
  r = kvtest::ExecuteJusquArret([] { OrdreVisu::Nom_TypeIncre(static_cast<OrdreVisu::EnumTypeIncre>(4)); });
  EXPECT_TRUE(r.arrete);
  EXPECT_NE(r.sortie.find("valeur incorrecte du type EnumTypeIncre"), std::string::npos);
}

TEST(OrdreVisu, LigneDeMenuEtReponses)
{
  OrdreEssai o;
  EXPECT_FALSE(o.Actif());
  EXPECT_EQ(kvtest::CaptureCout([&] { o.Affiche_ordre(); }),
            "\n.................................maillage initiale:         mi");
  // A default-built order has no text to show, so not even the newline is printed.
  EXPECT_EQ(kvtest::CaptureCout([] { OrdreVisu().Affiche_ordre(); }), "");
  struct Cas
  {
    const char* reponse;
    bool choisi;
  };
  // Case is ignored and extra letters are accepted ("mise" holds "mi"), but an incomplete command
  // such as "m" is refused.
  for (const Cas& c : {Cas{"", false}, Cas{"mi", true}, Cas{"MI", true}, Cas{"mise", true}, Cas{"m", false},
                       Cas{"cmv", false}})
    EXPECT_EQ(o.OrdreVrai(c.reponse), c.choisi) << c.reponse;
  // an order without command is never chosen
  EXPECT_FALSE(OrdreVisu("x", "y", "").OrdreVrai("mi"));
  o.ChoixOrdre();
  EXPECT_TRUE(o.Actif());
  // Copied while the order is active, because the copy must carry the activity flag along.
  OrdreVisu copie(o);
  EXPECT_TRUE(copie.Actif());
  o.Inactive_ordre();
  EXPECT_FALSE(o.Actif());
}

TEST(OrdreVisu, ProprelisteTrieEtRetireLesDoublons)
{
  std::list<int> l{3, 1, 3, 2};
  // The list is changed in place: 3 1 3 2 is sorted, then loses its second 3.
  EXPECT_EQ(kvtest::CaptureCout([&] { OrdreVisu::Propre_liste(l); }), "\n liste finale : 1 2 3 \n");
  EXPECT_EQ(l, (std::list<int>{1, 2, 3}));
}

TEST(OrdreVisu, InitialisationVideLesJeuxDeCoordonnees)
{
  // These lists are static, so they outlive any order. One set of two points is stored without a
  // name, which shows that emptying depends on the name list and not on the sets.
  OrdreVisu::list_coordinate.assign(1, std::list<Coordonnee>(2, Coordonnee(3)));
  OrdreVisu::Mise_zero_coordo();  // no name: nothing emptied
  EXPECT_EQ(OrdreVisu::list_coordinate.size(), 1u);
  OrdreVisu::list_nom_coordinate.push_back("Coord1");
  OrdreEssai o;
  o.Initialisation(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   OrdreVisu::PREMIER_INCRE, 0, {}, List_io<TypeQuelconque>(), false);
  EXPECT_TRUE(OrdreVisu::list_nom_coordinate.empty());
  EXPECT_TRUE(OrdreVisu::list_coordinate.empty());
}

TEST(OrdreVisu, LigneGeneraleDuBloc)
{
  struct Cas
  {
    const char* texte;
    bool actif;
    const char* message;  // expected in the output, "" for none
    const char* reste;    // what the order's own reading finds
  };
  // An unknown keyword is consumed but its values stay, hence "4 5 ". A missing value, a value
  // other than 0 or 1, or no record after the activity line leaves nothing to read, even when the
  // value itself was valid.
  const Cas cas[] = {
      {"debut_x\n actif 1\n a b\n", true, "", "a b "},
      {"debut_x\n actif 0 # commentaire\n a b\n", false, "", "a b "},
      {"debut_x\n autre 4 5\n", false, "ERREUR dans la lecture de l'activite de l'ordre", "4 5 "},
      {"debut_x\n actif\n a\n", false, "Erreur en lecture de l'activite de l'ordre", ""},
      {"debut_x\n actif 2\n a\n", false, "Erreur en lecture de l'activite de l'ordre", ""},
      {"debut_x\n actif 1\n", false, "Erreur en lecture de l'activite de l'ordre", ""},
  };
  for (const Cas& c : cas)
  {
    SCOPED_TRACE(c.texte);
    CVisuLu f(c.texte);
    OrdreEssai o;
    // Starting active means that each expected false comes from the reading and not from the
    // initial state.
    o.ChoixOrdre();
    const std::string sortie = kvtest::CaptureCout([&] { o.Lecture_parametres_OrdreVisu(*f.lec); });
    EXPECT_EQ(o.Actif(), c.actif);
    if (*c.message)
      EXPECT_NE(sortie.find(c.message), std::string::npos) << sortie;
    else
      EXPECT_EQ(sortie, "");
    EXPECT_EQ(o.reste, c.reste);
  }
}

TEST(OrdreVisu, LigneGeneraleEcriteEtRelue)
{
  for (bool actif : {true, false})
  {
    CVisuLu f("rien");
    OrdreEssai o;
    if (actif) o.ChoixOrdre();
    f.Ecrire();
    *f.lec->Sort_CommandeVisu() << "debut_x";
    o.Ecrit_para_OrdreVisu_general(*f.lec);
    const std::string ecrit = f.Relire();
    // The general writer gives neither the start keyword, written by the test, nor a final
    // newline.
    EXPECT_EQ(ecrit, std::string("debut_x\n actif ") + (actif ? "1" : "0") +
                         "   # <0 ou 1> indique si l'ordre est actif ou non ");
    // The newline ends the activity record and "suite" supplies the record that must follow it;
    // without one the reading would report an error.
    f.Relecture(ecrit + "\n suite");
    OrdreEssai lu;
    lu.ChoixOrdre();
    kvtest::CaptureCout([&] { lu.Lecture_parametres_OrdreVisu(*f.lec); });
    EXPECT_EQ(lu.Actif(), actif);
    EXPECT_EQ(lu.reste, "suite ");
  }
}
