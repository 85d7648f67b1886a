/*
 * Checks the basic contract of the container and of the scalar values it can hold. The container
 * clones the value it is given, copies it deeply and stops when asked for a value it does not
 * have. The scalar tests cover numbering with a single component, conversion to integers, the
 * difference between numerical and full assignment, and refusal of another class. The last test
 * pins the exact text of each output form, spaces included, since readers depend on its keywords.
 */
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/TypeQuelconque.h"

namespace {

TEST(TypeQuelconque, OwnsACloneOfItsValue)
{
  Grandeur_scalaire_double x(2.5);
  TypeQuelconque tq(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, x);
  *x.ConteneurDouble() = 7.;
  // The source was set to 7 after construction; 2.5 shows that the container does not refer to it.
  EXPECT_EQ(tq.GrandeurNumOrdre(1), 2.5);
  EXPECT_EQ(tq.NbMaxiNumeroOrdre(), 1);
  EXPECT_TRUE(tq.Activite());
  EXPECT_EQ(tq.Enum(), NU_DDL);
  const TypeQuelconque copie(tq);
  *static_cast<Grandeur_scalaire_double*>(tq.Grandeur_pointee())->ConteneurDouble() = 3.;
  // Writing 3 through the original's pointer leaves the copy at 2.5, so copying a container clones
  // its value.
  EXPECT_EQ(copie.GrandeurNumOrdre(1), 2.5);
  EXPECT_EQ(tq.GrandeurNumOrdre(1), 3.);
  // identity is the identifier only
  const TypeQuelconque autre(GENERIQUE_UNE_GRANDEUR_GLOBALE, NU_DDL, Grandeur_scalaire_entier(4.));
  // An integer 4 against a real 3: neither the class nor the value counts in the comparison.
  EXPECT_TRUE(autre == tq);
}

TEST(TypeQuelconque, QuantityWithoutValueStopsWhenAskedForIt)
{
  const TypeQuelconque nu{TypeQuelconque_enum_etendu(GENERIQUE_UNE_GRANDEUR_GLOBALE)};
  // Callers can test for a null pointer first; asking for a component directly stops the program.
  EXPECT_EQ(nu.Const_Grandeur_pointee(), nullptr);
  KV_EXPECT_STOP(nu.GrandeurNumOrdre(1), "\n TypeQuelconque::Gestion_erreur()");
}

TEST(Grandeur_scalaire, NumberingAndArithmetic)
{
  Grandeur_scalaire_double d(1.5);
  d.Change_GrandeurNumOrdre(2, 9.);
  EXPECT_EQ(d.GrandeurNumOrdre(1), 0.);  // another order sets the value to 0
  d.Change_GrandeurNumOrdre(1, 4.);
  EXPECT_EQ(d.GrandeurNumOrdre(1), 4.);
  EXPECT_EQ(d.GrandeurNumOrdre(2), 0.);
  // (4 + 1) * 2 = 10.
  d += Grandeur_scalaire_double(1.);
  d *= 2.;
  EXPECT_EQ(d.GrandeurNumOrdre(1), 10.);

  // Construction from a real cuts toward zero, so 2.9 gives 2 and -2.9 gives -2.
  EXPECT_EQ(Grandeur_scalaire_entier(2.9).GrandeurNumOrdre(1), 2.);
  EXPECT_EQ(Grandeur_scalaire_entier(-2.9).GrandeurNumOrdre(1), -2.);
  Grandeur_scalaire_entier e(3.);
  // 3 * 0.5 = 1.5, stored as 1.
  e *= 0.5;
  EXPECT_EQ(e.GrandeurNumOrdre(1), 1.);

  Grandeur_Double_Nommer_indicer n("reaction", 1., 2);
  // Takes over the number 5 alone; name and index stay those of the target.
  n.Affectation_numerique(Grandeur_Double_Nommer_indicer("autre", 5., 3));
  EXPECT_EQ(*n.Nom_ref(), "reaction");
  EXPECT_EQ(n.Indice_const(), 2);
  EXPECT_EQ(n.GrandeurNumOrdre(1), 5.);
  TypeQuelconque::Grandeur& g = n;
  // Full assignment through the base class also replaces the name and the index.
  g = Grandeur_Double_Nommer_indicer("autre", 6., 3);
  EXPECT_EQ(*n.Nom_ref(), "autre");
  EXPECT_EQ(n.Indice_const(), 3);
}

TEST(Grandeur_scalaire, ValuesOfAnotherClassAreRefused)
{
  Grandeur_scalaire_double d(1.);
  // Through the base reference the compiler accepts any value class, so the mismatch is caught at
  // run time.
  TypeQuelconque::Grandeur& g = d;
  KV_EXPECT_STOP(g = Grandeur_scalaire_entier(2.), "\n erreur a l'affectation: type de l'objet: ");
  KV_EXPECT_STOP(g += Grandeur_scalaire_entier(2.), "\n erreur sur le : type de l'objet: ");
}

TEST(Grandeur_scalaire, TextForms)
{
  const Grandeur_scalaire_double d(2.5);
  // Ecriture_grandeur writes the bare value, while the stream operator puts a keyword in front
  // that the stream constructor requires.
  std::ostringstream valeur, cle;
  d.Ecriture_grandeur(valeur);
  cle << d;
  EXPECT_EQ(valeur.str(), " 2.5 ");
  EXPECT_EQ(cle.str(), " d= 2.5 ");
  std::istringstream is(cle.str());
  const Grandeur_scalaire_double relu(is);
  EXPECT_EQ(relu.GrandeurNumOrdre(1), 2.5);
  std::istringstream faux("e= 1");
  KV_EXPECT_STOP(Grandeur_scalaire_double{faux}, "\n erreur en lecteur, on attendait le mot cle: d= ");

  const Grandeur_Double_Nommer_indicer n("reaction", 1.5, 2);
  std::ostringstream nv, nc;
  n.Ecriture_grandeur(nv);
  nc << n;
  // The value form ends right after the index, whereas the keyword form adds a space.
  EXPECT_EQ(nv.str(), " reaction 1.5 2");
  EXPECT_EQ(nc.str(), " Grandeur_Double_Nommer_indicer= reaction 1.5 2 ");
  // Starts from a default object, so the name and index checked below come from the text.
  Grandeur_Double_Nommer_indicer n2;
  std::istringstream in(nc.str());
  in >> n2;
  EXPECT_EQ(*n2.Nom_ref(), "reaction");
  EXPECT_EQ(n2.Indice_const(), 2);

  std::ostringstream brut;
  d.Grandeur_brut(brut, 6);
  // 2.5 stands right-aligned in 6 characters with a space on either side, 8 characters in all.
  EXPECT_EQ(brut.str(), "    2.5 ");
}

}  // namespace
