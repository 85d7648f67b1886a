/*
 * Builds nodes, attaches typed quantities to them and checks what the node reports back: place,
 * value, update counter and displayed or recorded text. Small factories supply the quantities, and
 * two larger ones supply a node ready to be written and a node in motion, so the tests on records,
 * displays and value extraction start from known numbers. Places are counted from 1 and 0 means
 * absent, a convention many checks rest on. An update counter rises through
 * ModifGrandeur_quelconque, while the node keeps a separate total of the quantities whose counter
 * is not zero. Index tables and run-time names outlive a single node, so some tests compare with a
 * state measured beforehand.
 */
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KvTestSupport.h"
#include "QuantiteMises.h"
#include "TextesReprise.h"
#include "containers/List_io.h"
#include "frame/EcritureNombres.h"
#include "frame/ParaGlob.h"
#include "geometry/BaseB.h"
#include "geometry/Coordonnee.h"
#include "nodes/Noeud.h"
#include "quantities/Grandeur_Tenseur.h"
#include "quantities/Grandeur_geometrie.h"
#include "quantities/Grandeur_scalaire.h"
#include "quantities/Tab2_Grandeur_TenseurHH.h"
#include "quantities/Tab_Grandeur_proprietaire.h"
#include "quantities/Tab_Grandeur_scalaire.h"
#include "tensors/ordre2/Tenseur2HH.h"
#include "tensors/ordre2/Tenseur3HH.h"

