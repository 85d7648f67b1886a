// Consultable global quantities.

#include <list>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "control/ParaAlgoControle.h"
#include "frame/Handler_signal.h"
#include "frame/ParaGlob.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace {

// The identifier defaults to the generic one because a second registration under an existing key
// is refused for another identifier. Tests that register a key twice rely on this default.
TypeQuelconque Double(double x, EnumTypeQuelconque id = GENERIQUE_UNE_GRANDEUR_GLOBALE)
{
  return TypeQuelconque(id, NU_DDL, Grandeur_scalaire_double(x));
}

TypeQuelconque Entier(int n) { return TypeQuelconque(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_entier(n)); }

// Builds a relay: it holds the name of another quantity and an index, with 0. as its own value. A
// lookup that returns 0. would therefore mean the relay was read instead of the quantity it
// designates.
TypeQuelconque Relais(const std::string& nom, int indice)
{
  return TypeQuelconque(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_Double_Nommer_indicer(nom, 0., indice));
}

std::string Liste(const ParaGlob& para)
{
  std::ostringstream os;
  para.Affiche_GrandeurGlobal(os);
  return os.str();
}

TEST(GrandeursConsultables, FreshInstanceHoldsTheCurrentTimeOnly)
{
  ParaGlob para(3);
  // The listing is compared whole, so blanks and newlines count. The section for quantities keyed
  // by a string is left out when there are none; NamesAndRelays shows it present.
  EXPECT_EQ(Liste(para), "\n --- liste des grandeurs consultables de partout --- "
                         "\n  === les enumeres : === \n temps_courant\n \n");
  const TypeQuelconque* t = para.GrandeurGlobal(temps_courant);
  // ASSERT rather than EXPECT, since the next line dereferences the pointer.
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->GrandeurNumOrdre(1), 0.);
  EXPECT_EQ(para.GrandeurGlobal(energie_cinetique), nullptr);
}

// Registering the same key and kind again is accepted without a stop but changes nothing: the
// value stays 1., not 2. A new value has to go through the update call, which takes it from 1. to
// 8.
TEST(GrandeursConsultables, SecondRegistrationOfTheSameKindKeepsTheFirst)
{
  ParaGlob para(3);
  TypeQuelconque a = Double(1.), b = Double(2.);
  para.Ajout_grandeur_consultable(&a, energie_cinetique);
  para.Ajout_grandeur_consultable(&b, energie_cinetique);
  EXPECT_EQ(para.GrandeurGlobal(energie_cinetique)->GrandeurNumOrdre(1), 1.);
  // the registry holds its own copy
  *static_cast<Grandeur_scalaire_double*>(a.Grandeur_pointee())->ConteneurDouble() = 5.;
  EXPECT_EQ(para.GrandeurGlobal(energie_cinetique)->GrandeurNumOrdre(1), 1.);
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(energie_cinetique, 8.);
  EXPECT_EQ(para.GrandeurGlobal(energie_cinetique)->GrandeurNumOrdre(1), 8.);
}

// The key already holds an integer, so a double cannot take its place. The stop message names the
// key, which is how the user finds the conflict.
TEST(GrandeursConsultables, AnotherKindUnderTheSameKeyStops)
{
  ParaGlob para(3);
  TypeQuelconque n = Entier(3), d = Double(1.);
  para.Ajout_grandeur_consultable(&n, compteur_iteration_algo_global);
  KV_EXPECT_STOP(para.Ajout_grandeur_consultable(&d, compteur_iteration_algo_global),
                 "\n *** erreur , la grandeur compteur_iteration_algo_global existe deja mais avec une place differente ");
}

TEST(GrandeursConsultables, IdentifierOtherThanTheGenericOneIsRefusedOnTheSecondRegistration)
{
  ParaGlob para(3);
  TypeQuelconque autre = Double(1., GENERIQUE_UNE_CONSTANTE_GLOB_DOUBLE_UTILISATEUR);
  // the first registration takes it whatever its identifier
  para.Ajout_grandeur_consultable(&autre, energie_interne);
  EXPECT_NE(para.GrandeurGlobal(energie_interne), nullptr);
  // The very same object is refused here although its kind matches, because the check on an
  // existing key also looks at the identifier.
  KV_EXPECT_STOP(para.Ajout_grandeur_consultable(&autre, energie_interne), "existe deja");
}