namespace {

// The value is 0, so a test that later reads 8 or 4 under this identifier knows that another entry
// or a later change supplied it.
TypeQuelconque Tresca() { return TypeQuelconque(CONTRAINTE_TRESCA, NU_DDL, Grandeur_scalaire_double(0.)); }
TypeQuelconque Sigma()
{
  // Two symmetric 3D tensors of six components give the 12 order numbers checked later. SIG11
  // takes the place of the usual NU_DDL, so that Enum() can show that the right entry was fetched.
  return TypeQuelconque(CONTRAINTE_COURANTE, SIG11, Tab_Grandeur_TenseurHH(Tenseur3HH(), 2));
}

// Keeps the order in which the node lists its quantities, so a comparison checks the places as
// well as the presence.
std::vector<std::string> Noms(const Noeud& n)
{
  std::vector<std::string> v;
  for (const TypeQuelconque& q : n.Les_TypeQuelconque(true)) v.push_back(q.EnuTypeQuelconque().NomPlein());
  return v;
}

TEST(Noeud_quelconque, AddFindUpdateRemove)
{
  ParaGlob para(3);
  Noeud nd(1, 3, 1);
  // A node without any quantity must answer 0 here, not fail for want of an index table.
  EXPECT_EQ(nd.Existe(TypeQuelconque_enum_etendu(CONTRAINTE_MISES)), 0);
  Tableau<TypeQuelconque> t(3);
  t(1) = Sigma();
  t(2) = Mises(1.);
  t(3) = Tresca();
  nd.AjoutTabTypeQuelconque(t);
  nd.AjoutUnTypeQuelconque(Mises(5.));  // already held: nothing
  EXPECT_EQ(Noms(nd), (std::vector<std::string>{"CONTRAINTE_COURANTE", "CONTRAINTE_MISES", "CONTRAINTE_TRESCA"}));
  EXPECT_EQ(nd.Existe(TypeQuelconque_enum_etendu(CONTRAINTE_TRESCA)), 3);
  EXPECT_TRUE(nd.Existe_ici(TypeQuelconque_enum_etendu(CONTRAINTE_COURANTE)));
  // Still 1 and not 5: adding an identifier already held leaves the earlier value in place.
  EXPECT_EQ(nd.Grandeur_quelconque(CONTRAINTE_MISES).GrandeurNumOrdre(1), 1.);
  EXPECT_EQ(nd.Grandeur_quelconque(CONTRAINTE_COURANTE).Enum(), SIG11);
  EXPECT_EQ(nd.Indice_grandeur_quelconque(CONTRAINTE_TRESCA), 3);
  EXPECT_EQ(nd.Indice_grandeur_quelconque(NUM_NOEUD), 0);
  // the shared hint (3) lies beyond a shorter table: the search restarts at 1
  Noeud seul(2, 3, 1);
  seul.AjoutUnTypeQuelconque(Tresca());
  // This lookup has to come just before those on seul: it puts the hint back at 3 while seul holds
  // a single entry. The last lookup then returns to nd with the hint left by the shorter table.
  EXPECT_EQ(nd.Indice_grandeur_quelconque(CONTRAINTE_TRESCA), 3);
  EXPECT_EQ(seul.Indice_grandeur_quelconque(CONTRAINTE_MISES), 0);
  EXPECT_EQ(seul.Indice_grandeur_quelconque(CONTRAINTE_TRESCA), 1);
  EXPECT_EQ(nd.Indice_grandeur_quelconque(CONTRAINTE_COURANTE), 1);

  // counters: three accesses count three, one quantity updated
  for (int k = 0; k < 3; ++k) nd.ModifGrandeur_quelconque(CONTRAINTE_MISES).Grandeur_pointee()->Change_GrandeurNumOrdre(1, 2.);
  // The counter follows the calls to ModifGrandeur_quelconque, not the values written: three calls
  // give 3, though the same 2. is stored three times. The node's total counts quantities, hence 1.
  EXPECT_EQ(nd.Grandeur_quelconque_update(CONTRAINTE_MISES), 3);
  EXPECT_EQ(nd.Nb_type_quel_update(), 1);
  EXPECT_EQ(nd.Grandeur_quelconque(CONTRAINTE_MISES).GrandeurNumOrdre(1), 2.);
  nd.Mise_non_update_grandeurs_quelconques(CONTRAINTE_MISES);
  EXPECT_EQ(nd.Grandeur_quelconque_update(CONTRAINTE_MISES), 0);
  EXPECT_EQ(nd.Nb_type_quel_update(), 0);
  // A second reset must not lower the node's total again, which would take it to -1.
  nd.Mise_non_update_grandeurs_quelconques(CONTRAINTE_MISES);  // already 0
  EXPECT_EQ(nd.Nb_type_quel_update(), 0);

  // removing the second of three: the first and third keep their order and counters,
  // though the quantities are of different classes
  nd.ModifGrandeur_quelconque(CONTRAINTE_TRESCA);
  nd.ModifGrandeur_quelconque(CONTRAINTE_MISES);
  // The quantity is matched by its identifier: the argument holds 0 while the node holds 2. Two
  // quantities were updated before the removal, so the total must fall from 2 to 1 along with the
  // counter removed.
  nd.SupprimeUnTypeQuelconque(Mises(0.));
  EXPECT_EQ(Noms(nd), (std::vector<std::string>{"CONTRAINTE_COURANTE", "CONTRAINTE_TRESCA"}));
  EXPECT_EQ(nd.Nb_type_quel_update(), 1);
  EXPECT_EQ(nd.Grandeur_quelconque_update(CONTRAINTE_TRESCA), 1);
  // The 12 components show that the tensor table is still whole after its neighbour was taken out.
  EXPECT_EQ(nd.Grandeur_quelconque(CONTRAINTE_COURANTE).NbMaxiNumeroOrdre(), 12);
  EXPECT_EQ(nd.Existe(TypeQuelconque_enum_etendu(CONTRAINTE_MISES)), 0);
  KV_EXPECT_STOP(nd.ModifGrandeur_quelconque(CONTRAINTE_MISES), "composante inexistante");
  // The table still names CONTRAINTE_MISES, removed above, so removing a table has to pass over an
  // absent entry and go on with the others.
  nd.SupprimeTabTypeQuelconque(t);
  EXPECT_TRUE(Noms(nd).empty());
  EXPECT_EQ(nd.Nb_type_quel_update(), 0);
  EXPECT_EQ(nd.Existe(TypeQuelconque_enum_etendu(CONTRAINTE_TRESCA)), 0);
}

TEST(Noeud_quelconque, AddingToAHeldTableKeepsItsEntriesAndCounters)
{
  ParaGlob para(3);
  Noeud nd(1, 3, 1);
  nd.AjoutUnTypeQuelconque(Sigma());
  nd.AjoutUnTypeQuelconque(Mises(1.));
  // Two accesses put the counter at 2, a value that neither a reset to 0 nor a plain "updated"
  // mark of 1 could imitate after the table grows.
  nd.ModifGrandeur_quelconque(CONTRAINTE_MISES);
  nd.ModifGrandeur_quelconque(CONTRAINTE_MISES);
  // one held, one new met twice (the first is kept), one new
  Tableau<TypeQuelconque> t(4);
  // The values tell the entries apart. 7 would replace the held 1 if the add overwrote, and 8
  // would show for CONTRAINTE_TRESCA if the later duplicate won over the earlier 0. Two of the
  // four entries are really new, so the node goes from two quantities to four.
  t(1) = Mises(7.);
  t(2) = Tresca();
  t(3) = TypeQuelconque(CONTRAINTE_TRESCA, NU_DDL, Grandeur_scalaire_double(8.));
  t(4) = TypeQuelconque(NUM_NOEUD, NU_DDL, Grandeur_scalaire_entier(4.));
  nd.AjoutTabTypeQuelconque(t);
  EXPECT_EQ(Noms(nd), (std::vector<std::string>{"CONTRAINTE_COURANTE", "CONTRAINTE_MISES", "CONTRAINTE_TRESCA",
                                                "NUM_NOEUD"}));
  EXPECT_EQ(nd.Grandeur_quelconque(CONTRAINTE_MISES).GrandeurNumOrdre(1), 1.);
  EXPECT_EQ(nd.Grandeur_quelconque(CONTRAINTE_TRESCA).GrandeurNumOrdre(1), 0.);
  EXPECT_EQ(nd.Grandeur_quelconque(NUM_NOEUD).GrandeurNumOrdre(1), 4.);
  EXPECT_EQ(nd.Grandeur_quelconque(CONTRAINTE_COURANTE).Enum(), SIG11);
  EXPECT_EQ(nd.Grandeur_quelconque(CONTRAINTE_COURANTE).NbMaxiNumeroOrdre(), 12);
  EXPECT_EQ(nd.Grandeur_quelconque_update(CONTRAINTE_MISES), 2);
  EXPECT_EQ(nd.Grandeur_quelconque_update(CONTRAINTE_TRESCA), 0);
  EXPECT_EQ(nd.Grandeur_quelconque_update(NUM_NOEUD), 0);
  // New quantities start with a counter of 0, so the total still stands for CONTRAINTE_MISES
  // alone.
  EXPECT_EQ(nd.Nb_type_quel_update(), 1);
  EXPECT_EQ(nd.Existe(TypeQuelconque_enum_etendu(NUM_NOEUD)), 4);
  // all held: nothing changes
  nd.AjoutTabTypeQuelconque(t);
  EXPECT_EQ(nd.Les_TypeQuelconque(true).size(), 4u);
  EXPECT_EQ(nd.Grandeur_quelconque(CONTRAINTE_MISES).GrandeurNumOrdre(1), 1.);
}

TEST(Noeud_quelconque, IndexTablesAreSharedAndReleased)
{
  ParaGlob para(3);
  Noeud::ListeTables& liste = Noeud::list_tab_typeQuelconque();
  // The list is shared by the nodes and may already hold tables, so the checks compare with this
  // starting size rather than with 0. The reference above lets later calls to size() see the
  // changes.
  const size_t avant = liste.size();
  {
    Noeud a(1, 3, 1), b(2, 3, 1);
    EXPECT_EQ(liste.size(), avant);  // no quantity, no table
    a.AjoutUnTypeQuelconque(Mises(1.));
    b.AjoutUnTypeQuelconque(Mises(2.));
    // Both nodes hold the same quantities in the same order, so they use one table and the list
    // grows by one, not two.
    EXPECT_EQ(liste.size(), avant + 1);
    const Tableau<int>& t = liste.front();
    // The use count sits in the element before the last, behind the places. It is 2 for a and b,
    // and copying a adds a third user without a new table.
    EXPECT_EQ(t(t.Taille() - 1), 2);  // use count
    Noeud c(a);
    EXPECT_EQ(t(t.Taille() - 1), 3);
    b.AjoutUnTypeQuelconque(Tresca());
    // Now b needs a table of its own, while a and c still use the first one: two tables in the
    // list.
    EXPECT_EQ(liste.size(), avant + 2);
  }
  // The three nodes are destroyed at the closing brace above, and the tables they used must leave
  // the list with them.
  EXPECT_EQ(liste.size(), avant);
}

// Names added at run time lengthen the identifiers; tables built before keep their size
// and answer 0 for the new positions instead of reading their own counts.
TEST(Noeud_quelconque, NamesAddedAfterTheTablesWereBuilt)
{
  ParaGlob para(3);
  Noeud a(1, 3, 1);
  a.AjoutUnTypeQuelconque(Mises(1.));
  const TypeQuelconque_enum_etendu nouveau =
      TypeQuelconque_enum_etendu::Ajout_un_TypeQuelconque_enum_etendu(CONTRAINTE_MISES, "mises_moyen", SCALAIRE);
  // The new identifier's position lies past the places in the table of a, where the counts are
  // stored. A raw read there could return a count as if it were a place.
  EXPECT_EQ(a.Existe(nouveau), 0);
  a.AjoutUnTypeQuelconque(TypeQuelconque(nouveau, NU_DDL, Grandeur_scalaire_double(4.)));
  EXPECT_EQ(a.Existe(nouveau), 2);
  EXPECT_EQ(a.Grandeur_quelconque(nouveau).GrandeurNumOrdre(1), 4.);
  // Built after the name was added but without holding it, b must answer 0 for it too, even after
  // a drops that quantity and both nodes hold CONTRAINTE_MISES alone again.
  Noeud b(2, 3, 1);
  b.AjoutUnTypeQuelconque(Mises(1.));
  a.SupprimeUnTypeQuelconque(TypeQuelconque(nouveau, NU_DDL, Grandeur_scalaire_double(0.)));
  EXPECT_EQ(a.Existe(TypeQuelconque_enum_etendu(CONTRAINTE_MISES)), 1);
  EXPECT_EQ(b.Existe(nouveau), 0);
}

TEST(Noeud_quelconque, CopyResetsTheCountersAssignmentKeepsThem)
{
  ParaGlob para(3);
  Noeud a(1, 3, 1);
  a.AjoutUnTypeQuelconque(Sigma());
  a.AjoutUnTypeQuelconque(Mises(1.));
  a.ModifGrandeur_quelconque(CONTRAINTE_MISES);
  // Held by pointer so that the copy can be destroyed before the node it came from, further down.
  auto copie = std::make_unique<Noeud>(a);
  EXPECT_EQ(Noms(*copie), Noms(a));
  EXPECT_EQ(copie->Nb_type_quel_update(), 0);
  EXPECT_EQ(copie->Grandeur_quelconque_update(CONTRAINTE_MISES), 0);
  Noeud b(2, 3, 1);
  b.AjoutUnTypeQuelconque(Tresca());
  b.AjoutUnTypeQuelconque(Mises(9.));
  // The target starts with another list and with CONTRAINTE_MISES at 9, so the checks show that
  // its quantities are replaced, not merged: the value becomes 1 and CONTRAINTE_TRESCA is gone.
  b = a;
  EXPECT_EQ(Noms(b), Noms(a));
  EXPECT_EQ(b.Nb_type_quel_update(), 1);
  EXPECT_EQ(b.Grandeur_quelconque_update(CONTRAINTE_MISES), 1);
  EXPECT_EQ(b.Grandeur_quelconque(CONTRAINTE_MISES).GrandeurNumOrdre(1), 1.);
  EXPECT_EQ(b.Existe(TypeQuelconque_enum_etendu(CONTRAINTE_TRESCA)), 0);
  // the copy owns its values
  a.ModifGrandeur_quelconque(CONTRAINTE_MISES).Grandeur_pointee()->Change_GrandeurNumOrdre(1, 7.);
  EXPECT_EQ(copie->Grandeur_quelconque(CONTRAINTE_MISES).GrandeurNumOrdre(1), 1.);
  copie.reset();
  // Destroying the copy gives up its share of the index table, and the lookups of a must still
  // work afterwards.
  EXPECT_EQ(a.Existe(TypeQuelconque_enum_etendu(CONTRAINTE_COURANTE)), 1);
}

// A node holding quantities of several kinds, all updated but NUM_NOEUD.
std::unique_ptr<Noeud> NoeudAvecGrandeurs()
{
  auto nd = std::make_unique<Noeud>(12, Coordonnee(1., 2., 3.), 3);
  Tableau<Ddl> t(3);
  t(1) = Ddl(X1, 1.25, LIBRE);
  t(2) = Ddl(X2, 2., FIXE);
  t(3) = Ddl(X3, 3., LIBRE);
  nd->PlusTabDdl(t);
  nd->Change_base_locale(BaseB(3, 2, 0.5));
  nd->AjoutUnDdl_etendu(Ddl_enum_etendu("contrainte_mises"));
  nd->ModifDdl_etendu(Ddl_enum_etendu("contrainte_mises")).Valeur() = 0.1;
  // The same name is added in an earlier test and again at each call of this function, so the call
  // is relied on to accept a name already known.
  const TypeQuelconque_enum_etendu moyen =
      TypeQuelconque_enum_etendu::Ajout_un_TypeQuelconque_enum_etendu(CONTRAINTE_MISES, "mises_moyen", SCALAIRE);
  Tableau<TypeQuelconque> q(6);
  // 1/3 has no exact decimal form, so a record that wrote too few digits would fail the exact
  // comparison after reading.
  q(1) = Mises(1. / 3.);
  q(2) = Sigma();
  q(3) = TypeQuelconque(POSITION_GEOMETRIQUE, NU_DDL, Grandeur_coordonnee(Coordonnee(0.1, 0.2, 0.3)));
  q(4) = TypeQuelconque(SIGMA_DANS_ANISO, NU_DDL, Tab2_Grandeur_TenseurHH(Tenseur2HH(1., 2., 3.), 2, 1));
  q(5) = TypeQuelconque(moyen, NU_DDL, Tab_Grandeur_scalaire_entier(Tableau<int>(3, 7)));
  q(6) = TypeQuelconque(NUM_NOEUD, NU_DDL, Grandeur_scalaire_entier(12.));
  nd->AjoutTabTypeQuelconque(q);
  // Stops at 5 to leave the sixth quantity, NUM_NOEUD, with a counter of 0: held by the node but
  // kept out of its record.
  for (int i = 1; i <= 5; ++i) nd->ModifGrandeur_quelconque(q(i).EnuTypeQuelconque());
  // This second access raises the counter of CONTRAINTE_COURANTE to 2, while the number of updated
  // quantities stays at 5.
  nd->ModifGrandeur_quelconque(CONTRAINTE_COURANTE).Grandeur_pointee()->Change_GrandeurNumOrdre(8, 2. / 3.);
  return nd;
}

TEST(Noeud_quelconque, FullRecordRecreatesTheQuantitiesInAFreshNode)
{
  ParaGlob para(3);
  const auto nd = NoeudAvecGrandeurs();
  const std::string texte = Texte(*nd);
  EXPECT_NE(texte.find(" G_quel 5 "), std::string::npos);
  EXPECT_EQ(texte.find("NUM_NOEUD"), std::string::npos);  // not updated, not written
  Noeud lu(12, 3, 3);
  // The extra word checks that the reader takes the record and nothing more: the next extraction
  // must give it whole.
  std::istringstream ent(texte + " suite");
  lu.Lecture_base_info(ent, 1);
  std::string mot;
  ent >> mot;
  EXPECT_EQ(mot, "suite");
  // Writing the node just read must give back the same text, which covers the order of the
  // quantities as well as their values.
  EXPECT_EQ(Texte(lu), texte);
  EXPECT_EQ(lu.Nb_type_quel_update(), 5);
  for (const TypeQuelconque& q : nd->Les_TypeQuelconque(true))
  {
    const TypeQuelconque_enum_etendu& e = q.EnuTypeQuelconque();
    SCOPED_TRACE(e.NomPlein());
    if (e.EnumTQ() == NUM_NOEUD)
    {
      EXPECT_FALSE(lu.Existe_ici(e));
      continue;
    }
    ASSERT_TRUE(lu.Existe_ici(e));
    // Reading marks a quantity as updated once. CONTRAINTE_COURANTE had a counter of 2 in the node
    // written and comes back with 1.
    EXPECT_EQ(lu.Grandeur_quelconque_update(e), 1);
    const TypeQuelconque& r = lu.Grandeur_quelconque(e);
    EXPECT_EQ(r.Enum(), q.Enum());
    EXPECT_EQ(r.Const_Grandeur_pointee()->Type_enumGrandeurParticuliere(),
              q.Const_Grandeur_pointee()->Type_enumGrandeurParticuliere());
    // Sizes are asserted first, so that the loop below does not ask for an order number the
    // quantity read does not have.
    ASSERT_EQ(r.NbMaxiNumeroOrdre(), q.NbMaxiNumeroOrdre());
    for (int n = 1; n <= q.NbMaxiNumeroOrdre(); ++n) EXPECT_EQ(r.GrandeurNumOrdre(n), q.GrandeurNumOrdre(n)) << n;
  }

  // a node already holding one of them takes the value read, at the same place; one
  // of another class in the record cannot be assigned over it
  Noeud tenu(12, 3, 3);
  // CONTRAINTE_MISES comes first in the record as well, so the others are added behind it and the
  // rewritten text can match exactly. The -1 must give way to 1/3.
  tenu.AjoutUnTypeQuelconque(Mises(-1.));
  std::istringstream ent2(texte);
  tenu.Lecture_base_info(ent2, 1);
  EXPECT_EQ(tenu.Existe(TypeQuelconque_enum_etendu(CONTRAINTE_MISES)), 1);
  EXPECT_EQ(tenu.Grandeur_quelconque(CONTRAINTE_MISES).GrandeurNumOrdre(1), 1. / 3.);
  EXPECT_EQ(Texte(tenu), texte);
  Noeud autre_classe(12, 3, 3);
  // Same identifier, but an integer scalar where the record holds a real one.
  autre_classe.AjoutUnTypeQuelconque(TypeQuelconque(CONTRAINTE_MISES, NU_DDL, Grandeur_scalaire_entier(1.)));
  std::istringstream ent3(texte);
  KV_EXPECT_STOP(autre_classe.Lecture_base_info(ent3, 1),
                 "\n erreur d'affectation entre deux types quelconque qui sont de type different !! ");
}

// A used node whose quantities were updated reads a record in which they were not: they
// come out not updated, as they were in the node written.
TEST(Noeud_quelconque, FullRecordResetsTheCountersOfAUsedNode)
{
  ParaGlob para(3);
  const auto nd = NoeudAvecGrandeurs();
  const std::string texte = Texte(*nd);
  Noeud use(12, 3, 3);
  use.AjoutUnTypeQuelconque(TypeQuelconque(NUM_NOEUD, NU_DDL, Grandeur_scalaire_entier(4.)));
  use.AjoutUnTypeQuelconque(Tresca());
  use.ModifGrandeur_quelconque(NUM_NOEUD);
  use.ModifGrandeur_quelconque(NUM_NOEUD);
  use.ModifGrandeur_quelconque(CONTRAINTE_TRESCA);
  std::istringstream ent(texte);
  use.Lecture_base_info(ent, 1);
  // Five and not seven: the two quantities updated beforehand are absent from the record and lose
  // their counters, 2 and 1. Being no longer updated, they stay out of the text written below.
  EXPECT_EQ(use.Nb_type_quel_update(), 5);
  EXPECT_EQ(use.Grandeur_quelconque_update(NUM_NOEUD), 0);
  EXPECT_EQ(use.Grandeur_quelconque_update(CONTRAINTE_TRESCA), 0);
  EXPECT_EQ(use.Grandeur_quelconque_update(CONTRAINTE_MISES), 1);
  EXPECT_EQ(Texte(use), texte);
}

TEST(Noeud_quelconque, RecordWithAnAbsurdCountStops)
{
  ParaGlob para(3);
  std::string texte = Texte(*NoeudAvecGrandeurs());
  // The 10 characters replaced are the keyword, the digit and the three spaces. If the text were
  // missing, find would return npos and replace would throw, so the test cannot go on with an
  // unaltered record.
  texte.replace(texte.find(" G_quel 5 "), 10, " G_quel -2 ");
  Noeud lu(12, 3, 3);
  std::istringstream ent(texte);
  KV_EXPECT_STOP(lu.Lecture_base_info(ent, 1), "nombre de grandeurs quelconques mises a jour invalide : -2");
}

TEST(Noeud_quelconque, DisplaysListTheQuantities)
{
  ParaGlob para(3);
  Noeud nd(4, 3, 1);
  nd.AjoutUnTypeQuelconque(Mises(2.5));
  const std::string console = kvtest::CaptureCout([&] { nd.Affiche(0); });
  // The two displays lay out the quantity differently: a heading comes before it on the console,
  // and two spaces and a line end follow the value in the stream version.
  EXPECT_NE(console.find("\nddl_quelconque: CONTRAINTE_MISES  2.5 "), std::string::npos) << console;
  std::ostringstream res;
  nd.Affiche(res);
  EXPECT_NE(res.str().find("CONTRAINTE_MISES  2.5  \n"), std::string::npos) << res.str();
}

// A node at t+dt carrying positions, velocities, an extended DOF and a quantity.
std::unique_ptr<Noeud> NoeudEnMouvement(bool vitesses)
{
  // The positions differ at the three times: (1, 2, 3) at the start, (1.5, 2, 3) at t and (2, 2.5,
  // 3) at t+dt. A value taken at the wrong time therefore shows, and the displacement at t+dt is
  // (1, 0.5, 0).
  auto nd = std::make_unique<Noeud>(7, Coordonnee(1., 2., 3.), 2);
  nd->Insert_coord1(Coordonnee(1.5, 2., 3.));
  if (vitesses)
  {
    Ddl v(V1, 0., LIBRE);
    nd->PlusDdl(v);  // brings V2 and V3
  }
  nd->Travail_tdt();
  nd->TversTdt();
  nd->Change_coord2(Coordonnee(2., 2.5, 3.));
  if (vitesses)
  {
    // Setting V2 and V3 relies on the insertion of V1 having brought them. The three distinct
    // values reveal swapped components.
    nd->Change_val_tdt(V1, 10.);
    nd->Change_val_tdt(V2, 20.);
    nd->Change_val_tdt(V3, 30.);
  }
  nd->AjoutUnDdl_etendu(Ddl_enum_etendu("contrainte_mises"));
  nd->ModifDdl_etendu(Ddl_enum_etendu("contrainte_mises")).Valeur() = 5.5;
  nd->AjoutUnTypeQuelconque(Mises(6.5));
  return nd;
}

TEST(Noeud_quelconque, ResultFileAndPlainStreamDisplayTheSameText)
{
  // the node's listing in a result file's stream (numbers by EcritureNombres) is the
  // plain stream's, whatever format the caller leaves on it, and leaves the same format
  ParaGlob para(3);
  std::unique_ptr<Noeud> nd = NoeudEnMouvement(true);
  const struct
  {
    std::ios::fmtflags drapeaux;
    int precision;
    char remplissage;
    int largeur;  // left pending by the caller
  } reglages[] = {{std::ios::fmtflags(), 6, ' ', 0},     {std::ios::left, 3, '*', 0},
                  {std::ios::scientific, 4, ' ', 0},     {std::ios::fmtflags(), 6, ' ', 20},
                  {std::ios::showpos, 6, ' ', 0},        {std::ios::hex, 6, ' ', 0}};
  for (const auto& r : reglages)
  {
    std::ostringstream simple, fichier;
    // The locale is the one difference between the two streams. The loop gives both the same
    // flags, precision, fill and pending width before displaying.
    fichier.imbue(EcritureNombres::Locale());
    for (std::ostringstream* os : {&simple, &fichier})
    {
      os->flags(r.drapeaux);
      os->precision(r.precision);
      os->fill(r.remplissage);
      os->width(r.largeur);
      nd->Affiche(*os);
    }
    // Guards against a hollow success: two empty or cut-off texts would be equal too.
    EXPECT_NE(simple.str().find("Coord a t+dt: "), std::string::npos) << simple.str();
    EXPECT_EQ(fichier.str(), simple.str()) << "flags " << r.drapeaux;
    EXPECT_EQ(fichier.precision(), simple.precision());
    EXPECT_EQ(fichier.width(), simple.width());
  }
}

// The cast is unchecked, so the argument must hold a Grandeur_coordonnee. The scalar quantities
// are read with GrandeurNumOrdre instead.
Coordonnee Point(const TypeQuelconque& q)
{
  return static_cast<const Grandeur_coordonnee*>(q.Const_Grandeur_pointee())->ConteneurCoordonnee_const();
}

TEST(Noeud_quelconque, Valeur_multi_et_TensorielleMixesDofsAndQuantities)
{
  ParaGlob para(3);
  const auto nd = NoeudEnMouvement(true);
  // A plain position, an extended DOF and a velocity are mixed on purpose: the returned table must
  // follow the order of this list, whatever kind each entry is.
  List_io<Ddl_enum_etendu> ddls;
  ddls.push_back(Ddl_enum_etendu(X2));
  ddls.push_back(Ddl_enum_etendu("contrainte_mises"));
  ddls.push_back(Ddl_enum_etendu(V3));
  const Grandeur_coordonnee point(Coordonnee(3));
  List_io<TypeQuelconque> quels;
  for (EnumTypeQuelconque e : {POSITION_GEOMETRIQUE, POSITION_GEOMETRIQUE_t, POSITION_GEOMETRIQUE_t0, DEPLACEMENT,
                               VITESSE, ACCELERATION})
    quels.push_back(TypeQuelconque(e, NU_DDL, point));
  quels.push_back(TypeQuelconque(NUM_NOEUD, NU_DDL, Grandeur_scalaire_entier(0.)));
  quels.push_back(TypeQuelconque(NUM_MAIL_NOEUD, NU_DDL, Grandeur_scalaire_entier(0.)));
  quels.push_back(Mises(0.));
  // Results come back in two ways: the DOF values in the returned table, the quantities written
  // into the elements of quels. The list is therefore filled in a fixed order and read again in
  // that order with one iterator.
  const Tableau<double> v = nd->Valeur_multi_et_Tensorielle(ddls, quels);
  ASSERT_EQ(v.Taille(), 3);
  EXPECT_EQ(v(1), 2.5);
  EXPECT_EQ(v(2), 5.5);
  EXPECT_EQ(v(3), 30.);
  auto it = quels.begin();
  EXPECT_EQ(Point(*it++), Coordonnee(2., 2.5, 3.));
  EXPECT_EQ(Point(*it++), Coordonnee(1.5, 2., 3.));
  EXPECT_EQ(Point(*it++), Coordonnee(1., 2., 3.));
  // Displacement since the start: (2 - 1, 2.5 - 2, 3 - 3). Measured from t it would have been
  // (0.5, 0.5, 0).
  EXPECT_EQ(Point(*it++), Coordonnee(1., 0.5, 0.));
  EXPECT_EQ(Point(*it++), Coordonnee(10., 20., 30.));
  EXPECT_EQ(Point(*it++), Coordonnee(0., 0., 0.));  // no GAMMA1: left as it was
  // The node's number, then its mesh number, as given to the constructor in NoeudEnMouvement.
  EXPECT_EQ(it++->GrandeurNumOrdre(1), 7.);
  EXPECT_EQ(it++->GrandeurNumOrdre(1), 2.);
  EXPECT_EQ(it->GrandeurNumOrdre(1), 6.5);

  // without velocities the given vector is left unchanged
  const auto fixe = NoeudEnMouvement(false);
  List_io<TypeQuelconque> vitesse;
  // Non-zero components are needed here: with a zero vector, "left unchanged" could not be told
  // from "set to zero".
  vitesse.push_back(TypeQuelconque(VITESSE, NU_DDL, Grandeur_coordonnee(Coordonnee(-1., -2., -3.))));
  fixe->Valeur_multi_et_Tensorielle(List_io<Ddl_enum_etendu>(), vitesse);
  EXPECT_EQ(Point(vitesse.front()), Coordonnee(-1., -2., -3.));
}

TEST(Noeud_quelconque, Valeur_multi_et_TensorielleRefusesWhatTheNodeCannotGive)
{
  ParaGlob para(3);
  const auto nd = NoeudEnMouvement(false);
  // Left empty so that the stop can only come from the DOF list. The last case does the reverse,
  // with an empty DOF list and one quantity the node does not hold.
  List_io<TypeQuelconque> aucun;
  List_io<Ddl_enum_etendu> absent;
  absent.push_back(Ddl_enum_etendu(TEMP));
  KV_EXPECT_STOP(nd->Valeur_multi_et_Tensorielle(absent, aucun),
                 "\n *** erreur d'acces, le ddl TEMP n'est pas disponible au temps tdt \n Noeud::Valeur_multi_et_Tensorielle(...");
  List_io<Ddl_enum_etendu> etendu;
  etendu.push_back(Ddl_enum_etendu("contrainte_tresca"));
  KV_EXPECT_STOP(nd->Valeur_multi_et_Tensorielle(etendu, aucun), "\n *** erreur d'acces, le ddl etendue contrainte_tresca");
  List_io<TypeQuelconque> tresca;
  tresca.push_back(Tresca());
  // The output is captured rather than matched once, because two separate pieces are looked for in
  // it: the message and the display of the node.
  const std::string sortie = kvtest::ExecuteJusquArret([&] { nd->Valeur_multi_et_Tensorielle(List_io<Ddl_enum_etendu>(), tresca); }).sortie;
  EXPECT_NE(sortie.find("\n *** erreur d'acces, le ddl CONTRAINTE_TRESCA n'est pas disponible  \n Noeud::Valeur_multi_et_Tensorielle(..."),
            std::string::npos) << sortie;
  EXPECT_NE(sortie.find("\n --noeud -- \nNumero  : 7"), std::string::npos);  // the node is displayed
}


// The commit keeps the quantities as they are; the way back gives them those values again,
// follows a quantity moved to another place by a removal, and leaves alone what the last
// commit did not hold. Before any commit nothing is given back.
TEST(Noeud_quelconque, CommitKeepsTheQuantitiesForTheWayBack)
{
  ParaGlob para(3);
  Noeud nd(1, 3, 1);
  Tableau<TypeQuelconque> t(2);
  t(1) = Mises(1.);
  t(2) = Tresca();
  nd.AjoutTabTypeQuelconque(t);
  nd.Retour_quelconques_valides();
  EXPECT_EQ(nd.Grandeur_quelconque(CONTRAINTE_MISES).GrandeurNumOrdre(1), 1.);
  nd.ModifGrandeur_quelconque(CONTRAINTE_TRESCA).Grandeur_pointee()->Change_GrandeurNumOrdre(1, 4.);
  // Commits CONTRAINTE_MISES at 1 and CONTRAINTE_TRESCA at 4. These are the values the return
  // below must give back in place of 7 and 8.
  nd.TdtversT();
  // the try after the commit changes both and adds a third
  nd.ModifGrandeur_quelconque(CONTRAINTE_MISES).Grandeur_pointee()->Change_GrandeurNumOrdre(1, 7.);
  nd.ModifGrandeur_quelconque(CONTRAINTE_TRESCA).Grandeur_pointee()->Change_GrandeurNumOrdre(1, 8.);
  nd.AjoutUnTypeQuelconque(Sigma());
  nd.Retour_quelconques_valides();
  EXPECT_EQ(nd.Grandeur_quelconque(CONTRAINTE_MISES).GrandeurNumOrdre(1), 1.);
  EXPECT_EQ(nd.Grandeur_quelconque(CONTRAINTE_TRESCA).GrandeurNumOrdre(1), 4.);
  // CONTRAINTE_COURANTE was added after the commit: the return has no value for it and must not
  // remove it.
  EXPECT_TRUE(nd.Existe_ici(TypeQuelconque_enum_etendu(CONTRAINTE_COURANTE)));
  // a second commit keeps the new values; Tresca moves to the first place on a removal
  nd.ModifGrandeur_quelconque(CONTRAINTE_TRESCA).Grandeur_pointee()->Change_GrandeurNumOrdre(1, 5.);
  nd.TdtversT();
  nd.SupprimeUnTypeQuelconque(Mises(0.));
  // Asserted because the rest depends on it: CONTRAINTE_TRESCA was second at the commit and is now
  // first. A return working by place would give it the 1 kept for CONTRAINTE_MISES instead of 5.
  ASSERT_EQ(nd.Indice_grandeur_quelconque(CONTRAINTE_TRESCA), 1);
  nd.ModifGrandeur_quelconque(CONTRAINTE_TRESCA).Grandeur_pointee()->Change_GrandeurNumOrdre(1, 9.);
  nd.Retour_quelconques_valides();
  EXPECT_EQ(nd.Grandeur_quelconque(CONTRAINTE_TRESCA).GrandeurNumOrdre(1), 5.);
  // A quantity removed since the commit is not brought back, even though the commit held a value
  // for it.
  EXPECT_FALSE(nd.Existe_ici(TypeQuelconque_enum_etendu(CONTRAINTE_MISES)));
}

}  // namespace