TEST(GrandeursConsultables, NamesAndRelays)
{
  ParaGlob para(3);
  // An unknown name gives a null pointer, not a stop, even when it is just the prefix "VR".
  // Callers must test the result before using it.
  EXPECT_EQ(para.GrandeurGlobal(std::string("VR")), nullptr);
  EXPECT_EQ(para.GrandeurGlobal(std::string("VR_absent")), nullptr);
  TypeQuelconque c = Double(210000.);
  para.Ajout_grandeur_consultable(&c, std::string("C__E"));
  EXPECT_EQ(para.GrandeurGlobal(std::string("C__E"))->GrandeurNumOrdre(1), 210000.);

  // Index 1 selects the only value of the scalar C__E, the one read elsewhere with order number 1.
  TypeQuelconque r = Relais("C__E", 1);
  para.Ajout_grandeur_consultable(&r, std::string("VR_E"));
  ASSERT_NE(para.GrandeurGlobal(std::string("VR_E")), nullptr);
  // The relay was stored with 0., so reading 210000. shows that the lookup returned the value of
  // C__E.
  EXPECT_EQ(para.GrandeurGlobal(std::string("VR_E"))->GrandeurNumOrdre(1), 210000.);
  // the relay follows the quantity it designates at each lookup
  para.Mise_a_jour_grandeur_consultable_Scalaire_double(std::string("C__E"), 70000.);
  EXPECT_EQ(para.GrandeurGlobal(std::string("VR_E"))->GrandeurNumOrdre(1), 70000.);

  // Registering a relay does not check its target. The missing name shows only at lookup, as a
  // null pointer, and the entry itself stays in the registry.
  TypeQuelconque orphelin = Relais("C__absent", 1);
  para.Ajout_grandeur_consultable(&orphelin, std::string("VR_orphelin"));
  EXPECT_EQ(para.GrandeurGlobal(std::string("VR_orphelin")), nullptr);
  // a relay whose value names nothing
  TypeQuelconque sans_nom = Double(1.);
  para.Ajout_grandeur_consultable(&sans_nom, std::string("VR_sans_nom"));
  EXPECT_EQ(para.GrandeurGlobal(std::string("VR_sans_nom")), nullptr);

  // The list starts with an entry to show that the call replaces the contents instead of
  // appending: "ancien" is gone afterwards.
  std::list<std::string> liste = {"ancien"};
  para.Recup_list_GrandeurGlobal(liste);
  // Enumerated keys come first, then string keys. Both relays that resolve to nothing are listed
  // too, so a listed name may still give a null lookup.
  EXPECT_EQ(liste, (std::list<std::string>{"temps_courant", "C__E", "VR_E", "VR_orphelin", "VR_sans_nom"}));
  EXPECT_EQ(Liste(para), "\n --- liste des grandeurs consultables de partout --- "
                         "\n  === les enumeres : === \n temps_courant\n "
                         "\n === les grandeurs typees par une chaine de caracteres : ===\n "
                         "C__E\n VR_E\n VR_orphelin\n VR_sans_nom\n \n");
}

TEST(GrandeursConsultables, RemovalKeepsEarlierPointersValid)
{
  ParaGlob para(3);
  TypeQuelconque un = Double(1.), deux = Double(2.);
  para.Ajout_grandeur_consultable(&un, std::string("C__x"));
  // Taken before the removal on purpose: the pointer must still read 1. after the key has been
  // removed and registered again with 2.
  const TypeQuelconque* ancien = para.GrandeurGlobal(std::string("C__x"));
  para.Suppression_grandeur_consultable(std::string("C__x"));
  EXPECT_EQ(para.GrandeurGlobal(std::string("C__x")), nullptr);
  para.Ajout_grandeur_consultable(&deux, std::string("C__x"));
  EXPECT_EQ(para.GrandeurGlobal(std::string("C__x"))->GrandeurNumOrdre(1), 2.);
  EXPECT_EQ(ancien->GrandeurNumOrdre(1), 1.);

  // Same removal with an enumerated key, whose quantities are listed apart from the string ones.
  para.Ajout_grandeur_consultable(&un, energie_externe);
  para.Suppression_grandeur_consultable(energie_externe);
  EXPECT_EQ(para.GrandeurGlobal(energie_externe), nullptr);
}

// Lookups tolerate an absent key, but updates and removals stop with a message naming it, for
// enumerated and string keys alike.
TEST(GrandeursConsultables, AbsentKeysStopUpdatesAndRemovals)
{
  ParaGlob para(3);
  KV_EXPECT_STOP(para.Mise_a_jour_grandeur_consultable(energie_bilan),
                 "\n *** erreur en acces à la grandeur energie_bilan pour modification, or la grandeur n'existe pas ");
  KV_EXPECT_STOP(para.Mise_a_jour_grandeur_consultable_Scalaire_double(std::string("C__y"), 1.), "C__y pour modification");
  KV_EXPECT_STOP(para.Suppression_grandeur_consultable(std::string("C__y")),
                 "\n *** erreur , la grandeur C__y n'existe pas, on ne peut pas la supprimer ");
  KV_EXPECT_STOP(para.Suppression_grandeur_consultable(energie_bilan), "energie_bilan n'existe pas");
  // the scalar-double setter refuses another kind of value
  TypeQuelconque n = Entier(3);
  para.Ajout_grandeur_consultable(&n, compteur_increment_charge_algo_global);
  // The key exists this time, but it holds an integer.
  KV_EXPECT_STOP(para.Mise_a_jour_grandeur_consultable_Scalaire_double(compteur_increment_charge_algo_global, 2.),
                 "pour modification");
}

TEST(GrandeursConsultables, CurrentTimeFollowsTheTimeVariables)
{
  ParaGlob para(3);
  ParaAlgoControle control;
  control.Modif_temps(0.75, 0.25);
  // The registry holds its own value of the time, so this call is needed to bring in the new one.
  // The value read back is 0.75, the first argument of Modif_temps, not 0.25.
  para.Mise_a_jour_TEMPS_COURANT();
  EXPECT_EQ(para.GrandeurGlobal(temps_courant)->GrandeurNumOrdre(1), 0.75);
}

TEST(GrandeursConsultables, InterruptMenuListsThem)
{
  // The handler receives no ParaGlob argument, yet it must list the quantities of this instance,
  // which therefore has to exist before the call.
  ParaGlob para(3);
  // Supplies the answers the menu reads from the console. The output is searched rather than
  // compared whole, as the menu may print other text around the listing.
  kvtest::CinScript console("6\nc\n");
  const std::string sortie = kvtest::CaptureCout([] { Handler_signal(0); });
  EXPECT_NE(sortie.find("\n --- liste des grandeurs consultables de partout --- "
                        "\n  === les enumeres : === \n temps_courant\n \n"),
            std::string::npos);
}

}  // namespace
